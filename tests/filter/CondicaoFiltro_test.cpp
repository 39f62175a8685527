// The conditions the dialog builds, each run on the program's own tables:
// the text as expected, exactly the expected rows, and no typed apostrophe,
// wildcard or code that widens or breaks the query.
#include "filter/CondicaoFiltro.h"

#include "data/schema/Mod_CriarTabelas.h"
#include "tests/filter/host/TabelasCampos.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

using namespace Crivex1;

namespace {

// The locale under which "2,5" reads as two and a half.
const QLocale pt(QLocale::Portuguese, QLocale::Portugal);

// The owner card's fields, with a few more kinds of row.
FilterFields camposDonos()
{
    // The appended fields become indices 4, 5 and 6, after the owner fields the cases use as 0
    // Numero, 1 Contribuinte, 2 Nome and 3 BI; index 7 is out of range.
    FilterFields campos = camposProprietarios();
    campos.append({{"Nome (outro tipo)", "Nome", "X", {}},
                   {"Número (lista)", "Numero", "n", {"1|Um", "2|Dois", "x'|Mau", "|Sem código"}},
                   {"Nome (lista)", "Nome", "S", {"Silva|Família Silva", "O'Neil|Família O'Neil", "Sil*|Com asterisco"}}});
    return campos;
}

// An included text row; data and lista start from it and change the kind.
FilterRow texto(int field, const char* op, const QString& text)
{
    FilterRow row;
    row.included = true;
    row.field = field;
    row.op = op;
    row.kind = RowKind::Text;
    row.text = text;
    return row;
}

FilterRow data(int field, const char* op, QDate date)
{
    FilterRow row = texto(field, op, QString());
    row.kind = RowKind::Date;
    row.date = date;
    return row;
}

FilterRow lista(int field, const char* op, int entry)
{
    FilterRow row = texto(field, op, QString());
    row.kind = RowKind::List;
    row.entry = entry;
    return row;
}

// Takes a copy and clears included, so the row is skipped when the condition is built.
FilterRow excluida(FilterRow row)
{
    row.included = false;
    return row;
}

struct Caso {
    const char* nome;
    bool guias;  // on Guias253, else on Proprietarios
    QList<FilterRow> linhas;
    modJuncao juncao;
    QLocale locale;
    QString condicao;
    QStringList chaves;  // the rows found, by key
};

class CondicaoFiltroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both tables go into the work file's database, so each condition runs on the real schema.
        ASSERT_TRUE(Mod_CriarTabelas::CriarTabelaProprietarios(w.DBase));
        ASSERT_TRUE(Mod_CriarTabelas::CriarTabelaGuias253(w.DBase));
        // Names with %, _, an apostrophe, a backslash and upper case, so any wildcard or quote
        // that leaks through finds extra rows.
        const QList<QVariantList> donos{{1, "500", "Silva"},  {2, "501", "O'Neil"},  {3, "502", "Sil%va"},
                                        {4, "503", "Sil_va"}, {5, "504", "SILVANA"}, {6, "505", "Santos"},
                                        {7, "5\\06", "Back\\slash"}};
        for (const QVariantList& dono : donos)
            w.exec("INSERT INTO Proprietarios (Numero, Contribuinte, Nome) VALUES (?, ?, ?)", dono);
        // Each row gives number, country, origin owner, origin holding, exit date and certificate.
        const QList<QVariantList> guias{{"G1", 0, 7, "AB1", "2003-02-28", "C'1"},
                                        {"G2", 1, 7, "AX2", "2003-03-01", "C2"},
                                        {"G3", 1, 3, "BA3", "2003-03-02", "C3"},
                                        {"G4", 1, 3, "a_4", "2004-01-01", "C4"},
                                        {"G5", 2, 7, "A%5", "2003-05-05", "C5"}};
        for (const QVariantList& guia : guias)
            w.exec("INSERT INTO Guias253 (Numero, Pais, OrigemProp, OrigemExp, DtSaida, Certificado) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   guia);
    }

    QStringList encontradas(bool guias, const QString& condicao)
    {
        // The condition is pasted in as it came, so its text alone decides which rows are found.
        const QString sql = guias ? "SELECT Numero FROM Guias253 WHERE " + condicao + " ORDER BY Numero"
                                  : "SELECT Numero FROM Proprietarios WHERE " + condicao + " ORDER BY Numero";
        return w.rows(sql);
    }

    WorkFile w;
};

