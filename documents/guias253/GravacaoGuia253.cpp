#include "documents/guias253/GravacaoGuia253.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/posting/Escrita.h"
#include "data/posting/GravarDocumento.h"
#include "data/posting/Mod_Data_Guias253.h"
#include "documents/guias253/ImpressaoGuia253.h"
#include "documents/guias253/LinhasEntrada253.h"
#include "documents/guias253/LinhasSaida253.h"
#include "documents/guias253/NumeroGuia253.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

#include <QSet>

#include <functional>

namespace GravacaoGuia253 {

namespace {

using Mod_Geral::CrLf;

bool falta(const QString& texto, const QString& titulo = QStringLiteral("Falta de Dados"))
{
    msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, titulo);
    return false;
}

void semAnimais()
{
    msg::MsgBox("A guia não tem animais...", msg::OKOnly | msg::Exclamation, "Gravar Guia");
    msg::Beep();
}

void cancelada()
{
    msg::MsgBox("A gravação da Guia foi Cancelada...", msg::OKOnly | msg::Information, "Gravar Guia Mod 253");
}

void numeroOcupado(const QString& numero)
{
    msg::MsgBox("Já existe uma guia com este número: " + numero + ".", msg::OKOnly | msg::Exclamation,
                "Gravação de Guia");
}

// The first line that no longer holds, with the message that tells why
// (shown once the lock is released).
std::function<void()> linhaRecusada(const Mod_Data::DadosGuia253& g)
{
    const LinhasSaida253::Contexto origem{g.OrigemProp, g.OrigemExp, g.DtSaida, g.SaiPara, g.DestinoProp,
                                          g.DestinoExp};
    QSet<QString> vistas;
    for (const Mod_Data::DadosGuia253Linha& l : g.Linhas) {
        const QString t = l.Auricular;
        if (t.isEmpty())
            continue;
        if (vistas.contains(t.toUpper()))
            return [t] {
                msg::MsgBox("A marca auricular < " + t + " > já foi utilizada nesta guia...",
                            msg::OKOnly | msg::Exclamation, "Auricular Repetido");
            };
        vistas.insert(t.toUpper());
        if (g.Sentido == 1 && !LinhasSaida253::LinhaAindaValida(t, origem))
            return [t, origem] {
                if (LinhasSaida253::AnimalNaExploracao(t, origem.proprietario, origem.exploracao, true))
                    Mod_Data::AnimalValido(t, true);
            };
        if (g.Sentido == 0 && !LinhasEntrada253::LinhaAindaLivre(t))
            return [t] { LinhasEntrada253::AnimalJaRegistado(t, true); };
    }
    return {};
}

}  // namespace

bool VerificarSaida(const CabecalhoSaida& c, Foco& foco)
{
    foco = Foco::Nenhum;
    if (c.animais == 0) {
        semAnimais();
        return false;
    }
    if (c.guia.isEmpty()) {
        msg::Beep();
        foco = Foco::Guia;
        return false;
    }
    if (!NumeroGuia253::Normalizar(c.guia)) {
        foco = Foco::Guia;
        return falta("Número de Guia inválido...");
    }
    if (c.pais < 0)
        return falta("Deve indicar o País de Origem...");
    if (c.proprietario == 0)
        return falta("Deve indicar o Proprietário de origem...");
    if (c.exploracao.isEmpty())
        return falta("Deve indicar a Exploração de origem...");
    if (c.saiPara == 0 && c.matadouro.isEmpty())
        return falta("Deve indicar o Matadouro de Destino...");
    if (c.saiPara == 1 && c.cliente == 0)
        return falta("Deve indicar o Cliente de Destino...");
    if (c.saiPara == 2) {
        if (c.destProprietario == 0)
            return falta("Deve indicar o Proprietário de Destino...");
        if (c.destExploracao.isEmpty())
            return falta("Deve indicar a Exploração de Destino...");
        if (c.destExploracao.compare(c.exploracao, Qt::CaseInsensitive) == 0 && c.destProprietario == c.proprietario)
            return falta("O destino dos animais não pode ser o mesmo da origem." + CrLf
                             + "Para efectuar mudanças de parque dentro da mesma exploração" + CrLf
                             + "deve utilizar o módulo de \"Transferência entre Parques\".",
                         "Destino dos Animais");
    }
    if (c.imprimir && c.transportador == 0)
        return falta("Deve indicar um Transportador autorizado...");
    return true;
}

bool VerificarEntrada(const CabecalhoEntrada& c, Foco& foco)
{
    foco = Foco::Nenhum;
    if (c.animais == 0) {
        semAnimais();
        return false;
    }
    const auto recusa = [&](Foco f, const QString& texto) {
        msg::Beep();
        foco = f;
        if (!texto.isEmpty())
            msg::MsgBox(texto, msg::OKOnly | msg::Exclamation, "Guia");
        return false;
    };
    if (c.guia.isEmpty())
        return recusa(Foco::Guia, {});
    if (!NumeroGuia253::Normalizar(c.guia))
        return recusa(Foco::Guia, "Número de Guia Inválido...");
    if (c.pais < 0)
        return recusa(Foco::Pais, "País Inválido...");
    if (c.fornecedor == 0)
        return recusa(Foco::Nenhum, "Deve indicar a Origem...");
    if (c.proprietario == 0)
        return recusa(Foco::Nenhum, "Deve indicar o Proprietário de destino...");
    if (c.exploracao.isEmpty())
        return recusa(Foco::Nenhum, "Deve indicar a Exploração de destino...");
    return true;
}

bool NumeroLivre(const QString& numero)
{
    if (!Mod_Data::ExisteGuia253(numero))
        return true;
    numeroOcupado(numero);
    return false;
}

bool Gravar(const Mod_Data::DadosGuia253& g, bool imprimir, ImpressaoGuia253* impressao)
{
    try {
        db::Transaction t(Arranque::DBase().connection());
        // Another workstation may have taken the number or moved an animal
        // since the window tested them: again, under the write lock.
        if (Mod_Data::ExisteGuia253(g.Numero)) {
            t.rollback();
            numeroOcupado(g.Numero);
            return false;
        }
        if (const auto recusa = linhaRecusada(g)) {
            t.rollback();
            recusa();
            cancelada();
            return false;
        }
        Mod_Data::AntesDeConfirmar antes;
        if (imprimir) {
            ImpressaoGuia253& i = impressao ? *impressao : ImpressaoGuia253::porOmissao();
            antes = [&] {
                return i.ImprimirGuia(g.Numero)
                    || msg::MsgBox("Não foi possível imprimir a Guia " + g.Numero + "." + CrLf + CrLf
                                       + "Pretende gravar a guia mesmo assim?",
                                   msg::YesNo | msg::Exclamation | msg::DefaultButton1, "Impressão da Guia")
                    == msg::Answer::Yes;
            };
        }
        const Mod_Data::ResultadoGravacao r = Mod_Data::GravarGuia253(g, true, antes);
        if (r == Mod_Data::ResultadoGravacao::Gravado) {
            t.commit();
            return true;
        }
        t.rollback();
        if (r == Mod_Data::ResultadoGravacao::NumeroOcupado)
            numeroOcupado(g.Numero);
        else
            cancelada();
        return false;
    } catch (const db::Error& e) {
        posting::avisarFalha(QStringLiteral("Foi impossível gravar a Guia '") + g.Numero + "'.",
                             QStringLiteral("Gravar Guia Mod 253"), e);
        cancelada();
        return false;
    }
}

}  // namespace GravacaoGuia253
