/*
 * Exercises the fCompactar window, which compacts the ticked data files and shows each file's size
 * in KB before and after the run. The fixture opens the three files of a temporary work location,
 * and fillWorkFile bloats the work file so a compaction has pages to give back. Each run primes
 * ScriptedMessages with the confirmation question, clicks bConfirmar and then checks the rows, the
 * after sizes, leftover files and that every file is open again. A file that cannot be compacted
 * stops the run there. Files that cannot be reopened end the program through the replaceable
 * FimProcesso hook.
 */
#include "app/maintenance/fCompactar.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "app/start/Arranque.h"
#include "platform/db/Connection.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The one confirmation asked before a run; the answer scripted here decides whether the window
// goes on.
void expectQuestion(ScriptedMessages& messages, msg::Answer answer)
{
    messages.expect("Esta operação poderá levar algum tempo.\r\n\r\nConfirma a compactação de dados?", answer)
        .exactly()
        .withTitle("Compactação de Dados")
        .withStyle(msg::YesNo | msg::Question);
}

}  // namespace

class CompactarTest : public DataFolderFixture {
protected:
    // 10,000 rows to keep, and a dropped table whose pages the file keeps
    // until it is compacted.
    void fillWorkFile()
    {
        // Lixo receives 200 blobs of 8192 bytes, about 1600 KB, and is then dropped, which leaves
        // those pages free inside the file until it is compacted.
        execute("CREATE TABLE Linhas (n INTEGER PRIMARY KEY, texto TEXT);"
                "CREATE TABLE Lixo (dados BLOB);");
        db::Connection& c = Arranque::Dados().connection();
        // All 10,200 inserts run in one transaction; the drop comes after the commit, so the free
        // pages exist only once the rows are written.
        c.begin();
        for (int i = 1; i <= 10000; ++i)
            c.execute("INSERT INTO Linhas (n, texto) VALUES (?, ?)", {i, QString("linha %1").arg(i)});
        for (int i = 0; i < 200; ++i)
            c.execute("INSERT INTO Lixo (dados) VALUES (zeroblob(8192))");
        c.commit();
        execute("DROP TABLE Lixo;");
    }
};

// Opening the window alone measures the files: each before box equals the size on disk in KB, each
// after box reads 0, and every box starts ticked.
TEST_F(CompactarTest, OpensWithTheSizesBeforeAndZeroAfter)
{
    fCompactar window;
    EXPECT_EQ(window.aTamV->text().toInt(), Mod_Geral::TamanhoFicheiroKB(dataFile("HXR.db")));
    EXPECT_EQ(window.aTamU->text().toInt(), Mod_Geral::TamanhoFicheiroKB(dataFile("Users.db")));
    EXPECT_EQ(window.aTamG->text().toInt(), Mod_Geral::TamanhoFicheiroKB(dataFile("Globais.db")));
    EXPECT_GT(window.aTamV->text().toInt(), 0);
    for (QLineEdit* after : {window.pTamV, window.pTamU, window.pTamG})
        EXPECT_EQ(after->text(), "0");
    for (QCheckBox* box : {window.cVariaveis, window.cUsers, window.cGlobais})
        EXPECT_TRUE(box->isChecked());
}

