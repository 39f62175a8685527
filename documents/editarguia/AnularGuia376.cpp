/*
 * Annulment of a Mod.376 record, which names one animal: its Guias376 row gives the owner, holding
 * and ear tag. Under sobBloqueio the record is refused when it has no tag or when its movement
 * lies in the book history. Otherwise the exit in the book is reopened, the animal is put through
 * ColocarAnimalLivrePratica and the row is deleted.
 */
#include "documents/editarguia/AnularGuia376.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Guias.h"
#include "data/posting/Escrita.h"
#include "documents/editarguia/Anulacao.h"
#include "documents/editarguia/Reposicao.h"
#include "platform/db/Connection.h"

namespace EditarGuia {

bool AnularGuia376(const QString& numero)
{
    constexpr qint32 kTipo = 376;
    const QString titulo = QStringLiteral("Eliminar Guia");
    return sobBloqueio(titulo, [&]() -> Recusa {
        const auto r = Consulta::procurar(QStringLiteral("Guias376"), {QStringLiteral("Numero")}, {numero},
                                          {"Proprietario", "Exploracao", "Auricular"});
        if (!r)
            return naoExiste(numero, titulo);
        // The record's single row plays the part that header and lines play in the other guides.
        const LinhaDoLivro livro{Leitura::longPorTexto(r->at(0)), Leitura::textoFormatado(r->at(1)),
                                 Leitura::textoFormatado(r->at(2)), numero, kTipo};
        // trimmed() makes a tag of spaces count as missing.
        if (livro.auricular.trimmed().isEmpty())
            return aviso("O documento nº " + numero + " não tem marca auricular e não pode ser anulado...", titulo);
        // The death lies in the book history: reopening it here would leave
        // the history and the animal disagreeing.
        if (Mod_Data::MovimentoEmHistorico(numero, kTipo, livro.auricular))
            return aviso("A Guia <" + numero + "> não pode ser anulada por todos ou parte dos\r\n"
                         "seus movimentos constam do Histórico de Livros de Existências!...",
                         titulo);
        // Unlike the 253 and 255 annulments, no later-exit check is made; only the history refusal
        // applies.
        ReabrirSaida(livro, "Guia " + numero + " (376-B) anulada.");
        ColocarAnimalLivrePratica(livro.auricular);
        posting::ligacao().execute(QStringLiteral("DELETE FROM Guias376 WHERE Numero = ?"), {numero});
        return std::nullopt;
    });
}

}  // namespace EditarGuia
