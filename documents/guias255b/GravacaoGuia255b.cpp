#include "documents/guias255b/GravacaoGuia255b.h"

#include "core/Mod_Geral_Texto.h"
#include "data/posting/GravarDocumento.h"
#include "data/posting/LinhasDocumento.h"
#include "data/posting/Mod_Data_Guias255.h"
#include "documents/guias253/NumeroGuia253.h"
#include "documents/guias255b/ImpressaoGuia255b.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"

namespace GravacaoGuia255b {

namespace {

using Mod_Geral::CrLf;

// The letter and at most seven characters of the number.
constexpr int CaracteresLidos = 8;

bool recusa(Foco& foco, Foco onde, const QString& texto)
{
    msg::Beep();
    foco = onde;
    if (!texto.isEmpty())
        msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, "Guia");
    return false;
}

bool verificarCabecalho(const Cabecalho& c, bool temAnimais, Foco& foco)
{
    foco = Foco::Nenhum;
    if (!temAnimais) {
        msg::MsgBox("A guia não tem animais...", msg::OKOnly | msg::Exclamation, "Gravar Guia");
        msg::Beep();
        return false;
    }
    if (c.guia.isEmpty())
        return recusa(foco, Foco::Guia, {});
    if (!NumeroGuia(c.guia))
        return recusa(foco, Foco::Guia, "Número de Guia Inválido...");
    if (c.proprietario == 0)
        return recusa(foco, Foco::Nenhum, "Deve indicar o Proprietário dos animais...");
    if (c.exploracao.isEmpty())
        return recusa(foco, Foco::Nenhum, "Deve indicar a Exploração dos animais...");
    return true;
}

void numeroOcupado(const QString& numero)
{
    msg::MsgBox("Já existe uma guia com este número: " + numero + ".", msg::OKOnly | msg::Exclamation,
                "Gravação de Guia 255");
}

bool recusada(Mod_Data::ResultadoGravacao r, const QString& numero)
{
    if (r == Mod_Data::ResultadoGravacao::NumeroOcupado)
        numeroOcupado(numero);
    else
        msg::MsgBox("A gravação da Guia foi Cancelada...", msg::OKOnly | msg::Information, "Gravar Guia Mod 255");
    return false;
}

}  // namespace

std::optional<QString> NumeroGuia(const QString& texto)
{
    return NumeroGuia253::Normalizar(texto.left(CaracteresLidos));
}

std::optional<Mod_Data::DadosGuia255> MontarGuia(const Cabecalho& c, const Mod_Data::DadosGuia255Nascimento& vitelo,
                                                 bool nascimentoCompleto,
                                                 const QList<GravacaoGuia255::LinhaOcorrencia>& ocorrencias,
                                                 Foco& foco)
{
    const auto comMarca = [](const QString& auricular) { return !auricular.trimmed().isEmpty(); };
    const bool temVitelo = comMarca(vitelo.Auricular);
    const bool temAnimais = temVitelo || std::any_of(ocorrencias.begin(), ocorrencias.end(),
                                                     [&](const auto& l) { return comMarca(l.Auricular); });
    if (!verificarCabecalho(c, temAnimais, foco))
        return std::nullopt;

    CursorOcupado ampulheta;
    Mod_Data::DadosGuia255 d;
    d.Numero = *NumeroGuia(c.guia);
    d.DtEmissao = c.dtDeclaracao;
    d.Proprietario = c.proprietario;
    d.Exploracao = c.exploracao;
    d.TipoB = 1;
    d.Nascimentos = QList<Mod_Data::DadosGuia255Nascimento>(1);
    d.Saidas = QList<Mod_Data::DadosGuia255Saida>(6);
    if (temVitelo) {
        if (!nascimentoCompleto) {
            msg::MsgBox("Os dados relativos ao nascimento" + CrLf + "estão incorrectos ou incompletos...",
                        msg::OKOnly | msg::Exclamation, "Dados Incorrectos");
            return std::nullopt;
        }
        d.Nascimentos[0] = vitelo;
        d.Nascimentos[0].Linha = 1;
        d.Nascimentos[0].Auricular = vitelo.Auricular.trimmed();
    }
    qsizetype slot = 0;
    for (const GravacaoGuia255::LinhaOcorrencia& l : ocorrencias) {
        if (!comMarca(l.Auricular))
            continue;
        if (!GravacaoGuia255::VerificarLinhaOcorrencia(l)) {
            msg::MsgBox("A linha <" + QString::number(l.Linha) + "> de Ocorrências com a marca '" + l.Auricular
                            + "'" + CrLf + "não tem os devidos campos preenchidos..." + CrLf + CrLf
                            + "Gravação Cancelada!",
                        msg::OKOnly | msg::Exclamation, "Linha Inválida");
            return std::nullopt;
        }
        if (slot >= d.Saidas.size())
            d.Saidas.resize(slot + 1);
        d.Saidas[slot++] = {l.Linha, l.Auricular.trimmed(), l.DtOcorrencia, GravacaoGuia255::CodigoOcorrencia(l)};
    }
    if (Mod_Data::ExisteGuia255(d.Numero)) {
        numeroOcupado(d.Numero);
        return std::nullopt;
    }
    return d;
}

bool Gravar(const Mod_Data::DadosGuia255& d, bool imprimir, ImpressaoGuia255b* impressao)
{
    if (imprimir) {
        // A line that would fail the posting is told before the print
        // window opens; the save tests it again under the lock.
        if (const Mod_Data::Recusa r = Mod_Data::RecusaLinhas255(d)) {
            msg::MsgBox(r->text, r->style, r->title);
            return recusada(Mod_Data::ResultadoGravacao::Falhou, d.Numero);
        }
        // The print window comes before the lock; the form prints inside the
        // save and is marked printed there. A print that did not happen
        // undoes the save, and the question comes with the lock free.
        ImpressaoGuia255b& i = impressao ? *impressao : ImpressaoGuia255b::porOmissao();
        if (i.EscolherImpressao(d)) {
            const Mod_Data::ResultadoGravacao r = Mod_Data::GravarGuia255(d, true, [&] {
                if (!i.ImprimirGuia(d.Numero))
                    return false;
                Mod_Data::MarcarImpressa255(d.Numero);
                return true;
            });
            i.ConcluirImpressao();
            if (r == Mod_Data::ResultadoGravacao::Gravado)
                return true;
            if (r != Mod_Data::ResultadoGravacao::Cancelado)
                return recusada(r, d.Numero);
        }
        if (msg::MsgBox("Não foi possível imprimir a Guia " + d.Numero + "." + CrLf + CrLf
                            + "Pretende gravar a guia mesmo assim?",
                        msg::YesNo | msg::Exclamation | msg::DefaultButton1, "Impressão da Guia")
            != msg::Answer::Yes)
            return recusada(Mod_Data::ResultadoGravacao::Cancelado, d.Numero);
    }
    const Mod_Data::ResultadoGravacao r = Mod_Data::GravarGuia255(d, true);
    return r == Mod_Data::ResultadoGravacao::Gravado || recusada(r, d.Numero);
}

}  // namespace GravacaoGuia255b