TEST_F(CompactarTest, KeepsEveryRowShrinksTheFileAndReopensAll)
{
    fillWorkFile();
    // A stray HXR.CPK left as an interrupted run would leave it; a successful run must cope with
    // it and leave no such file behind.
    QFile leftover(dataFile("HXR.CPK"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("restos de uma compactação interrompida");
    leftover.close();

    fCompactar window;
    const int before = window.aTamV->text().toInt();
    ScriptedMessages messages;
    expectQuestion(messages, msg::Answer::Yes);
    window.bConfirmar->click();

    ASSERT_TRUE(allOpen());
    EXPECT_EQ(scalar("SELECT count(*) FROM Linhas").toInt(), 10000);
    // The sum of 1 to 10000 is 10000 × 10001 / 2 = 50,005,000, so a lost or doubled row would show
    // here.
    EXPECT_EQ(scalar("SELECT sum(n) FROM Linhas").toLongLong(), 10000LL * 10001 / 2);
    EXPECT_EQ(scalar("SELECT texto FROM Linhas WHERE n = 9999").toString(), "linha 9999");
    // The dropped table's roughly 1600 KB must be mostly reclaimed: the file must shrink by more
    // than 1000 KB.
    EXPECT_LT(window.pTamV->text().toInt(), before - 1000);
    EXPECT_EQ(window.pTamV->text().toInt(), Mod_Geral::TamanhoFicheiroKB(dataFile("HXR.db")));
    EXPECT_GT(window.pTamU->text().toInt(), 0);
    EXPECT_GT(window.pTamG->text().toInt(), 0);
    EXPECT_FALSE(QFile::exists(dataFile("HXR.CPK")));
    // The buttons and the frame are enabled again once the run is over.
    EXPECT_TRUE(window.bConfirmar->isEnabled());
    EXPECT_TRUE(window.bSair->isEnabled());
    EXPECT_TRUE(window.Frame1->isEnabled());
}

// A second connection holds Users.db, so the work file is compacted first and the run then stops
// at Users.db with error 3045. The digests show that neither Users.db nor Globais.db was
// rewritten, and their after boxes stay 0.
TEST_F(CompactarTest, AFileHeldByAnotherConnectionStopsTheRunThere)
{
    fillWorkFile();
    const QByteArray users = testfiles::digest(dataFile("Users.db"));
    const QByteArray globals = testfiles::digest(dataFile("Globais.db"));
    db::Connection other;
    other.open(dataFile("Users.db"));

    fCompactar window;
    ScriptedMessages messages;
    expectQuestion(messages, msg::Answer::Yes);
    messages.expect("Ocorreu o Erro: 3045\r\n").withTitle("Compactação de Dados").withIcon(msg::Exclamation);
    window.bConfirmar->click();

    // Exactly two messages appear, the question and the error, and the error text ends with the
    // cancellation line.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_TRUE(messages.shown()[1].text.endsWith("\r\n\r\nOperação cancelada!..."));
    EXPECT_NE(window.pTamV->text(), "0") << "the work file before it was compacted";
    EXPECT_EQ(window.pTamU->text(), "0");
    EXPECT_EQ(window.pTamG->text(), "0");
    EXPECT_EQ(testfiles::digest(dataFile("Users.db")), users);
    EXPECT_EQ(testfiles::digest(dataFile("Globais.db")), globals);
    EXPECT_TRUE(allOpen());
    EXPECT_EQ(scalar("SELECT count(*) FROM Linhas").toInt(), 10000);
}

// Only Globais is ticked, so only its after box is filled. The other two files keep their bytes,
// yet all three are reopened.
TEST_F(CompactarTest, OnlyTheTickedFileIsCompactedAndAllThreeReopen)
{
    const QByteArray work = testfiles::digest(dataFile("HXR.db"));
    const QByteArray users = testfiles::digest(dataFile("Users.db"));
    fCompactar window;
    window.cVariaveis->setChecked(false);
    window.cUsers->setChecked(false);
    ScriptedMessages messages;
    expectQuestion(messages, msg::Answer::Yes);
    window.bConfirmar->click();

    EXPECT_EQ(window.pTamV->text(), "0");
    EXPECT_EQ(window.pTamU->text(), "0");
    EXPECT_GT(window.pTamG->text().toInt(), 0);
    EXPECT_TRUE(allOpen());
    // The data is closed before the digests so that the file on disk is compared with no
    // connection holding it.
    Arranque::Dados().close();
    EXPECT_EQ(testfiles::digest(dataFile("HXR.db")), work);
    EXPECT_EQ(testfiles::digest(dataFile("Users.db")), users);
}

TEST_F(CompactarTest, NothingHappensWithoutATickOrAYes)
{
    const QByteArray work = testfiles::digest(dataFile("HXR.db"));
    fCompactar window;
    {
        // This ScriptedMessages scripts nothing: with no box ticked, the click must show no dialog
        // at all, not even the question.
        ScriptedMessages none;
        for (QCheckBox* box : {window.cVariaveis, window.cUsers, window.cGlobais})
            box->setChecked(false);
        window.bConfirmar->click();  // a beep only
    }
    window.cVariaveis->setChecked(true);
    ScriptedMessages messages;
    // Answering No leaves the after box at 0, the button enabled, the data open and the work file
    // byte for byte as it was.
    expectQuestion(messages, msg::Answer::No);
    window.bConfirmar->click();
    EXPECT_EQ(window.pTamV->text(), "0");
    EXPECT_TRUE(window.bConfirmar->isEnabled());
    EXPECT_TRUE(allOpen());
    Arranque::Dados().close();
    EXPECT_EQ(testfiles::digest(dataFile("HXR.db")), work);
}

TEST_F(CompactarTest, FilesThatCannotBeOpenedAgainEndTheProgramWithTheMessage)
{
    // The end hook is swapped for one that throws Ended, so ending the program unwinds into
    // EXPECT_THROW. RealEnd's destructor puts the previous hook back even if an assertion fails.
    struct Ended {};
    struct RealEnd {
        Arranque::FimProcesso previous = Arranque::setFimProcesso([] { throw Ended{}; });
        ~RealEnd() { Arranque::setFimProcesso(previous); }
    } realEnd;
    // As if a newer program had stamped the file meanwhile.
    execute("UPDATE xVersao SET Major = 99");
    // Only the work file is compacted. Its raised version makes the reopen fail with the critical
    // message that starts "O ficheiro", followed by the end hook, and the files stay closed.
    fCompactar window;
    window.cUsers->setChecked(false);
    window.cGlobais->setChecked(false);
    ScriptedMessages messages;
    expectQuestion(messages, msg::Answer::Yes);
    messages.expect("O ficheiro").withTitle("Abertura de Dados").withIcon(msg::Critical);

    EXPECT_THROW(window.bConfirmar->click(), Ended);
    EXPECT_FALSE(allOpen());
}
