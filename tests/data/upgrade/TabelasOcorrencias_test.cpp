/*
 * Tests three upgrade steps. The first adds an occurrence code table. The second adds an
 * animal-occurrence table filled from the lines of the Guias255 declarations. The third adds a
 * fourth occurrence type. The fixture builds the two declaration tables as the guide steps leave
 * them and inserts headers and lines through bound-parameter helpers. runAll runs the steps in
 * their start order through the WorkFile, while single tests call each step directly. Together
 * they pin the layouts, the fill rules, reruns, the locale-dependent remark and the message shown
 * when a step fails.
 */
#include "data/upgrade/TabelasOcorrencias.h"

#include "core/DateText.h"
#include "data/schema/TableBuilders.h"
#include "data/upgrade/TableLayout.h"
#include "platform/db/Schema.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/WorkFile.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

namespace {

using namespace mod_VerEstruturas;

// Each test gets its own WorkFile w. Every helper writes to w.DBase through w.exec with bound
// values, so tags and exploitation names with apostrophes go in unchanged.
class TabelasOcorrenciasTest : public ::testing::Test {
protected:
    // The declaration tables as the guide steps leave them: the movement type
    // on the lines, one occurrence date and code per line.
    void declarationTables()
    {
        using namespace schema;
        // Header table keyed by Numero. Each declaration carries the issue date, owner and
        // exploitation that the occurrence rows copy.
        db::createTable(w.DBase, table("Guias255",
                                       {text("Numero", 7), date("DtEmissao"),
                                        longInt("Proprietario"), text("Exploracao", 10)},
                                       {primaryKey({"Numero"})}));
        // Lines are keyed by number, movement type and line, so one Numero and Linha may appear
        // once under each movement type.
        db::createTable(w.DBase,
                        table("Guias255L",
                              {text("Numero", 7), integer("Linha"), text("Auricular", 16),
                               integer("TipoMovimento"), date("DtOcorrencia"),
                               integer("Ocorrencia")},
                              {primaryKey({"Numero", "TipoMovimento", "Linha"})}));
    }

    void declaration(const QString& numero, const QVariant& emissao, const QString& exploracao)
    {
        // The owner is always 5, which is why every expected occurrence row shows 5 in the
        // Proprietario column.
        w.exec("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao) "
               "VALUES (?, ?, 5, ?)",
               {numero, emissao, exploracao});
    }

    // The tag, date and code are QVariant, so a test can pass QVariant() to store a null where a
    // line lacks one.
    void line(const QString& numero, int linha, const QVariant& auricular, int tipo,
              const QVariant& data, const QVariant& ocorrencia)
    {
        w.exec("INSERT INTO Guias255L (Numero, Linha, Auricular, TipoMovimento, DtOcorrencia, "
               "Ocorrencia) VALUES (?, ?, ?, ?, ?, ?)",
               {numero, linha, auricular, tipo, data, ocorrencia});
    }

    QStringList occurrences()
    {
        // The column order matches the expected strings: tag, date, code, owner, exploitation,
        // guide number, guide date, remark. Ordering by Auricular gives a stable order to compare.
        return w.rows("SELECT Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao, "
                      "NumGuia, DtGuia, Obs FROM AnimaisOcorrencias ORDER BY Auricular");
    }

    void runAll()
    {
        // The steps run in this order, as at a start. The rerun test counts on the last one
        // seeking TbOcorrencias for type 4.
        w.runSteps({AdicionarTabelaTbOcorrencias,
                    CriarAnimaisOcorrencias,
                    AdicionarOcorrenciaMorteExploracao});
    }

    // Builds the expected remark date with DateText::shortDate, so the expectation follows the
    // current default locale like the remark it is compared with.
    static QString shortDate(int y, int m, int d)
    {
        return DateText::shortDate(QDate(y, m, d));
    }

