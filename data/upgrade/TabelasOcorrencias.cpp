/*
 * Creates the occurrence type table `TbOcorrencias` seeded with types 1 to 3, later adds type 4,
 * and creates `AnimaisOcorrencias`, filling it in the same step from the exit lines of the Mod.255
 * declarations (`Guias255L` joined to `Guias255`). The fill is one INSERT ... SELECT whose `Obs`
 * text formats the declaration date in SQL after the workstation's short date format.
 * `dataCurtaSql` splits that format into runs of letters and literal text, and `parteDataSql`
 * turns each letter run into substring expressions over the ISO date. Every literal or month name
 * is appended to the bound values in the same order its `?` appears in the text.
 */
#include "data/upgrade/TabelasOcorrencias.h"

#include "core/DateText.h"
#include "data/schema/TableBuilders.h"
#include "data/upgrade/FieldAdditions.h"
#include "data/upgrade/TableLayout.h"
#include "data/upgrade/UpgradeStep.h"
#include "platform/msg/MsgBox.h"

#include <QLocale>

#include <algorithm>
#include <functional>

namespace mod_VerEstruturas {

namespace {

using namespace schema;
using namespace upgrade;

// One row of `TbOcorrencias`; the texts are UTF-8 literals converted on insert.
struct Tipo {
    int codigo;
    const char* designacao;
    const char* obs;
};

constexpr Tipo tiposIniciais[] = {
    {1, "Queda de Brinco", "Queda de brincos, ao abrigo de uma Guia Mod.255"},
    {2, "Reidentificação", "Animal sujeito a reidentificação (rebrincagem)."},
    {3, "Desaparecimento", "Animal desaparecido, ao abrigo de uma Guia Mod.255"},
};

// Kept out of `tiposIniciais`: type 4 comes from its own step, which inserts it only when code 4
// is absent.
constexpr Tipo morteNaExploracao = {4, "Morte na Exploração",
                                    "Animal morto na exploração, referido numa Guia Mod.376-B"};

db::TableDef tbOcorrencias()
{
    return table("TbOcorrencias", {integer("Codigo"), text("Designacao", 50), text("Obs", 255)},
                 {primaryOnly({"Codigo"})});
}

db::TableDef animaisOcorrencias()
{
    return table("AnimaisOcorrencias",
                 {text("Auricular", 16), date("DtOcorrencia"), longInt("Ocorrencia"),
                  longInt("Proprietario"), text("Exploracao", 10), text("NumGuia", 10),
                  date("DtGuia"), text("Obs", 255)},
                 {primaryOnly({"Auricular", "DtOcorrencia", "Ocorrencia"}),
                  plainIndex("iAuricular", {"Auricular"}),
                  plainIndex("iOcorrencia", {"Ocorrencia"}),
                  plainIndex("iDtOcorrencia", {"DtOcorrencia"})});
}

void inserirTipo(const db::Database& DBase, const Tipo& tipo)
{
    // Values are bound by position, in the order code, designation, observation.
    DBase.connection().execute("INSERT INTO " + DBase.qualify("TbOcorrencias")
                                   + " (Codigo, Designacao, Obs) VALUES (?, ?, ?)",
                               {tipo.codigo, QString::fromUtf8(tipo.designacao),
                                QString::fromUtf8(tipo.obs)});
}

// "CASE <number> WHEN i THEN ? ... END" with the names bound.
QString nomeSql(const QString& numero, int primeiro, int ultimo,
                const std::function<QString(int)>& nome, QVariantList& valores)
{
    // With 1 to 12 this yields twelve WHEN clauses and appends twelve names to `valores` in that
    // order; a number outside the range falls through to NULL, since there is no ELSE.
    QString sql = "CASE " + numero;
    for (int i = primeiro; i <= ultimo; ++i) {
        sql += QString(" WHEN %1 THEN ?").arg(i);
        valores << nome(i);
    }
    return sql + " END";
}

// One run of a pattern letter of the date format (d, M or y, repeated n
// times) as SQL over an ISO date column. Short formats name no week days.
QString parteDataSql(const QString& coluna, QChar letra, qsizetype n, QVariantList& valores)
{
    // In "YYYY-MM-DD" the year is characters 1 to 4, the month 6 to 7 and the day 9 to 10. So y or
    // yy take the last two year digits, and three or more take all four.
    if (letra == u'y')
        return QString(n <= 2 ? "substr(%1, 3, 2)" : "substr(%1, 1, 4)").arg(coluna);
    const QString numero =
        QString(letra == u'd' ? "substr(%1, 9, 2)" : "substr(%1, 6, 2)").arg(coluna);
    // A single d or M casts "07" to 7 to drop the leading zero. dd and MM keep both digits, and
    // ddd or dddd also fall back to the two-digit day because week days are never produced.
    if (n == 1)
        return "CAST(" + numero + " AS INTEGER)";
    if (n == 2 || letra == u'd')
        return numero;
    // MMM takes the default locale's short month name and MMMM its long one. The twelve names go
    // in as bound values, not SQL text.
    const QLocale locale;
    const auto formato = n == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    return nomeSql("CAST(" + numero + " AS INTEGER)", 1, 12,
                   [&](int m) { return locale.monthName(m, formato); }, valores);
}

// SQL that writes an ISO date column ("YYYY-MM-DD") as the workstation
// writes short dates, "" for Null; names and separators go in as bound values.
QString dataCurtaSql(const QString& coluna, QVariantList& valores)
{
    const QString formato = DateText::format();
    QStringList partes;
    QString literal;
    const auto fecharLiteral = [&] {
        if (literal.isEmpty())
            return;
        partes << "?";
        valores << literal;
        literal.clear();
    };
    // Walks the format in runs of one repeated character. For "dd/MM/yyyy" the runs are dd, /, MM,
    // /, yyyy, giving day || ? || month || ? || year with the two "/" bound in order.
    for (qsizetype i = 0; i < formato.size();) {
        const QChar c = formato[i];
        qsizetype n = 1;
        while (i + n < formato.size() && formato[i + n] == c)
            ++n;
        if (c == u'd' || c == u'M' || c == u'y') {
            fecharLiteral();
            // Runs longer than four are capped, so "yyyyy" behaves as "yyyy".
            partes << parteDataSql(coluna, c, std::min<qsizetype>(n, 4), valores);
        } else if (c == u'\'') {
            // Quoted text runs from the quote to the next one, or to the end when none follows.
            // For "d 'de' MMMM" the quoted run binds "de" and n becomes 4, skipping both quotes.
            const qsizetype fim = formato.indexOf(u'\'', i + 1);
            const qsizetype depois = fim < 0 ? formato.size() : fim;
            // Quoted text; two quotes in a row stand for one.
            literal += depois == i + 1 ? QString("'") : formato.mid(i + 1, depois - i - 1);
            n = std::min(depois + 1, formato.size()) - i;
        } else {
            // Other characters join the pending literal, so neighbouring separators and quoted
            // text become one bound value up to the next date part.
            literal += QString(n, c);
        }
        i += n;
    }
    fecharLiteral();
    // The NULL test keeps a missing date as '' instead of letting `||` with NULL blank the whole
    // text.
    return QString("CASE WHEN %1 IS NULL THEN '' ELSE %2 END").arg(coluna, partes.join(" || "));
}

// One row per exit line of a declaration that maps to an occurrence type
// (loss of ear tags 1, disappearance 3). A line without an occurrence date
// takes its declaration's issue date, and of several lines that give the
// same animal, date and type only the first is kept, so that older
// declarations never make the start fail.
void preencherOcorrencias(const db::Database& DBase)
{
    // `dataCurtaSql` fills `valores` while the SQL is built; its placeholders are the only ones in
    // the statement.
    QVariantList valores;
    const QString dtGuia = "date(H.DtEmissao)";
    // Only lines with `TipoMovimento` = 1 are read. An `Ocorrencia` that is NULL, 0 or 1 maps to
    // 1, 3 stays 3, and any other code (2, death) becomes NULL and is dropped. `date()` yields
    // NULL for unreadable input, so a line with neither a readable own date nor a readable issue
    // date is dropped too. Duplicates are matched on ear tag case-insensitively, and the lowest
    // `NumGuia`, then `Linha`, wins.
    const QString sql =
        "INSERT INTO " + DBase.qualify("AnimaisOcorrencias")
        + " (Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao, NumGuia, DtGuia, Obs)"
          " SELECT Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao, NumGuia,"
          " DtGuia, Obs FROM ("
          "  SELECT *, row_number() OVER (PARTITION BY Auricular COLLATE NOCASE, DtOcorrencia,"
          "   Ocorrencia ORDER BY NumGuia, Linha) AS Ordem FROM ("
          "   SELECT L.Auricular AS Auricular,"
          "    coalesce(date(L.DtOcorrencia), " + dtGuia + ") AS DtOcorrencia,"
          "    CASE WHEN coalesce(L.Ocorrencia, 0) IN (0, 1) THEN 1"
          "     WHEN L.Ocorrencia = 3 THEN 3 END AS Ocorrencia,"
          "    H.Proprietario AS Proprietario, H.Exploracao AS Exploracao,"
          "    L.Numero AS NumGuia, L.Linha AS Linha, " + dtGuia + " AS DtGuia,"
          "    'Guia Nº ' || L.Numero || ' de ' || " + dataCurtaSql(dtGuia, valores) + " AS Obs"
          "   FROM " + DBase.qualify("Guias255L") + " AS L INNER JOIN "
        + DBase.qualify("Guias255") + " AS H ON L.Numero = H.Numero"
          "   WHERE L.TipoMovimento = 1)"
          "  WHERE Ocorrencia IS NOT NULL AND DtOcorrencia IS NOT NULL)"
          " WHERE Ordem = 1";
    DBase.connection().execute(sql, valores);
}

}  // namespace

bool AdicionarTabelaTbOcorrencias(const db::Database& DBase)
{
    // Seeds the three types only when the table is created here; an existing table's rows are left
    // as they are. The step returns true whenever no exception leaves it.
    createTableWhenMissing(DBase, tbOcorrencias(), [&] {
        for (const Tipo& tipo : tiposIniciais)
            inserirTipo(DBase, tipo);
    });
    return true;
}

bool CriarAnimaisOcorrencias(const db::Database& DBase)
{
    // A `db::Error` from creating or filling becomes the message box and the result of
    // `reportingFailure`.
    return reportingFailure(
        [&] {
            createTableWhenMissing(DBase, animaisOcorrencias(),
                                   [&] { preencherOcorrencias(DBase); });
        },
        [](const db::Error& e) {
            msg::MsgBox("Ocorreu o Erro: " + QString::number(e.number())
                            + "\r\n... ao criar a tabela de Ocorrências em Animais.\r\n\r\n"
                            + "Descrição: " + e.description(),
                        msg::OKOnly | msg::Exclamation, "Criação de Tabelas");
        });
}

bool AdicionarOcorrenciaMorteExploracao(const db::Database& DBase)
{
    const QString tabela = DBase.qualify("TbOcorrencias");
    // Counting code 4 before inserting keeps a rerun from inserting it again into a table keyed on
    // `Codigo` alone.
    return reportingFailure(
        [&] {
            applyWhenNeeded(
                DBase,
                [&] {
                    return DBase.connection()
                        .scalar("SELECT count(*) FROM " + tabela + " WHERE Codigo = ?",
                                {morteNaExploracao.codigo})
                        .toInt() == 0;
                },
                [&] { inserirTipo(DBase, morteNaExploracao); });
        },
        [](const db::Error& e) {
            msg::MsgBox("Ocorreu o erro " + QString::number(e.number())
                            + " ao verificar a existência da Ocorrência \"Morte na Exploração (4)\"."
                            + "\r\n\r\n" + e.description(),
                        msg::OKOnly | msg::Exclamation, "E R R O");
        });
}

}  // namespace mod_VerEstruturas