// Each case is checked twice: once on the exact text of the condition and once on the keys it
// finds.
TEST_F(CondicaoFiltroTest, EachConditionFindsExactlyItsRows)
{
    const QLocale c = QLocale::c();
    // The expected keys for a case that finds every owner.
    const QStringList todos{"1", "2", "3", "4", "5", "6", "7"};
    // Typed % and _ are escaped, so they match only themselves under Like; for example, "Sil%va"
    // finds key 3 only, not Silva. Apostrophes are doubled, and a number keeps only its leading
    // numeric part. In "rows left out", a missing field or operator, an excluded row, an unknown
    // operator and a missing list entry each drop their row.
    const Caso casos[] = {
        // Text, "=" and "Like"
        {"apostrophe", false, {texto(2, "=", "O'Neil")}, fltJuncao_E, c, "Nome = 'O''Neil'", {"2"}},
        {"blanks trimmed", false, {texto(2, "=", "  Silva  ")}, fltJuncao_E, c, "Nome = 'Silva'", {"1"}},
        {"typed % with =", false, {texto(2, "=", "Sil%va")}, fltJuncao_E, c, "Nome = 'Sil%va'", {"3"}},
        {"Like *", false, {texto(2, "Like", "Sil*")}, fltJuncao_E, c, "Nome Like 'Sil%' ESCAPE '\\'",
         {"1", "3", "4", "5"}},
        {"Like ?", false, {texto(2, "Like", "Sil?va")}, fltJuncao_E, c, "Nome Like 'Sil_va' ESCAPE '\\'", {"3", "4"}},
        {"Like apostrophe", false, {texto(2, "Like", "O'N*")}, fltJuncao_E, c, "Nome Like 'O''N%' ESCAPE '\\'",
         {"2"}},
        {"Like typed %", false, {texto(2, "Like", "Sil%va")}, fltJuncao_E, c, "Nome Like 'Sil\\%va' ESCAPE '\\'",
         {"3"}},
        {"Like typed _", false, {texto(2, "Like", "Sil_va")}, fltJuncao_E, c, "Nome Like 'Sil\\_va' ESCAPE '\\'",
         {"4"}},
        {"Like typed \\", false, {texto(1, "Like", "5\\*")}, fltJuncao_E, c,
         "Contribuinte Like '5\\\\%' ESCAPE '\\'", {"7"}},
        {"quote breaking out", false, {texto(2, "=", "x' or '1'='1")}, fltJuncao_E, c,
         "Nome = 'x'' or ''1''=''1'", {}},
        {"Like breaking out", false, {texto(2, "Like", "x' or 1=1 --")}, fltJuncao_E, c,
         "Nome Like 'x'' or 1=1 --' ESCAPE '\\'", {}},
        {"empty text", false, {texto(3, "=", "")}, fltJuncao_E, c, "BI = ''", {}},
        // Numbers
        {"trailing letters", false, {texto(0, "=", "2abc")}, fltJuncao_E, c, "Numero = 2", {"2"}},
        {"empty number", false, {texto(0, "=", "")}, fltJuncao_E, c, "Numero = 0", {}},
        {"SQL after a number", false, {texto(0, "=", "1 or 1=1")}, fltJuncao_E, c, "Numero = 1", {"1"}},
        {"2,5 under pt_PT", false, {texto(0, ">", "2,5")}, fltJuncao_E, pt, "Numero > 2.5", {"3", "4", "5", "6", "7"}},
        {"2.5 under pt_PT", false, {texto(0, "<=", "2.5")}, fltJuncao_E, pt, "Numero <= 2.5", {"1", "2"}},
        {"too large", false, {texto(0, "<", "1e999")}, fltJuncao_E, c, "Numero < 9e999", todos},
        {"negative", false, {texto(0, ">", "-3")}, fltJuncao_E, c, "Numero > -3", todos},
        // Lists
        {"list on a number", true, {lista(1, "=", 1)}, fltJuncao_E, c, "Guias253.Pais = 1", {"G2", "G3", "G4"}},
        {"list code that is no number", false, {lista(5, "=", 2)}, fltJuncao_E, c, "Numero = 0", {}},
        {"list code after a leading bar", false, {lista(5, "=", 3)}, fltJuncao_E, c, "Numero = 0", {}},
        {"list on text", false, {lista(6, "=", 1)}, fltJuncao_E, c, "Nome = 'O''Neil'", {"2"}},
        {"list code with Like", false, {lista(6, "Like", 2)}, fltJuncao_E, c, "Nome Like 'Sil%' ESCAPE '\\'",
         {"1", "3", "4", "5"}},
        // Dates
        {"date >=", true, {data(5, ">=", QDate(2003, 3, 1))}, fltJuncao_E, c, "Guias253.DtSaida >= '2003-03-01'",
         {"G2", "G3", "G4", "G5"}},
        {"date =", true, {data(5, "=", QDate(2003, 3, 1))}, fltJuncao_E, c, "Guias253.DtSaida = '2003-03-01'",
         {"G2"}},
        // Another type reads as text
        {"other type", false, {texto(4, ">=", "S")}, fltJuncao_E, c, "Nome >= 'S'", {"1", "3", "4", "5", "6"}},
        {"other type Like", false, {texto(4, "Like", "s*")}, fltJuncao_E, c, "Nome Like 's%' ESCAPE '\\'",
         {"1", "3", "4", "5", "6"}},
        // Joins
        {"e", false, {texto(2, "Like", "Sil*"), texto(0, ">", "3")}, fltJuncao_E, c,
         "Nome Like 'Sil%' ESCAPE '\\' and Numero > 3", {"4", "5"}},
        {"ou", false, {texto(2, "=", "Santos"), texto(0, "=", "1"), texto(0, "=", "7")}, fltJuncao_OU, c,
         "Nome = 'Santos' or Numero = 1 or Numero = 7", {"1", "6", "7"}},
        {"rows left out", false,
         {texto(0, "=", "1"), excluida(texto(0, "=", "2")), texto(-1, "=", "3"), texto(0, "", "4"),
          texto(0, "= 4 or 1=1 --", "4"), lista(5, "=", -1)},
         fltJuncao_OU, c, "Numero = 1", {"1"}},
        // The owner card's search and the entries of the guide consultation
        {"owner search", false, {texto(2, "Like", "Sil*")}, fltJuncao_E, c, "Nome Like 'Sil%' ESCAPE '\\'",
         {"1", "3", "4", "5"}},
        {"entry guides", true,
         {data(5, ">=", QDate(2003, 3, 1)), lista(1, "=", 1), texto(4, "Like", "A*")},
         fltJuncao_E, c,
         "Guias253.DtSaida >= '2003-03-01' and Guias253.Pais = 1 and Guias253.OrigemExp Like 'A%' ESCAPE '\\'",
         {"G2", "G4"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The guide cases use camposGuias, whose columns come qualified with the table name.
        const FilterFields campos = caso.guias ? camposGuias() : camposDonos();
        // The locale decides how a typed number reads; "2,5" under pt_PT becomes 2.5 in the SQL.
        const QString condicao = CondicaoFiltro(campos, caso.linhas, caso.juncao, caso.locale);
        EXPECT_EQ(condicao, caso.condicao);
        EXPECT_EQ(encontradas(caso.guias, condicao), caso.chaves);
    }
}

TEST(CondicaoFiltro, WhatKeepsARowOut)
{
    const FilterFields campos = camposDonos();
    // A field and an operator are enough; empty text does not keep a row out.
    EXPECT_EQ(missingInRow(campos, texto(0, "=", "")), Missing::Nothing);
    // Field -1 or 7 is out of range, and an empty operator or "<>" is not accepted.
    EXPECT_EQ(missingInRow(campos, texto(-1, "=", "")), Missing::FieldOrOperator);
    EXPECT_EQ(missingInRow(campos, texto(7, "=", "")), Missing::FieldOrOperator);
    EXPECT_EQ(missingInRow(campos, texto(0, "", "")), Missing::FieldOrOperator);
    EXPECT_EQ(missingInRow(campos, texto(0, "<>", "")), Missing::FieldOrOperator);
    // Entries -1 and 4 fall outside the four list entries; entry 3 is valid even though its code
    // is empty.
    EXPECT_EQ(missingInRow(campos, lista(5, "=", -1)), Missing::ListEntry);
    EXPECT_EQ(missingInRow(campos, lista(5, "=", 4)), Missing::ListEntry);
    EXPECT_EQ(missingInRow(campos, lista(5, "=", 3)), Missing::Nothing);
    // With no rows the condition is empty.
    EXPECT_EQ(CondicaoFiltro(campos, {}, fltJuncao_E), "");
}

TEST(CondicaoFiltro, NumberBoxesReadAndShowTheLocalesSeparator)
{
    // pt_PT takes either separator and ignores group spaces. C stops at a comma, so "2,5" reads 2.
    // Trailing letters are dropped, and values show without grouping in the locale's separator.
    const struct {
        QLocale locale;
        const char* typed;
        double value;
        const char* shown;
    } casos[] = {
        {pt, "2,5", 2.5, "2,5"},          {pt, "2.5", 2.5, "2,5"},      {pt, " 1 234,5", 1234.5, "1234,5"},
        {pt, "abc", 0, "0"},              {QLocale::c(), "2,5", 2, "2"}, {QLocale::c(), "12abc", 12, "12"},
        {QLocale::c(), "-0.125", -0.125, "-0.125"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.typed);
        EXPECT_EQ(readNumberBox(caso.typed, caso.locale), caso.value);
        EXPECT_EQ(numberBoxText(caso.value, caso.locale), caso.shown);
    }
}

}  // namespace
