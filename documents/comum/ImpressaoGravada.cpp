/*
 * Finishes a saved document's print in order: imprimir sends the drawn form; only when it succeeds
 * does marcar run in a write transaction of its own, whose database error is shown, not rethrown;
 * concluir always runs; a failed print then warns that the document stayed saved.
 */
#include "documents/comum/ImpressaoGravada.h"

#include "core/Mod_Geral_Texto.h"
#include "data/posting/Escrita.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

namespace ImpressaoGravada {

void Imprimir(const QString& numero, const Passos& passos)
{
    const bool impressa = passos.imprimir();
    if (impressa) {
        try {
            db::Transaction t(posting::ligacao());
            passos.marcar();
            t.commit();
        } catch (const db::Error& e) {
            posting::falhaDeEscrita("Foi impossível marcar a Guia " + numero + " como impressa.",
                                    QStringLiteral("E R R O"), e)
                .mostrar();
        }
    }
    // Runs after the mark's transaction has ended, whether the print succeeded or not.
    passos.concluir();
    if (!impressa)
        msg::MsgBox("Não foi possível imprimir a Guia " + numero + "." + Mod_Geral::CrLf + Mod_Geral::CrLf
                        + "A guia ficou gravada sem ser impressa.",
                    msg::OKOnly | msg::Exclamation, QStringLiteral("Impressão da Guia"));
}

}  // namespace ImpressaoGravada