    WorkFile w;
};

TEST_F(TabelasOcorrenciasTest, CreatesBothTablesAsLaidOutWithTheFourTypes)
{
    // The declaration tables come first because the fill step reads Guias255 and Guias255L.
    declarationTables();
    runAll();
    EXPECT_EQ(w.layout("TbOcorrencias").toStdString(),
              "Table TbOcorrencias\n"
              "  Field Codigo Integer 2\n"
              "  Field Designacao Text 50 AllowZeroLength\n"
              "  Field Obs Text 255 AllowZeroLength\n"
              "  Index PrimaryKey (Codigo) Primary Unique\n");
    EXPECT_EQ(w.layout("AnimaisOcorrencias").toStdString(),
              "Table AnimaisOcorrencias\n"
              "  Field Auricular Text 16 AllowZeroLength\n"
              "  Field DtOcorrencia Date 8\n"
              "  Field Ocorrencia Long 4\n"
              "  Field Proprietario Long 4\n"
              "  Field Exploracao Text 10 AllowZeroLength\n"
              "  Field NumGuia Text 10 AllowZeroLength\n"
              "  Field DtGuia Date 8\n"
              "  Field Obs Text 255 AllowZeroLength\n"
              "  Index PrimaryKey (Auricular, DtOcorrencia, Ocorrencia) Primary Unique\n"
              "  Index iAuricular (Auricular)\n"
              "  Index iOcorrencia (Ocorrencia)\n"
              "  Index iDtOcorrencia (DtOcorrencia)\n");
    // Types 1 to 3 come from the code-table step and type 4 from the last step, as the empty-table
    // and deletion tests below show.
    EXPECT_EQ(w.rows("SELECT * FROM TbOcorrencias ORDER BY Codigo"),
              (QStringList{"1|Queda de Brinco|Queda de brincos, ao abrigo de uma Guia Mod.255",
                           "2|Reidentificação|Animal sujeito a reidentificação (rebrincagem).",
                           "3|Desaparecimento|Animal desaparecido, ao abrigo de uma Guia Mod.255",
                           "4|Morte na Exploração|Animal morto na exploração, referido numa "
                           "Guia Mod.376-B"}));
    // No declarations were inserted, so the filled table has no rows.
    EXPECT_TRUE(occurrences().isEmpty());
}

TEST_F(TabelasOcorrenciasTest, SecondRunChangesNothingAndReadsOnlyTheCodeTable)
{
    declarationTables();
    declaration("0000001", "2004-03-05", "EXP1");
    line("0000001", 1, "PT1", 1, "2004-03-01", 3);
    runAll();
    const QString before = w.snapshot();
    // The line goes in after the first fill. Since AnimaisOcorrencias already exists, the rerun
    // must not pick it up, and the unchanged AnimaisOcorrencias part of the snapshot shows it did
    // not.
    line("0000001", 2, "PT2", 1, "2004-03-01", 3);  // too late: filled once only
    // Only TbOcorrencias may be read during the rerun, so an existing occurrence table means
    // Guias255 and Guias255L are not scanned at all.
    const QStringList read = w.dataTablesReadDuring([&] { runAll(); });
    EXPECT_EQ(read.join(",").toStdString(), "TbOcorrencias");  // the seek for type 4
    // section with index 1 keeps the snapshot text from the first "AnimaisOcorrencias:" onward, so
    // only that part is compared.
    EXPECT_EQ(w.snapshot().section("AnimaisOcorrencias:", 1),
              before.section("AnimaisOcorrencias:", 1));
}

// Which exit lines become occurrences, and what each row carries.
TEST_F(TabelasOcorrenciasTest, ExitLinesBecomeOccurrencesByTheirCode)
{
    declarationTables();
    declaration("0000001", "2004-03-05", "EXP1");
    declaration("0000002", "2004-04-10", "O'Neil");
    line("0000001", 1, "PT01", 0, "2004-03-01", 0);  // birth line
    line("0000001", 2, "PT02", 1, "2004-03-01", 0);  // first ear tag lost
    line("0000001", 3, "PT03", 1, "2004-03-02", 1);  // second ear tag lost
    line("0000001", 4, "PT04", 1, "2004-03-03", QVariant());  // no code
    line("0000001", 5, "PT05", 1, "2004-03-04", 2);  // death: none
    line("0000001", 6, "PT06", 1, "2004-03-04", 3);  // disappearance
    line("0000001", 7, "PT07", 1, "2004-03-04", 9);  // unknown code: none
    line("0000009", 1, "PT08", 1, "2004-03-04", 3);  // no header: none
    line("0000002", 1, "PT'09", 1, "2004-04-01", 1);  // apostrophes
    // Only the first two steps run, so the fill is checked while TbOcorrencias holds just types 1
    // to 3.
    ASSERT_TRUE(AdicionarTabelaTbOcorrencias(w.DBase));
    ASSERT_TRUE(CriarAnimaisOcorrencias(w.DBase));

    // The remark joins the guide number with the header's issue date, not the line's own date.
    const QString obs1 = "Guia Nº 0000001 de " + shortDate(2004, 3, 5);
    const QString obs2 = "Guia Nº 0000002 de " + shortDate(2004, 4, 10);
    // Codes 0, null and 1 all become occurrence 1, and code 3 stays 3. Codes 2 and 9, the type-0
    // line and the line without a header give no row. The apostrophe sorts before digits, so PT'09
    // comes first.
    EXPECT_EQ(occurrences(),
              (QStringList{"PT'09|2004-04-01|1|5|O'Neil|0000002|2004-04-10|" + obs2,
                           "PT02|2004-03-01|1|5|EXP1|0000001|2004-03-05|" + obs1,
                           "PT03|2004-03-02|1|5|EXP1|0000001|2004-03-05|" + obs1,
                           "PT04|2004-03-03|1|5|EXP1|0000001|2004-03-05|" + obs1,
                           "PT06|2004-03-04|3|5|EXP1|0000001|2004-03-05|" + obs1}));
}

// Older declarations hold lines the key cannot take as they stand; they must
// not make every start fail.
TEST_F(TabelasOcorrenciasTest, LineWithoutDateTakesTheIssueDateAndDuplicatesCountOnce)
{
    declarationTables();
    declaration("0000001", "2004-03-05", "EXP1");
    declaration("0000002", "2004-03-20", "EXP2");
    line("0000001", 1, "PT1", 1, QVariant(), 0);      // loss without a date
    line("0000001", 2, "PT2", 1, "2004-03-01", 0);
    line("0000002", 1, "pt2", 1, "2004-03-01", 1);    // same tag, date and new code
    line("0000002", 2, "PT2", 1, "2004-03-01", 3);    // another code: kept
    ASSERT_TRUE(AdicionarTabelaTbOcorrencias(w.DBase));
    ASSERT_TRUE(CriarAnimaisOcorrencias(w.DBase));
    // pt2 and PT2 share a date and both map to code 1, so they collide on the key without regard
    // to case. One row remains, the one from guide 0000001, while code 3 makes a separate key. PT1
    // without a date takes its guide's issue date, 2004-03-05.
    EXPECT_EQ(w.rows("SELECT Auricular, DtOcorrencia, Ocorrencia, NumGuia FROM AnimaisOcorrencias "
                     "ORDER BY Auricular, Ocorrencia"),
              (QStringList{"PT1|2004-03-05|1|0000001", "PT2|2004-03-01|1|0000001",
                           "PT2|2004-03-01|3|0000002"}));
}

// The remark carries the issue date as the workstation writes short dates,
// the year in four digits.
TEST_F(TabelasOcorrenciasTest, RemarkFollowsTheShortDateOfTheLocale)
{
    // setDefault changes the process-wide default locale, so the starting one is kept here and
    // restored after the loop.
    const QLocale saved;
    declarationTables();
    declaration("0000001", "2004-03-05", "EXP1");
    line("0000001", 1, "PT1", 1, "2004-03-01", 0);
    // Numbers with and without leading zeros, years first or last,
    // separators of several kinds.
    for (const QLocale& locale : {QLocale(QLocale::Portuguese, QLocale::Portugal),
                                  QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany),
                                  QLocale::c(), QLocale(QLocale::Chinese, QLocale::China)}) {
        QLocale::setDefault(locale);
        SCOPED_TRACE(locale.name().toStdString());
        // The table from the previous locale is dropped first, because the step leaves an existing
        // table alone and would not write a new remark.
        if (w.exists("AnimaisOcorrencias"))
            db::dropTable(w.DBase, "AnimaisOcorrencias");
        ASSERT_TRUE(CriarAnimaisOcorrencias(w.DBase));
        EXPECT_EQ(w.rows("SELECT Obs FROM AnimaisOcorrencias"),
                  QStringList{"Guia Nº 0000001 de " + DateText::shortDate(QDate(2004, 3, 5))});
        // Only the Portuguese case pins the exact text: day and month with leading zeros, then a
        // four-digit year, as in 05/03/2004.
        if (locale.language() == QLocale::Portuguese)
            EXPECT_EQ(DateText::shortDate(QDate(2004, 3, 5)), u"05/03/2004");
    }
    QLocale::setDefault(saved);
}

