/*
 * Tests the deletion and change-log routines of Mod_Data against a generated database. The
 * routines remove an animal with its per-animal rows, remove occurrences one at a time or by guide
 * number and date, append book-change log entries, and write an animal's last guide. Each test
 * seeds rows with plain SQL through the fixture's PastaGerada, calls one routine, and reads rows
 * back with pasta.linhas or pasta.valor, which join columns with "|" and show NULL as "<null>".
 * ScriptedMessages holds the message box a test expects, declared before the call that raises it.
 */
#include "data/posting/Mod_Data_Eliminacoes.h"

#include "core/DateText.h"
#include "core/ProgramState.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

// gtest builds a new fixture for every test, so each test has its own pasta and its own expected
// messages.
class Eliminacoes : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    // The table name is spliced into the SQL text, so only the fixed table names in these tests
    // are passed here.
    int contar(const QString& tabela, const QString& auricular)
    {
        return pasta.valor("SELECT COUNT(*) FROM " + tabela + " WHERE Auricular = ?", {auricular}).toInt();
    }
    // Inserts one occurrence row. An empty dtGuia is bound as NULL rather than empty text, so
    // deletions by guide date meet a real NULL.
    void ocorrencia(const QString& auricular, const QString& data, int codigo, const QString& guia,
                    const QString& dtGuia)
    {
        pasta.exec("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, NumGuia, DtGuia)"
                   " VALUES (?, ?, ?, ?, ?)",
                   {auricular, data, codigo, guia, dtGuia.isEmpty() ? QVariant() : QVariant(dtGuia)});
    }
};

TEST_F(Eliminacoes, AnAnimalGoesWithItsDailyRowsOnly)
{
    // The quote in "PT'A" makes a deletion that put the ear tag unescaped into SQL text fail or
    // touch the wrong rows.
    for (const char* a : {"PT'A", "PTB"}) {
        pasta.exec("INSERT INTO Animais (Auricular) VALUES (?)", {a});
        pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Auricular, DtCalculo)"
                   " VALUES (1, 'X', ?, '2026-01-01')",
                   {a});
        pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, Auricular, DtLancamento)"
                   " VALUES (1, 'X', 1, ?, '2026-01-01')",
                   {a});
        pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular) VALUES (1, 'X', ?, ?)",
                   {a[2] == 'B' ? 2 : 1, a});
        ocorrencia(a, "2026-01-01", 1, "", "");
    }
    EXPECT_TRUE(EliminarAnimal("PT'A"));
    // Deleting an ear tag that has no rows still reports success.
    EXPECT_TRUE(EliminarAnimal("NINGUEM"));
    for (const char* t : {"Animais", "AnimaisCalculosAutomaticos", "AnimaisLancamentosDiarios"}) {
        EXPECT_EQ(contar(t, "PT'A"), 0) << t;
        EXPECT_EQ(contar(t, "PTB"), 1) << t;
    }
    // The book line and the occurrence of the deleted animal both stay: one row each, 2 in all.
    EXPECT_EQ(contar("Livros", "PT'A") + contar("AnimaisOcorrencias", "PT'A"), 2);
}

TEST_F(Eliminacoes, OccurrencesGoOneByOneOrByTheirGuideAndDate)
{
    ocorrencia("PTA", "2026-01-01", 1, "N1", "2026-01-05");
    ocorrencia("PTB", "2026-01-02", 4, "N1", "2026-01-05");
    ocorrencia("PTC", "2026-01-02", 4, "N1", "2026-02-05");
    // An invalid date matches nothing and returns false, as does the right date with the wrong
    // code on the next call.
    EXPECT_FALSE(EliminarOcorrencia("PTA", 1, QDate()));
    EXPECT_FALSE(EliminarOcorrencia("PTA", 4, QDate(2026, 1, 1)));
    EXPECT_TRUE(EliminarOcorrencia("PTA", 1, QDate(2026, 1, 1)));
    EXPECT_FALSE(EliminarOcorrenciasGuia("N1", QDate()));
    // Removes the PTB row, which has guide N1 dated 2026-01-05. PTC has the same guide number but
    // is dated 2026-02-05, so it stays.
    EXPECT_TRUE(EliminarOcorrenciasGuia("N1", QDate(2026, 1, 5)));
    EXPECT_EQ(pasta.linhas("SELECT Auricular FROM AnimaisOcorrencias"), QStringList{"PTC"});
    // A call that finds nothing left to delete returns false.
    EXPECT_FALSE(EliminarOcorrenciasGuia("N1", QDate(2026, 1, 5)));
}

