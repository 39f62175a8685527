/*
 * Moves a holding's book lines from Livros into LivrosHST. SeleccionarLinhas reads the candidate
 * lines for display. Passagem prepares five statements once on the posting connection. For each
 * line it reads the book's ear tag, checks any history row with the same key, deletes that row
 * when it holds the same tag, copies the line by its shared column names and deletes it from the
 * book. Database errors become posting::Falha with this pass's title. PassarHistorico wraps every
 * line in one transaction and shows the failure, while PassarLinhaHistorico opens no transaction
 * and lets the failure propagate.
 */
#include "book/upkeep/PassagemHistorico.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/posting/Escrita.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QStringList>

#include <optional>

namespace PassagemHistorico {

namespace {

using Mod_Geral::CrLf;

const QString titulo = QStringLiteral("Passagem Para Histórico");

// Every failure message ends with the cancellation note after a blank line, and is shown with this
// pass's title, an OK button and the exclamation icon.
posting::Falha falha(const QString& texto)
{
    return {{texto + CrLf + CrLf + "A operação foi cancelada!...", titulo, msg::OKOnly | msg::Exclamation}};
}

QStringList campos(db::Connection& c, const QString& tabela)
{
    QStringList nomes;
    db::Statement s(c, "SELECT name FROM pragma_table_info(?)");
    s.bind(1, tabela);
    while (s.step())
        nomes << s.value(0).toString();
    return nomes;
}

// The fields both tables have, named: the two order them differently.
QString camposComuns(db::Connection& c)
{
    const QStringList historico = campos(c, QStringLiteral("LivrosHST"));
    QStringList comuns;
    // Book columns missing from the history table are dropped, and the kept names use the book's
    // spelling, quoted. For example, book columns A, B, C and history columns c, a give "A", "C".
    for (const QString& campo : campos(c, QStringLiteral("Livros"))) {
        if (historico.contains(campo, Qt::CaseInsensitive))
            comuns << '"' + campo + '"';
    }
    return comuns.join(", ");
}

// The same list is used on both sides, so each value lands in the column of the same name whatever
// order either table declares.
QString sqlCopiar(const QString& nomes)
{
    return "INSERT INTO LivrosHST (" + nomes + ") SELECT " + nomes
           + " FROM Livros WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?";
}

// One pass's statements, prepared once for all its lines.
class Passagem {
public:
    // copiar_ is built from the table layout found when the pass starts, so a column added to both
    // tables is carried without changing this code.
    explicit Passagem(db::Connection& c)
        : livro_(c, "SELECT Auricular FROM Livros WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?"),
          historico_(c, "SELECT COALESCE(Auricular, '') FROM LivrosHST WHERE Proprietario = ? AND Exploracao = ?"
                        " AND Linha = ?"),
          apagarHistorico_(c, "DELETE FROM LivrosHST WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?"),
          copiar_(c, sqlCopiar(camposComuns(c))),
          apagar_(c, "DELETE FROM Livros WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?")
    {
    }

    void passar(qint32 proprietario, const QString& exploracao, qint32 linha)
    {
        const QVariantList chave{proprietario, exploracao, linha};
        try {
            // A line no longer in the book is skipped silently, so repeating a pass over the same
            // list does nothing for lines already moved.
            const std::optional<QString> auricular = ler(livro_, chave);
            if (!auricular)
                return;
            // COALESCE makes a history row with no ear tag read as an empty string, so it still
            // counts as present; it is replaced only when the book's tag also reads empty.
            if (const std::optional<QString> noHistorico = ler(historico_, chave)) {
                // Only the same animal's earlier pass is replaced: another's
                // line would be lost.
                if (noHistorico->compare(*auricular, Qt::CaseInsensitive) != 0)
                    throw falha("A linha " + QString::number(linha)
                                + " já existe no Histórico deste Livro com o animal '" + *noHistorico + "'.");
                // The old history row is deleted before the copy, so the line ends with a single
                // history row for its key.
                executar(apagarHistorico_, chave);
            }
            // The copy runs before the delete; the reverse order would lose the line's data.
            executar(copiar_, chave);
            executar(apagar_, chave);
        } catch (const db::Error& e) {
            // Database errors from any step become the same failure type as the refusal above, so
            // callers catch one type.
            throw falha("Ocorreu o Erro: " + QString::number(e.number()) + CrLf + e.description());
        }
    }

private:
    static std::optional<QString> ler(db::Statement& s, const QVariantList& chave)
    {
        // Each call binds, steps once and resets, leaving the statement ready for the next line;
        // only the first row found is read.
        s.bindAll(chave);
        std::optional<QString> r;
        if (s.step())
            r = s.value(0).toString();
        s.reset();
        return r;
    }
    // Same bind, step and reset cycle as ler, for statements that return no rows.
    static void executar(db::Statement& s, const QVariantList& chave)
    {
        s.bindAll(chave);
        s.step();
        s.reset();
    }