TEST_F(TabelasOcorrenciasTest, FileWithoutDeclarationsGetsAnEmptyTable)
{
    declarationTables();
    runAll();
    EXPECT_TRUE(occurrences().isEmpty());
}

TEST_F(TabelasOcorrenciasTest, ExistingOccurrenceTableIsLeftUntouched)
{
    declarationTables();
    // A lower-case name with a single field counts as the same table. The step neither checks its
    // layout nor fills it, and the snapshot stays identical.
    w.exec("CREATE TABLE animaisocorrencias (Auricular TEXT)");
    declaration("0000001", "2004-03-05", "EXP1");
    line("0000001", 1, "PT1", 1, "2004-03-01", 3);
    const QString before = w.snapshot();
    EXPECT_TRUE(CriarAnimaisOcorrencias(w.DBase));
    EXPECT_EQ(w.snapshot(), before);
}

// The gating step: any failure is reported, leaves no table, and the step
// runs again at the next start.
TEST_F(TabelasOcorrenciasTest, FailedFillIsReportedAndLeavesNoTable)
{
    declarationTables();
    declaration("0000001", "2004-03-05", "EXP1");
    // A null tag cannot go into the primary key of AnimaisOcorrencias, so the fill fails partway
    // through.
    line("0000001", 1, QVariant(), 1, "2004-03-01", 3);  // no ear tag: refused by the key
    const QString before = w.snapshot();
    {
        // The message holds an opening label, then the error text, then the fixed fragment checked
        // here with its title and icon. Only the opening is compared separately, since the error
        // text varies.
        ScriptedMessages messages;
        messages.expect("\r\n... ao criar a tabela de Ocorrências em Animais.\r\n\r\nDescrição: ")
            .withTitle("Criação de Tabelas")
            .withIcon(msg::Exclamation);
        EXPECT_FALSE(CriarAnimaisOcorrencias(w.DBase));
        EXPECT_TRUE(messages.shown().value(0).text.startsWith("Ocorreu o Erro: "));
    }
    // An identical snapshot shows no partly built table is left behind.
    EXPECT_EQ(w.snapshot(), before);

    // With the refused line gone, the same step succeeds, so a failure does not stop the step from
    // running again.
    w.exec("DELETE FROM Guias255L");
    EXPECT_TRUE(CriarAnimaisOcorrencias(w.DBase));
    EXPECT_TRUE(w.exists("AnimaisOcorrencias"));
}