TEST_F(Eliminacoes, TheChangeLogNumbersAfterTheLogAndItsHistoryAndKeepsValuesAsText)
{
    const QVariant hoje = QDate(2026, 6, 30);
    // A null before-value is logged as empty text, and a QDate after-value is logged as
    // DateText::shortDate writes it.
    ASSERT_TRUE(GravarAlteracaoLivro(1, "X", 3, "SaiDataSaida", hoje, QVariant(), QDate(2026, 2, 1), "Admin", "obs"));
    ASSERT_TRUE(GravarAlteracaoLivro(1, "X", 3, "Peso", hoje, 2.5, 300, "Admin", "obs"));
    EXPECT_EQ(pasta.linhas("SELECT ID, Campo, DtAlteracao, ValorAnt, ValorPos FROM LivrosAlt ORDER BY ID"),
              (QStringList{"1|SaiDataSaida|2026-06-30||" + DateText::shortDate(QDate(2026, 2, 1)),
                           "2|Peso|2026-06-30|2.5|300"}));
    // The log now holds ID 1 and the history holds 7. The next ID is the highest over both plus
    // one, which is 8.
    pasta.exec("DELETE FROM LivrosAlt WHERE ID = 2");
    pasta.exec("INSERT INTO LivrosAltHST (ID) VALUES (7)");
    ASSERT_TRUE(GravarAlteracaoLivro(1, "X", 3, "Sexo", hoje, "M", "F", "Admin", ""));
    EXPECT_EQ(pasta.valor("SELECT MAX(ID) FROM LivrosAlt").toInt(), 8);

    // Alone, it tells its failure; inside a caller's save, the caller does
    // once it has rolled back.
    mensagens.expect("Ocorreu o Erro: 3163\r\n").withTitle("Gravar Alteração no Livro");
    // A 300-character value does not fit the column, so the insert fails.
    EXPECT_FALSE(GravarAlteracaoLivro(1, "X", 3, "Obs", hoje, QString(300, 'a'), "", "Admin", ""));
    mensagens.expect("Ocorreu o Erro: 3163\r\n").withTitle("Gravar Alteração no Livro");
    EXPECT_FALSE(pasta.dentro(
        [&] { return GravarAlteracaoLivro(1, "X", 3, "Obs", hoje, QString(300, 'a'), "", "Admin", ""); }));
    // Neither failed call left a row: only IDs 1 and 8 remain.
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM LivrosAlt").toInt(), 2);
}

// Dates in the log as a Portuguese workstation reads them: the year in four
// digits (Qt's own short format would write "05/12/24"), a time of day
// only when there is one.
TEST_F(Eliminacoes, TheChangeLogWritesDatesWithFourDigitYears)
{
    // QLocale::setDefault is process-wide, so the previous default is kept here and restored after
    // the cases.
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    const QVariant hoje = QDate(2026, 6, 30);
    // Each case is the before and after value given to the log, with the expected
    // "ValorAnt|ValorPos" text.
    const struct {
        QVariant antes;
        QVariant depois;
        const char* esperado;
    } casos[] = {
        {QDate(2024, 12, 1), QDate(2024, 12, 5), "01/12/2024|05/12/2024"},
        {QVariant(), QDateTime(QDate(2024, 12, 5), QTime(0, 0)), "|05/12/2024"},
        {QDateTime(QDate(2003, 3, 1), QTime(14, 30, 5)), QVariant(), "01/03/2003 14:30:05|"},
        // As read back from its column: the stored text of a date.
        {QString("2025-05-10"), QString(""), "10/05/2025|"},
        {QString("2025-05-10 08:15:00"), QString("PT12345678"), "10/05/2025 08:15:00|PT12345678"},
        {QString("2025-5-10"), QString("2025-02-30"), "2025-5-10|2025-02-30"},
    };
    for (const auto& c : casos) {
        // Clearing the log before each case leaves only this case's row for the read below.
        pasta.exec("DELETE FROM LivrosAlt");
        ASSERT_TRUE(GravarAlteracaoLivro(1, "X", 3, "DtNascimento", hoje, c.antes, c.depois, "Admin", ""));
        EXPECT_EQ(pasta.valor("SELECT ValorAnt || '|' || ValorPos FROM LivrosAlt").toString(),
                  QString::fromLatin1(c.esperado));
    }
    QLocale::setDefault(anterior);
}

TEST_F(Eliminacoes, TheLastGuideIsWrittenWithoutTimeAndNullWithoutAGuide)
{
    pasta.exec("INSERT INTO Animais (Auricular, UltimaGuia) VALUES ('PTA', 'OLD')");
    // The guide's time of day is dropped, and only the date reaches DtUltimaGuia.
    ASSERT_TRUE(GravarUltimaGuiaAnimal("PTA", {"S1", 253, QDateTime(QDate(2026, 3, 4), QTime(10, 30))}));
    EXPECT_EQ(pasta.linhas("SELECT UltimaGuia, UltimaGuiaTipo, DtUltimaGuia FROM Animais"),
              QStringList{"S1|253|2026-03-04"});
    // An empty guide number is written as empty text with type 0, and the date goes NULL even
    // though one was given.
    ASSERT_TRUE(GravarUltimaGuiaAnimal("PTA", {"", 0, QDateTime(QDate(2026, 6, 30), QTime())}));
    EXPECT_EQ(pasta.linhas("SELECT UltimaGuia, UltimaGuiaTipo, DtUltimaGuia FROM Animais"), QStringList{"|0|<null>"});
    // An ear tag with no card is not an error.
    EXPECT_TRUE(GravarUltimaGuiaAnimal("NINGUEM", {"S1", 253, {}}));
    // A 30-character guide number is too long for the column, so the write returns false.
    EXPECT_FALSE(GravarUltimaGuiaAnimal("PTA", {QString(30, 'x'), 253, {}}));
}

}  // namespace
