/*
 * Checks and saves a Mod.253 guide. VerificarSaida and VerificarEntrada test the window's header
 * fields in a fixed order, stop at the first failure and tell the window where to put the focus.
 * RecusaDaGuia repeats the destination and line tests against the database and is handed to
 * Mod_Data::GravarGuia253 to run inside its transaction. Gravar chooses, draws and prints the
 * official form around that transaction. The helpers in the anonymous namespace show the user each
 * refusal's message.
 */
#include "documents/guias253/GravacaoGuia253.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/posting/GravarDocumento.h"
#include "data/posting/LinhasDocumento.h"
#include "data/posting/Mod_Data_Guias253.h"
#include "documents/guias253/ImpressaoGuia253.h"
#include "documents/guias253/LinhasEntrada253.h"
#include "documents/guias253/LinhasSaida253.h"
#include "documents/guias253/NumeroGuia253.h"
#include "documents/comum/ImpressaoGravada.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/msg/MsgBox.h"

#include <QSet>

namespace GravacaoGuia253 {

namespace {

using Mod_Geral::CrLf;

// Shows the missing-data warning and returns false, so a check can refuse with a single return
// statement.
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

// The destination owner and holding of the animals entering one, still
// there: another workstation may have deleted them since the window
// showed them.
Mod_Data::Recusa destinoRecusado(const Mod_Data::DadosGuia253& g)
{
    // Only entries (Sentido 0) and exits to another holding (SaiPara 2) have a destination owner
    // and holding to test; every other guide passes here.
    if (g.Sentido != 0 && g.SaiPara != 2)
        return std::nullopt;
    db::Connection& c = Arranque::DBase().connection();
    // An invalid scalar means no row matched. The owner is tested before the holding, so a missing
    // owner gives only the owner's message.
    if (!c.scalar("SELECT 1 FROM Proprietarios WHERE Numero = ?", {g.DestinoProp}).isValid())
        return msg::Message{"O proprietário de destino nº " + QString::number(g.DestinoProp) + " já não existe...",
                            "Gravação de Guia", msg::OKOnly | msg::Exclamation};
    if (!c.scalar("SELECT 1 FROM Exploracoes WHERE Proprietario = ? AND Exploracao = ?", {g.DestinoProp, g.DestinoExp})
             .isValid())
        return msg::Message{"A exploração de destino '" + g.DestinoExp + "' do proprietário nº "
                                + QString::number(g.DestinoProp) + " já não existe...",
                            "Gravação de Guia", msg::OKOnly | msg::Exclamation};
    return std::nullopt;
}

// The first line that no longer holds, with the window's message for it.
Mod_Data::Recusa linhaRecusada(const Mod_Data::DadosGuia253& g)
{
    // The origin context that each exit line is tested against: origin owner and holding, exit
    // date, and destination.
    const LinhasSaida253::Contexto origem{g.OrigemProp, g.OrigemExp, g.DtSaida, g.SaiPara, g.DestinoProp,
                                          g.DestinoExp};
    // Tags seen so far are kept upper-cased, so "pt1" and "PT1" count as the same repeated tag.
    QSet<QString> vistas;
    for (const Mod_Data::DadosGuia253Linha& l : g.Linhas) {
        const QString t = l.Auricular;
        // An empty tag is a blank grid line; it is skipped and never counted as a repeat.
        if (t.isEmpty())
            continue;
        if (vistas.contains(t.toUpper()))
            return msg::Message{"A marca auricular < " + t + " > já foi utilizada nesta guia...",
                                "Auricular Repetido", msg::OKOnly | msg::Exclamation};
        vistas.insert(t.toUpper());
        // For an exit line that no longer holds, the out-of-holding warning is used when
        // AvisoForaDaExploracao gives one; otherwise the generic invalid-animal warning is used.
        if (g.Sentido == 1 && !LinhasSaida253::LinhaAindaValida(t, origem)) {
            if (Mod_Data::Recusa fora = Mod_Data::AvisoForaDaExploracao(t, origem.proprietario, origem.exploracao))
                return fora;
            return Mod_Data::AvisoAnimalInvalido(t);
        }
        if (g.Sentido == 0 && !LinhasEntrada253::LinhaAindaLivre(t))
            return Mod_Data::AvisoAnimalExiste(t);
    }
    return std::nullopt;
}

// A save that did not commit: its refusal or failure has been shown.
bool recusada(Mod_Data::ResultadoGravacao r, const QString& numero)
{
    // NumeroOcupado gets its own message. Every other result, failures included, is reported to
    // the user as a cancelled save.
    if (r == Mod_Data::ResultadoGravacao::NumeroOcupado)
        numeroOcupado(numero);
    else
        cancelada();
    return false;
}

}  // namespace

bool VerificarSaida(const CabecalhoSaida& c, Foco& foco)
{
    // The focus is reset first, so a check that passes leaves no stale focus behind.
    foco = Foco::Nenhum;
    if (c.animais == 0) {
        semAnimais();
        return false;
    }
    // An empty number beeps without any message and puts the focus on the number.
    if (c.guia.isEmpty()) {
        msg::Beep();
        foco = Foco::Guia;
        return false;
    }
    if (!NumeroGuia253::Normalizar(c.guia)) {
        foco = Foco::Guia;
        return falta("Número de Guia inválido...");
    }
    // A negative pais means no country was chosen.
    if (c.pais < 0)
        return falta("Deve indicar o País de Origem...");
    if (c.proprietario == 0)
        return falta("Deve indicar o Proprietário de origem...");
    if (c.exploracao.isEmpty())
        return falta("Deve indicar a Exploração de origem...");
    // SaiPara decides which destination must be filled: 0 a slaughterhouse, 1 a client, 2 another
    // owner and holding.
    if (c.saiPara == 0 && c.matadouro.isEmpty())
        return falta("Deve indicar o Matadouro de Destino...");
    if (c.saiPara == 1 && c.cliente == 0)
        return falta("Deve indicar o Cliente de Destino...");
    if (c.saiPara == 2) {
        if (c.destProprietario == 0)
            return falta("Deve indicar o Proprietário de Destino...");
        if (c.destExploracao.isEmpty())
            return falta("Deve indicar a Exploração de Destino...");
        // The holding is compared without case, together with the owner. Owner 12 "a1" to owner 12
        // "A1" is refused, while owner 12 "a1" to owner 13 "A1" passes.
        if (c.destExploracao.compare(c.exploracao, Qt::CaseInsensitive) == 0 && c.destProprietario == c.proprietario)
            return falta("O destino dos animais não pode ser o mesmo da origem." + CrLf
                             + "Para efectuar mudanças de parque dentro da mesma exploração" + CrLf
                             + "deve utilizar o módulo de \"Transferência entre Parques\".",
                         "Destino dos Animais");
    }
    // A carrier is required only when the guide will be printed.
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
    // Each refusal beeps and sets the focus. An empty text refuses silently, with no message box.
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

std::optional<msg::Message> RecusaDaGuia(const Mod_Data::DadosGuia253& g)
{
    // The destination is tested first; the line tests run only when the destination holds.
    Mod_Data::Recusa recusa = destinoRecusado(g);
    return recusa ? recusa : linhaRecusada(g);
}

bool NumeroLivre(const QString& numero)
{
    // When the number is taken, the message is shown here and false is returned.
    if (!Mod_Data::ExisteGuia253(numero))
        return true;
    numeroOcupado(numero);
    return false;
}

bool Gravar(const Mod_Data::DadosGuia253& g, bool imprimir, ImpressaoGuia253* impressao)
{
    // Another workstation may have taken the number, moved an animal or
    // deleted the destination since the window tested them: again, under
    // the write lock.
    const Mod_Data::VerificarLinhas verificar = [&] { return RecusaDaGuia(g); };
    if (imprimir) {
        // The print window comes before the lock; the form is drawn inside
        // the save from what it wrote, and printed once it has committed, so
        // a slow printer never holds the lock. A form given up or that
        // could not be drawn undoes the save, and the question comes with
        // the lock free.
        ImpressaoGuia253& i = impressao ? *impressao : ImpressaoGuia253::porOmissao();
        // A false EscolherImpressao means no form was chosen. Nothing has been saved at that
        // point, and control falls through to the question below.
        if (i.EscolherImpressao(g)) {
            const Mod_Data::ResultadoGravacao r =
                Mod_Data::GravarGuia253(g, true, [&] { return i.DesenharGuia(g.Numero); }, verificar);
            // Only after the commit is the form printed. Printing, marking the guide printed and
            // ending the job go to ImpressaoGravada::Imprimir as three callbacks, and true is
            // returned whatever the print does.
            if (r == Mod_Data::ResultadoGravacao::Gravado) {
                ImpressaoGravada::Imprimir(g.Numero, {[&] { return i.ImprimirGuia(); },
                                                      [&] { Mod_Data::MarcarImpressa253(g.Numero); },
                                                      [&] { i.ConcluirImpressao(); }});
                return true;
            }
            // Any result other than Gravado ends the print job. A taken number or a failed check
            // returns without asking; Cancelado goes on to the question.
            i.ConcluirImpressao();
            if (r != Mod_Data::ResultadoGravacao::Cancelado)
                return recusada(r, g.Numero);
        }
        // Reached when no form was chosen or the save with the form was cancelled. Any answer but
        // Yes is reported as a cancelled save.
        if (msg::MsgBox("Não foi possível imprimir a Guia " + g.Numero + "." + CrLf + CrLf
                            + "Pretende gravar a guia mesmo assim?",
                        msg::YesNo | msg::Exclamation | msg::DefaultButton1, "Impressão da Guia")
            != msg::Answer::Yes)
            return recusada(Mod_Data::ResultadoGravacao::Cancelado, g.Numero);
    }
    // The plain save, without a form. It yields true only on Gravado; otherwise recusada shows why
    // and returns false.
    const Mod_Data::ResultadoGravacao r = Mod_Data::GravarGuia253(g, true, {}, verificar);
    return r == Mod_Data::ResultadoGravacao::Gravado || recusada(r, g.Numero);
}

}  // namespace GravacaoGuia253
