/*
 * Undoes, inside an annulment, what a saved document did to the book and to the animal.
 * primeiraViva finds the first live book line an animal has under a document, filling the column
 * prefix with "Sai" for the line the document closed or "Ent" for the line it opened. ReabrirSaida
 * logs six exit cells through Mod_Data::GravarAlteracaoLivro and then empties them.
 * MarcarEntradaAnulada flags the opened line and keeps it. The animal updates go through
 * atualizarAnimal, which turns a database error into posting::Falha.
 */
#include "documents/editarguia/Reposicao.h"

#include "core/ProgramState.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Escrita.h"
#include "data/posting/Mod_Data_Eliminacoes.h"
#include "platform/db/Connection.h"

#include <QVariantList>

namespace EditarGuia {

namespace {

// A line counts as live while LinhaEliminada is 0 or empty. The animal's
// own index finds its few lines; the holding's key would walk the
// holding's whole book (the "+" keeps the planner off it).
const QString kLinhaViva = QStringLiteral(
    "SELECT Linha, SaiDocumento, SaiDocumentoData, SaiDataSaida, SaiExploracao, SaiMatadouro, MorteData"
    " FROM Livros WHERE +Proprietario = ? AND +Exploracao = ? AND Auricular = ? AND %1Documento = ?"
    " AND %1DocumentoTipo = ? AND IFNULL(LinhaEliminada, 0) = 0 ORDER BY Linha LIMIT 1");

// The prefix goes in twice, so "Sai" compares SaiDocumento and SaiDocumentoTipo. The bound values
// follow the placeholders in order: owner, holding, tag, document, type. Both callers return
// without writing when no line matches.
std::optional<QVariantList> primeiraViva(const LinhaDoLivro& l, const QString& lado)
{
    return Consulta::primeiraLinha(kLinhaViva.arg(lado), {l.proprietario, l.exploracao, l.auricular, l.documento, l.tipo});
}

// Returns only true. A db::Error never becomes false: it is rethrown as posting::Falha. Other
// exceptions pass through unchanged.
bool atualizarAnimal(const QString& titulo, const QString& sql, const QVariantList& valores)
{
    try {
        posting::ligacao().execute(sql, valores);
        return true;
    } catch (const db::Error& e) {
        // The message shows the error number, a line break, then the database's description, under
        // the caller's title with an OK-only exclamation box.
        throw posting::Falha{{"Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description(), titulo,
                              msg::OKOnly | msg::Exclamation}};
    }
}

}  // namespace

void ReabrirSaida(const LinhaDoLivro& l, const QString& nota)
{
    const auto linha = primeiraViva(l, QStringLiteral("Sai"));
    if (!linha)
        return;
    // Column 0 is the book line number. The logs and the UPDATE below key on it, so only this one
    // line changes even when the document closed several.
    const qint32 numero = linha->at(0).toInt();
    // The logged cells in the order they are emptied: the label in the
    // log, the column of the stored value read above, and whether the cell
    // becomes an empty text (else Null).
    static const struct {
        const char* campo;
        int coluna;
        bool texto;
    } kRegistados[] = {
        {"SaiDocumento", 1, true},  {"SaiDocumentoData", 2, false}, {"SaiDataSaida", 3, false},
        {"SaiExpDestino", 4, true}, {"SaiMatadouro", 5, true},      {"DataMorte", 6, false},
    };
    // Each log row takes its old value from the SELECT column given by coluna. For example
    // {"SaiExpDestino", 4, true} logs SaiExploracao's stored value under the label SaiExpDestino,
    // with "" as the new value. Logging comes before the UPDATE, which would otherwise leave only
    // the emptied values to read.
    for (const auto& r : kRegistados)
        Mod_Data::GravarAlteracaoLivro(l.proprietario, l.exploracao, numero, QString::fromLatin1(r.campo),
                                       Relogio::Agora(), linha->at(r.coluna),
                                       r.texto ? QVariant(QString("")) : QVariant(), Arranque::NomeUtilizador, nota);
    // Also clears cells that are not logged (document type, client, internal flag) and resets the
    // deletion, missing and died-on-holding flags to 0. DtControlo is set to today.
    posting::ligacao().execute(
        "UPDATE Livros SET SaiDocumento = '', SaiDocumentoData = NULL, SaiDataSaida = NULL, SaiDocumentoTipo = 0,"
        " SaiCliente = 0, SaiInterno = 0, SaiExploracao = '', SaiMatadouro = '', MorteData = NULL,"
        " LinhaEliminada = 0, Desaparecido = 0, MortoExploracao = 0, DtControlo = ?"
        " WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?",
        {Relogio::Hoje(), l.proprietario, l.exploracao, numero});
}

// The opened line stays in the book. It gets the motive, the current time, the user and today's
// control date.
void MarcarEntradaAnulada(const LinhaDoLivro& l, const QString& motivo)
{
    const auto linha = primeiraViva(l, QStringLiteral("Ent"));
    if (!linha)
        return;
    posting::ligacao().execute(
        "UPDATE Livros SET LinhaEliminada = 1, LinhaEliminadaMotivo = ?, LinhaEliminadaDt = ?,"
        " LinhaEliminadaUser = ?, DtControlo = ? WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?",
        {motivo, Relogio::Agora(), Arranque::NomeUtilizador, Relogio::Hoje(), l.proprietario, l.exploracao,
         linha->at(0)});
}

// A tag with no animal updates no row and still answers true.
bool ColocarAnimalLivrePratica(const QString& auricular)
{
    return atualizarAnimal(QStringLiteral("Colocar Animal Livre Prática"),
                           "UPDATE Animais SET Situacao = 1, DtControlo = ? WHERE Auricular = ?",
                           {Relogio::Hoje(), auricular});
}

// Errors are shown under the same title as ColocarAnimalLivrePratica.
bool MarcarControloAnimal(const QString& auricular)
{
    return atualizarAnimal(QStringLiteral("Colocar Animal Livre Prática"),
                           "UPDATE Animais SET DtControlo = ? WHERE Auricular = ?", {Relogio::Hoje(), auricular});
}

bool ColocarAnimalProprietarioAnterior(const QString& auricular, qint32 proprietario, const QString& exploracao,
                                       qint32 parque)
{
    // The destination's pen means nothing in the origin holding.
    return atualizarAnimal(QStringLiteral("Colocar Animal Prop.Anterior"),
                           "UPDATE Animais SET Proprietario = ?, Exploracao = ?, Parque = ?, DtControlo = ?"
                           " WHERE Auricular = ?",
                           {proprietario, exploracao, parque, Relogio::Hoje(), auricular});
}

}  // namespace EditarGuia
