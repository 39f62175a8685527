/*
 * sobBloqueio runs a work function inside a db::Transaction on the posting connection. It commits
 * only when the work answers no refusal. aviso and naoExiste build the OK-only exclamation
 * refusals that the works return.
 */
#include "documents/editarguia/Anulacao.h"

#include "data/posting/Escrita.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace EditarGuia {

msg::Message aviso(const QString& texto, const QString& titulo)
{
    return {texto, titulo, msg::OKOnly | msg::Exclamation};
}

msg::Message naoExiste(const QString& numero, const QString& titulo)
{
    return aviso("A guia com o número " + numero + " não existe...", titulo);
}

bool sobBloqueio(const QString& titulo, const std::function<Recusa()>& trabalho)
{
    // Declared outside the try so the refusal outlives t. The box below is shown only after t has
    // been destroyed without a commit.
    Recusa recusa;
    try {
        db::Transaction t(posting::ligacao());
        recusa = trabalho();
        if (!recusa) {
            t.commit();
            return true;
        }
    } catch (const posting::Falha& falha) {
        recusa = falha.aviso;
    } catch (const db::Error& e) {
        recusa = aviso("Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description(), titulo);
    }
    // A refusal with empty text is silent: false without a box, as the annulments use for a line
    // that is not found.
    if (!recusa->text.isEmpty())
        msg::MsgBox(recusa->text, recusa->style, recusa->title);
    return false;
}

}  // namespace EditarGuia
