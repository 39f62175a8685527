/*
 * Builds and posts a Mod.255-B declaration from what the window holds. MontarGuia and MontarEdicao
 * both go through montar, which runs the header tests, takes the calf when its tag is filled and
 * packs each tagged occurrence line into the record; the new form then refuses a number already
 * stored, the edit form a number no longer stored. Gravar posts the record through
 * Mod_Data::GravarGuia255 and, when printing is asked, drives an ImpressaoGuia255b in this order:
 * choose before the save, draw inside it, print after the commit, conclude.
 */
#include "documents/guias255b/GravacaoGuia255b.h"

#include "core/Mod_Geral_Texto.h"
#include "data/posting/GravarDocumento.h"
#include "data/posting/LinhasDocumento.h"
#include "data/posting/Mod_Data_Guias255.h"
#include "documents/guias253/NumeroGuia253.h"
#include "documents/guias255b/ImpressaoGuia255b.h"
#include "documents/comum/ImpressaoGravada.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"

namespace GravacaoGuia255b {

namespace {

using Mod_Geral::CrLf;

// The letter and at most seven characters of the number.
constexpr int CaracteresLidos = 8;

}  // namespace

// Only the first eight typed characters reach Normalizar, so anything typed past them is ignored
// rather than refused.
std::optional<QString> NumeroGuia(const QString& texto)
{
    return NumeroGuia253::Normalizar(texto.left(CaracteresLidos));
}

namespace {

// The record of the lines given, after the header's tests.
std::optional<Mod_Data::DadosGuia255> montar(const Cabecalho& c, bool temAnimais,
                                             const Mod_Data::DadosGuia255Nascimento& vitelo, bool nascimentoCompleto,
                                             const QList<GravacaoGuia255::LinhaOcorrencia>& ocorrencias, Foco& foco)
{
    // A tag made only of spaces counts as empty, so its line is skipped and does not make the
    // declaration count as having animals.
    const auto comMarca = [](const QString& auricular) { return !auricular.trimmed().isEmpty(); };
    // The header is tested before any line; a refusal leaves the focus through foco and returns
    // before any line is looked at.
    std::optional<Mod_Data::DadosGuia255> cabecalho = CabecalhoGuia::VerificarCabecalho(
        {temAnimais, c.guia, NumeroGuia(c.guia), c.dtDeclaracao, c.proprietario, c.exploracao}, foco);
    if (!cabecalho)
        return std::nullopt;

    CursorOcupado ampulheta;
    Mod_Data::DadosGuia255 d = *cabecalho;
    d.TipoB = 1;
    // The record always carries one birth entry and at least six occurrence entries; a calf with
    // no tag leaves the birth entry as default-constructed.
    d.Nascimentos = QList<Mod_Data::DadosGuia255Nascimento>(1);
    d.Saidas = QList<Mod_Data::DadosGuia255Saida>(6);
    if (comMarca(vitelo.Auricular)) {
        // A tagged calf whose panel is not complete refuses the whole record, even when the
        // occurrence lines are valid.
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
        // The first tagged line that fails its test cancels the record; lines after it are not
        // tested.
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
    return d;
}

}  // namespace

std::optional<Mod_Data::DadosGuia255> MontarGuia(const Cabecalho& c, const Mod_Data::DadosGuia255Nascimento& vitelo,
                                                 bool nascimentoCompleto,
                                                 const QList<GravacaoGuia255::LinhaOcorrencia>& ocorrencias,
                                                 Foco& foco)
{
    const auto comMarca = [](const QString& auricular) { return !auricular.trimmed().isEmpty(); };
    // For a new declaration the animals count only from the calf and the typed lines; MontarEdicao
    // takes this from its caller instead.
    const bool temAnimais = comMarca(vitelo.Auricular) || std::any_of(ocorrencias.begin(), ocorrencias.end(),
                                                                       [&](const auto& l) { return comMarca(l.Auricular); });
    std::optional<Mod_Data::DadosGuia255> d = montar(c, temAnimais, vitelo, nascimentoCompleto, ocorrencias, foco);
    // The number is looked up only after montar succeeded, so a free number is never checked for a
    // record the header tests refused.
    if (d && Mod_Data::ExisteGuia255(d->Numero)) {
        CabecalhoGuia::NumeroOcupado(d->Numero);
        return std::nullopt;
    }
    return d;
}

std::optional<Mod_Data::DadosGuia255> MontarEdicao(const Cabecalho& c, bool temAnimais,
                                                   const Mod_Data::DadosGuia255Nascimento& vitelo,
                                                   bool nascimentoCompleto,
                                                   const QList<GravacaoGuia255::LinhaOcorrencia>& ocorrencias,
                                                   Foco& foco)
{
    std::optional<Mod_Data::DadosGuia255> d = montar(c, temAnimais, vitelo, nascimentoCompleto, ocorrencias, foco);
    // Edits are refused when the declaration was removed after the window loaded it.
    if (d && !Mod_Data::ExisteGuia255(d->Numero)) {
        CabecalhoGuia::GuiaInexistente(d->Numero);
        return std::nullopt;
    }
    return d;
}

bool GravarEdicao(const Mod_Data::DadosGuia255& d)
{
    // Goes through GravacaoGuia255::Gravar, not this file's Gravar, so an edit never reaches the
    // print steps.
    return GravacaoGuia255::Gravar(d, false);
}

bool Gravar(const Mod_Data::DadosGuia255& d, bool imprimir, ImpressaoGuia255b* impressao)
{
    if (imprimir) {
        // A line that would fail the posting is told before the print
        // window opens; the save tests it again under the lock.
        if (const Mod_Data::Recusa r = Mod_Data::RecusaLinhas255(d)) {
            msg::MsgBox(r->text, r->style, r->title);
            return CabecalhoGuia::Gravada(Mod_Data::ResultadoGravacao::Falhou, d.Numero);
        }
        // The print window comes before the lock; the form is drawn inside
        // the save from what it wrote, and printed once it has committed, so
        // a slow printer never holds the lock. A form that could not be
        // drawn undoes the save, and the question comes with the lock free.
        ImpressaoGuia255b& i = impressao ? *impressao : ImpressaoGuia255b::porOmissao();
        // When the print window is given up, nothing is saved yet and control falls to the
        // question below.
        if (i.EscolherImpressao(d)) {
            const Mod_Data::ResultadoGravacao r =
                Mod_Data::GravarGuia255(d, true, [&] { return i.DesenharGuia(d.Numero); });
            if (r == Mod_Data::ResultadoGravacao::Gravado) {
                // The save has committed, so true is returned whatever the print does:
                // ImpressaoGravada gets the send, the mark as printed and the conclusion as three
                // steps.
                ImpressaoGravada::Imprimir(d.Numero, {[&] { return i.ImprimirGuia(); },
                                                      [&] { Mod_Data::MarcarImpressa255(d.Numero); },
                                                      [&] { i.ConcluirImpressao(); }});
                return true;
            }
            // Any result other than Gravado still concludes the print job before a message is
            // shown; Cancelado, such as an undrawable form, falls through to the question, and
            // other results are reported as they are.
            i.ConcluirImpressao();
            if (r != Mod_Data::ResultadoGravacao::Cancelado)
                return CabecalhoGuia::Gravada(r, d.Numero);
        }
        // Yes saves through the unprinted path below; any other answer is reported as Cancelado
        // with nothing written.
        if (msg::MsgBox("Não foi possível imprimir a Guia " + d.Numero + "." + CrLf + CrLf
                            + "Pretende gravar a guia mesmo assim?",
                        msg::YesNo | msg::Exclamation | msg::DefaultButton1, "Impressão da Guia")
            != msg::Answer::Yes)
            return CabecalhoGuia::Gravada(Mod_Data::ResultadoGravacao::Cancelado, d.Numero);
    }
    // Also the only path when imprimir is false.
    return CabecalhoGuia::Gravada(Mod_Data::GravarGuia255(d, true), d.Numero);
}

}  // namespace GravacaoGuia255b