TEST_F(TabelasOcorrenciasTest, DeclarationTableLackingAFieldFailsTheStep)
{
    // Declaration tables holding only Numero make the fill fail. The step reports it and creates
    // no occurrence table.
    w.exec("CREATE TABLE Guias255 (Numero TEXT)");
    w.exec("CREATE TABLE Guias255L (Numero TEXT)");
    ScriptedMessages messages;
    messages.expect("ao criar a tabela de Ocorrências em Animais.");
    EXPECT_FALSE(CriarAnimaisOcorrencias(w.DBase));
    EXPECT_FALSE(w.exists("AnimaisOcorrencias"));
}

TEST_F(TabelasOcorrenciasTest, EmptyCodeTableStaysEmptyButGetsTypeFour)
{
    // A code table that already exists, in lower case and empty, is left as it is by the table
    // step, without the first three types.
    w.exec("CREATE TABLE tbocorrencias (Codigo INTEGER PRIMARY KEY, Designacao TEXT, Obs TEXT)");
    EXPECT_TRUE(AdicionarTabelaTbOcorrencias(w.DBase));
    EXPECT_TRUE(w.rows("SELECT Codigo FROM TbOcorrencias").isEmpty());
    EXPECT_TRUE(AdicionarOcorrenciaMorteExploracao(w.DBase));
    EXPECT_EQ(w.rows("SELECT Codigo FROM TbOcorrencias"), QStringList{"4"});
}

TEST_F(TabelasOcorrenciasTest, DeletedTypeFourComesBackButNotTheFirstThree)
{
    declarationTables();
    runAll();
    // After codes 1 and 4 are deleted, the rerun brings back 4 because its step looks for the code
    // itself. Code 1 stays gone since the table step only acts on a missing table.
    w.exec("DELETE FROM TbOcorrencias WHERE Codigo IN (1, 4)");
    runAll();
    EXPECT_EQ(w.rows("SELECT Codigo FROM TbOcorrencias ORDER BY Codigo"),
              (QStringList{"2", "3", "4"}));
}

TEST_F(TabelasOcorrenciasTest, TypeFourFailureIsReported)
{
    // The work file has no tables here, so checking for type 4 fails and the step shows its own
    // message under the title "E R R O".
    ScriptedMessages messages;
    messages
        .expect("ao verificar a existência da Ocorrência \"Morte na Exploração (4)\".\r\n\r\n")
        .withTitle("E R R O")
        .withIcon(msg::Exclamation);
    EXPECT_FALSE(AdicionarOcorrenciaMorteExploracao(w.DBase));
    EXPECT_TRUE(messages.shown().value(0).text.startsWith("Ocorreu o erro "));
}

}  // namespace
