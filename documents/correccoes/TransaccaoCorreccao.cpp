/*
 * Shared machinery for the corrections of a saved document. LerDocumento turns a header lookup
 * into either the fields or a message, so the window handles no exceptions. SobBloqueio opens a
 * db::Transaction on the posting connection, runs the work, and commits only when the work returns
 * no Recusa. A refusal, a posting::Falha or a db::Error is shown only after the transaction has
 * gone out of scope. The remaining functions are helpers called inside that work: the thrown
 * disappearance error, the history message and query, and the book sides and lines of a document.
 */
#include "documents/correccoes/TransaccaoCorreccao.h"

#include "data/lookups/Consulta.h"
#include "data/posting/Escrita.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace Correccoes {

std::variant<QVariantList, msg::Message> LerDocumento(const QString& tabela, const QString& numero,
                                                      const QStringList& campos, const QString& titulo)
{
    try {
        // A missing row gives the not-exists message; an engine error becomes a message carrying
        // its number and description.
        if (auto linha = Consulta::procurar(tabela, {QStringLiteral("Numero")}, {numero.toUpper()}, campos))
            return *linha;
        return msg::Message{QStringLiteral("O documento solicitado já não existe na tabela!..."), titulo,
                            msg::OKOnly | msg::Exclamation};
    } catch (const db::Error& e) {
        return msg::Message{"Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description(), titulo,
                            msg::OKOnly | msg::Exclamation};
    }
}

bool SobBloqueio(const QString& tituloErro, const QString& fimErro, const std::function<Recusa()>& trabalho)
{
    // Declared outside the try so that the catch handlers and the final message share it.
    Recusa recusa;
    try {
        db::Transaction t(posting::ligacao());
        recusa = trabalho();
        // A refusal leaves the try without a commit, destroying the transaction before the message
        // is shown.
        if (!recusa) {
            t.commit();
            return true;
        }
    } catch (const posting::Falha& falha) {
        recusa = falha.aviso;
    } catch (const db::Error& e) {
        recusa = msg::Message{"Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description() +
                                  "\r\n\r\n" + fimErro,
                              tituloErro, msg::OKOnly | msg::Exclamation};
    }
    // Reached after a refusal, a Falha or a db::Error, and each of these has set recusa. Any other
    // exception propagates.
    msg::MsgBox(recusa->text, recusa->style, recusa->title);
    return false;
}

void DocumentoDesapareceu()
{
    // Raised as an engine error, so SobBloqueio shows it with its number, its description and
    // fimErro.
    throw db::Error(db::ErrNoCurrentRecord, db::describe(db::ErrNoCurrentRecord));
}

msg::Message AvisoHistorico(const QString& titulo)
{
    return {QStringLiteral("Esta Guia tem movimentos em histórico, pelo que\r\nnão pode ser alterada!..."), titulo,
            msg::OKOnly | msg::Information};
}

bool DocumentoEmHistorico(const QString& tabelaLinhas, const QString& numero, qint32 tipo)
{
    // Either side of a history row counts, limited to animals on the document's own lines. ?1 and
    // ?2 are each used twice, and LIMIT 1 makes this a plain existence test.
    return Consulta::temLinhas(
        QStringLiteral("SELECT 1 FROM LivrosHST h WHERE ((h.EntDocumento = ?1 AND h.EntDocumentoTipo = ?2)"
                       " OR (h.SaiDocumento = ?1 AND h.SaiDocumentoTipo = ?2))"
                       " AND h.Auricular IN (SELECT Auricular FROM %1 WHERE Numero = ?1) LIMIT 1")
            .arg(tabelaLinhas),
        {numero, tipo});
}

// With sentido 1 and saiPara 2 the result is {origin exit, destination entry}; with sentido 1 and
// any other saiPara, only the origin; with sentido 0, only the destination. Any other sentido
// gives no sides, so no book line is touched.
QList<LadoLivro> LadosGuia253(qint32 sentido, qint32 saiPara, qint32 origemProp, const QString& origemExp,
                              qint32 destinoProp, const QString& destinoExp)
{
    const LadoLivro origem{origemProp, origemExp, true};
    const LadoLivro destino{destinoProp, destinoExp, false};
    if (sentido == 1)
        return saiPara == 2 ? QList<LadoLivro>{origem, destino} : QList<LadoLivro>{origem};
    if (sentido == 0)
        return {destino};
    return {};
}

QList<LinhaLivro> LinhasDoLado(const LadoLivro& lado, const QString& numero, qint32 tipo)
{
    // arg fills both %1 markers with Sai or Ent.
    static const QString kSql = QStringLiteral(
        "SELECT Linha, Auricular FROM Livros WHERE Proprietario = ?1 AND Exploracao = ?2 AND %1Documento = ?3"
        " AND %1DocumentoTipo = ?4 ORDER BY Linha");
    QList<LinhaLivro> linhas;
    Consulta::cadaLinha(kSql.arg(lado.saida ? "Sai" : "Ent"), {lado.proprietario, lado.exploracao, numero, tipo},
                        [&](const db::Statement& s) {
                            // Returning true keeps the row loop going to the last row.
                            linhas.append({s.value(0).toInt(), s.value(1).toString()});
                            return true;
                        });
    return linhas;
}

}  // namespace Correccoes