    db::Statement livro_;
    db::Statement historico_;
    db::Statement apagarHistorico_;
    db::Statement copiar_;
    db::Statement apagar_;
};

}  // namespace

std::vector<LinhaLivro> SeleccionarLinhas(qint32 proprietario, const QString& exploracao, const QDate& ate)
{
    // Only lines with an exit date are taken, and date() on both sides compares by day, so an exit
    // on the ate day is included whatever its time part.
    db::Statement s(Arranque::DBase().connection(),
                    "SELECT Linha, Auricular, DtNascimento, Sexo, AuricularMae, SaiDataSaida, MorteData,"
                    " Desaparecido, MortoExploracao, SaiMatadouro, SaiExploracao, SaiDocumento, SaiDocumentoTipo"
                    " FROM Livros WHERE Proprietario = ? AND Exploracao = ? AND SaiDataSaida IS NOT NULL"
                    " AND date(SaiDataSaida) <= date(?) ORDER BY Linha");
    s.bindAll({proprietario, exploracao, ate});
    std::vector<LinhaLivro> linhas;
    while (s.step()) {
        // The struct is filled by position: the SELECT's column order must match LinhaLivro's
        // field order.
        linhas.push_back({s.value(0).toInt(), s.value(1).toString(), s.value(2).toDate(), s.value(3).toString(),
                          s.value(4).toString(), s.value(5).toDate(), s.value(6).toDate(), s.value(7).toInt(),
                          s.value(8).toInt(), s.value(9).toString(), s.value(10).toString(), s.value(11).toString(),
                          s.value(12).toInt()});
    }
    return linhas;
}

bool PassarLinhaHistorico(qint32 proprietario, const QString& exploracao, qint32 linha)
{
    try {
        // Errors raised while preparing the statements, before passar's own catch is reached, are
        // converted here; the result is true whenever nothing throws.
        Passagem(posting::ligacao()).passar(proprietario, exploracao, linha);
    } catch (const db::Error& e) {
        throw falha("Ocorreu o Erro: " + QString::number(e.number()) + CrLf + e.description());
    }
    return true;
}

bool PassarHistorico(qint32 proprietario, const QString& exploracao, const QList<qint32>& linhas,
                     const std::function<void(int)>& progresso)
{
    try {
        try {
            // The transaction opens before the statements are prepared, and it is destroyed
            // uncommitted when anything below throws.
            db::Transaction t(posting::ligacao());
            Passagem passagem(posting::ligacao());
            int feitas = 0;
            for (const qint32 linha : linhas) {
                passagem.passar(proprietario, exploracao, linha);
                // progresso receives the running count, for example 1, 2, 3 for three lines, and
                // is skipped when it is empty.
                if (progresso)
                    progresso(++feitas);
            }
            t.commit();
            return true;
        } catch (const db::Error& e) {
            // The write lock not obtained, or the commit refused.
            throw falha("Ocorreu o Erro: " + QString::number(e.number()) + CrLf + e.description());
        }
    } catch (const posting::Falha& f) {
        // Rolled back by now: the lock is free while it shows.
        f.mostrar();
        return false;
    }
}

}  // namespace PassagemHistorico
