// The weighing entry window driven as a user drives it, offscreen.
#include "herd/pesagens/fPesagensLanc.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "controls/grid/FlexGrid.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "herd/pesagens/GrelhaPesagens.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ProcessoFilho.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using msg::Answer;

namespace {

// Owner 1 with two holdings; M'ONTE has pens 1 ("Zona B") and 2 ("Zona A")
// and two present animals of breed 1 (growth 0.9).
class EntradaPesagens : public ::testing::Test {
protected:
    // PastaGerada runs the SQL that SetUp and the tests give it and reads rows back. The looping
    // tests clear AnimaisPesagens themselves on each pass, because one fixture object serves every
    // pass of a test.
    PastaGerada pasta;
    // The tests queue each expected question with its answer through expect(), count beeps through
    // beeps(), and end with pending() at zero to prove that every queued question was asked.
    ScriptedMessages mensagens;

    void SetUp() override
    {
        // Under the Portuguese locale a weight shows with a decimal comma and three places, e.g.
        // 250.5 shows as "250,500", and dates show as dd/MM/yyyy.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // Owner 2 gives the cascade test a second owner with a single holding (RIO), so a change
        // of owner can be seen to empty the holding and pen.
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Ana'), (2, 'Rui')");
        // The doubled quote in the SQL stores the code M'ONTE, which the tests then pass as is, so
        // the quote travels through the window's lookups.
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'M''ONTE', 'Monte'),"
                   " (1, 'VALE', 'Vale'), (2, 'RIO', 'Rio')");
        // The designations run against the numbers, so a list ordered by designation starts with
        // pen 2 ("Zona A").
        pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES"
                   " (1, 'M''ONTE', 1, 'Zona B'), (1, 'M''ONTE', 2, 'Zona A')");
        // The breed growth 0.9 is the value filled in when a weight is typed for PT1 and no
        // earlier weighing gives one.
        pasta.exec("UPDATE TbRacas SET Crescimento = 0.9 WHERE Codigo = 1");
        // PT1 is in pen 1 with a birth date and PT2 is in pen 2 with none. PT2 shows age "0", PT1
        // shows 15/06/2025, and a reading limited to pen 1 leaves PT2 out.
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, Parque, Raca, NumCasa, Sexo,"
                   " DtNascimento) VALUES ('PT1', 1, 'M''ONTE', 1, 1, 1, '7', 'M', '2025-06-15'),"
                   " ('PT2', 1, 'M''ONTE', 1, 2, 1, '8', 'F', NULL)");
    }

    // Restores the C locale so that later tests do not read numbers under the Portuguese locale.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Showing the window and making it active lets the key clicks and editors below behave as they
    // do for a user.
    std::unique_ptr<fPesagensLanc> abrir()
    {
        auto j = std::make_unique<fPesagensLanc>();
        j->show();
        QApplication::setActiveWindow(j.get());
        return j;
    }

    // The owner goes first, because setting an owner reloads the holdings and, for another owner,
    // clears the holding (see OwnerHoldingAndPenCascade).
    static void escolher(fPesagensLanc& j)
    {
        j.Proprietario->setmValorNumero(1);
        j.Exploracao->setmValorCodigo("M'ONTE");
    }

    // The fixed date 2026-06-20 matches the weighings that tests insert, so those weighings load
    // into the grid on reading.
    static std::unique_ptr<fPesagensLanc> lida(std::unique_ptr<fPesagensLanc> j)
    {
        escolher(*j);
        j->DtPesagem->setDate(QDate(2026, 6, 20));
        j->bLerAnimais->click();
        return j;
    }

    // The grid row of an ear tag.
    static int linha(fPesagensLanc& j, const QString& auricular)
    {
        // Scans only the rows below the fixed ones. It gives -1 for a tag that was not read, e.g.
        // PT2 when only pen 1 is read.
        FlexGrid& g = j.Grelha->g();
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.TextMatrix(r, g.ColIndex("Auricular")) == auricular)
                return r;
        return -1;
    }

    // Returns false when the tag has no row, when the cell refuses an editor or when the editor is
    // not a QLineEdit, so ASSERT_TRUE also catches a read-only column. Select-all and Delete
    // replace the old text, so an empty text commits an empty cell, and Return commits the entry.
    static bool digitar(fPesagensLanc& j, const QString& auricular, const char* chave, const QString& texto)
    {
        const int r = linha(j, auricular);
        if (r < 0 || !j.Grelha->editar(r, j.Grelha->col(chave)))
            return false;
        auto* caixa = qobject_cast<QLineEdit*>(j.Grelha->editorAberto());
        if (!caixa)
            return false;
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Return);
        return true;
    }

    static QString celula(fPesagensLanc& j, const QString& auricular, const char* chave)
    {
        // Gives the cell as displayed, so numbers come back in the locale's format, e.g.
        // "250,500".
        return j.Grelha->g().TextMatrix(linha(j, auricular), j.Grelha->col(chave));
    }

    QStringList guardadas()
    {
        // pasta.linhas joins the columns of each row with "|", as in "PT2|2026-06-20|200|0.5". The
        // ORDER BY keeps comparisons independent of insert order.
        return pasta.linhas("SELECT Auricular, DtPesagem, Peso, Crescimento FROM AnimaisPesagens ORDER BY Auricular");
    }
};

TEST_F(EntradaPesagens, ReadingLocksTheCriteriaAndReturningUnlocksThem)
{
    auto j = abrir();
    EXPECT_EQ(j->windowTitle(), "Lançamento de Pesagens");
    EXPECT_EQ(j->bLerAnimais->text(), "&Ler Animais >>");
    EXPECT_EQ(j->DtPesagem->date(), Relogio::Hoje());
    EXPECT_FALSE(j->Proprietario->Locked());
    EXPECT_TRUE(j->DtPesagem->isEnabled());
    // Before a reading the grid has two rows and eight columns. Reading two animals adds two rows,
    // giving the four checked below.
    EXPECT_EQ(j->Grelha->g().Rows(), 2);
    EXPECT_EQ(j->Grelha->g().Cols(), 8);

    escolher(*j);
    // No pen and no date are set, so the reading uses today's date and both present animals
    // ("Registos: 2").
    j->bLerAnimais->click();
    EXPECT_TRUE(j->AnimaisLidos());
    EXPECT_EQ(j->bLerAnimais->text(), "<< &Outras Pesagens");
    // While reading, each criteria combo is locked and takes the Button colour. Once unlocked it
    // returns to Base.
    for (ComboBase* c : std::initializer_list<ComboBase*>{j->Proprietario, j->Exploracao, j->Parque}) {
        EXPECT_TRUE(c->Locked());
        EXPECT_EQ(c->BackColor(), QPalette().color(QPalette::Button));
    }
    EXPECT_FALSE(j->DtPesagem->isEnabled());
    EXPECT_EQ(j->registos->text(), "Registos: 2");
    EXPECT_EQ(j->Grelha->g().Rows(), 4);
    EXPECT_EQ(celula(*j, "PT2", "Idade"), "0");
    EXPECT_EQ(celula(*j, "PT1", "DtNascimento"), "15/06/2025");

    // A second click leaves the read state, and the grid drops back to two rows.
    j->bLerAnimais->click();
    EXPECT_FALSE(j->AnimaisLidos());
    EXPECT_EQ(j->bLerAnimais->text(), "&Ler Animais >>");
    EXPECT_FALSE(j->Proprietario->Locked());
    EXPECT_EQ(j->Proprietario->BackColor(), QPalette().color(QPalette::Base));
    EXPECT_TRUE(j->DtPesagem->isEnabled());
    EXPECT_EQ(j->Grelha->g().Rows(), 2);
    EXPECT_EQ(j->registos->text(), "Registos: 2");  // keeps its last text
}

TEST_F(EntradaPesagens, OwnerHoldingAndPenCascade)
{
    auto j = abrir();
    j->Proprietario->setmValorNumero(1);
    ASSERT_TRUE(j->Exploracao->mRecordSet());
    // Owner 1 has two holdings, so the list after choosing the owner holds exactly them.
    EXPECT_EQ(j->Exploracao->mRecordSet()->rowCount(), 2);
    j->Exploracao->setmValorCodigo("M'ONTE");
    ASSERT_TRUE(j->Parque->mRecordSet());
    const ModeloCodigos* parques = j->Parque->mRecordSet();
    ASSERT_EQ(parques->rowCount(), 2);
    // Pen 2 comes first because the pens are ordered by designation and "Zona A" sorts before
    // "Zona B".
    EXPECT_EQ(parques->valor(0, parques->coluna("Designacao")).toString(), "Zona A");  // by designation
    j->Parque->setmValorNumero(1);
    // Setting the holding it already has leaves the pen choice alone, as does setting the same
    // owner again on the next step.
    j->Exploracao->setmValorCodigo("M'ONTE");  // the same again: nothing
    EXPECT_EQ(j->Parque->mValorNumero(), 1);
    j->Proprietario->setmValorNumero(1);
    EXPECT_EQ(j->Exploracao->mValorCodigo(), "M'ONTE");
    // Owner 2 does not have M'ONTE, so the holding and pen are cleared and the list narrows to
    // that owner's one holding.
    j->Proprietario->setmValorNumero(2);
    EXPECT_EQ(j->Exploracao->mValorCodigo(), "");
    EXPECT_EQ(j->Parque->mValorNumero(), 0);
    EXPECT_EQ(j->Exploracao->mRecordSet()->rowCount(), 1);
}

TEST_F(EntradaPesagens, OnlyWeightAndGrowthEditAndADotBecomesTheComma)
{
    auto j = lida(abrir());
    // Only the Peso and Crescimento columns accept an editor. Refused edits leave Alterado false.
    EXPECT_FALSE(j->Grelha->editar(linha(*j, "PT1"), j->Grelha->col("Auricular")));
    EXPECT_FALSE(j->Grelha->editar(linha(*j, "PT1"), j->Grelha->col("Idade")));
    EXPECT_FALSE(j->Alterado());

    // The dot is taken as the decimal separator even under the Portuguese locale, and the value is
    // redisplayed with a comma and three places.
    ASSERT_TRUE(digitar(*j, "PT1", "Peso", "250.5"));
    EXPECT_EQ(celula(*j, "PT1", "Peso"), "250,500");
    EXPECT_EQ(celula(*j, "PT1", "Crescimento"), "0,900");  // the breed's, by default
    EXPECT_TRUE(j->Alterado());

    // A weight over a growth keeps it; 0 or below looks nothing up.
    ASSERT_TRUE(digitar(*j, "PT1", "Crescimento", "1,25"));
    // The growth of 1,25 typed just before survives the new weight of 260, where an empty growth
    // would have been refilled with the breed's 0.9.
    ASSERT_TRUE(digitar(*j, "PT1", "Peso", "260"));
    EXPECT_EQ(celula(*j, "PT1", "Crescimento"), "1,250");
    // A weight of -3 is at or below zero, so no growth is looked up and PT2's cell stays empty.
    ASSERT_TRUE(digitar(*j, "PT2", "Peso", "-3"));
    EXPECT_EQ(celula(*j, "PT2", "Crescimento"), "");

    // Text that is no number is refused and the editor stays with it.
    const int beeps = mensagens.beeps();
    ASSERT_TRUE(digitar(*j, "PT2", "Crescimento", "abc"));
    EXPECT_EQ(mensagens.beeps(), beeps + 1);
    ASSERT_TRUE(j->Grelha->editorAberto());
    EXPECT_EQ(qobject_cast<QLineEdit*>(j->Grelha->editorAberto())->text(), "abc");
}

// Weights typed under either locale are kept as values and saved as typed.
TEST_F(EntradaPesagens, TypedWeightsAreKeptAndSavedUnderEveryLocale)
{
    // Every locale in LocaisDosNumeros is tried. emUso stays alive for the whole pass over
    // PesosDigitados, so each text is typed under that locale.
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        for (const PesoDigitado& p : PesosDigitados) {
            const QString texto = p.texto();
            SCOPED_TRACE(std::string(local) + " " + texto.toStdString());
            // Clearing the table means the final check sees only the row saved in this pass.
            pasta.exec("DELETE FROM AnimaisPesagens");
            auto j = lida(abrir());
            ASSERT_TRUE(digitar(*j, "PT1", "Peso", texto));
            // An accepted entry closes the editor, and the grid then holds p.valor as a number.
            EXPECT_EQ(j->Grelha->editorAberto(), nullptr);
            EXPECT_EQ(j->Grelha->Numero(linha(*j, "PT1"), "Peso"), p.valor);
            // A positive growth is typed so that only the confirmation is asked. An empty or zero
            // growth raises the second "sem existir" question seen in the saving tests.
            ASSERT_TRUE(digitar(*j, "PT1", "Crescimento", "1"));
            // Only the opening words of the question are given here.
            // SavingAsksFirstAndWritesTheEditedRows checks the full text with exactly().
            mensagens.expect("Confirma a gravação das pesagens assinaladas", Answer::Yes);
            j->bGravar->click();
            // The stored weight is compared with QString::number, the locale-free form of the
            // value, whatever the locale it was typed under.
            EXPECT_EQ(pasta.linhas("SELECT Peso FROM AnimaisPesagens WHERE Auricular = 'PT1'"),
                      QStringList{QString::number(p.valor)});
        }
    }
    EXPECT_EQ(mensagens.pending(), 0);
}

// Hostile texts: refused, a number too large for a weight with a message
// and others with a beep; the typed row and the stored weighing unchanged.
TEST_F(EntradaPesagens, HostileValuesAreRefusedAndChangeNothing)
{
    // A stored weighing on the reading date gives PT2 known values, 200 and 0.5, so the test can
    // prove that no hostile text changes the grid or the table.
    pasta.exec("INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso, Crescimento)"
               " VALUES (1, 'M''ONTE', 'PT2', '2026-06-20', 200, 0.5)");
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        auto j = lida(abrir());
        // Each hostile text is tried in both editable columns of PT2.
        for (const char* chave : {"Peso", "Crescimento"}) {
            for (const NumeroHostil& h : NumerosHostis) {
                SCOPED_TRACE(std::string(local) + " " + chave + " " + h.texto);
                const int beeps = mensagens.beeps();
                // A text flagged grande is answered with a message titled "Valor Inválido" and no
                // beep. Every other text beeps once and shows no message.
                if (h.grande)
                    mensagens.expect(MensagemNumeroGrande).withTitle("Valor Inválido");
                ASSERT_TRUE(digitar(*j, "PT2", chave, QString::fromUtf8(h.texto)));
                EXPECT_EQ(mensagens.beeps(), beeps + (h.grande ? 0 : 1));
                // A refused entry keeps the editor open. Escape abandons it, after which the old
                // 200 and 0.5 must still be in the row.
                ASSERT_NE(j->Grelha->editorAberto(), nullptr);
                QTest::keyClick(j->Grelha->editorAberto(), Qt::Key_Escape);
                EXPECT_EQ(j->Grelha->Numero(linha(*j, "PT2"), "Peso"), 200);
                EXPECT_EQ(j->Grelha->Numero(linha(*j, "PT2"), "Crescimento"), 0.5);
            }
        }
        // No entry was accepted, so the window must not count itself changed.
        EXPECT_FALSE(j->Alterado());
    }
    // The stored row is exactly the one inserted, shown in SQLite's own text of the numbers.
    EXPECT_EQ(guardadas(), QStringList({"PT2|2026-06-20|200|0.5"}));
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(EntradaPesagens, ATypedWeightTakesTheGrowthFromTheLastWeighingAnEarlierOneOrTheBreed)
{
    // Inserts a PT1 weighing of 280 on a date before the reading date, binding the date and growth
    // as parameters.
    const auto pesagem = [&](const char* dia, double crescimento) {
        pasta.exec("INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso, Crescimento)"
                   " VALUES (1, 'M''ONTE', 'PT1', ?, 280, ?)",
                   {QString::fromLatin1(dia), crescimento});
    };
    // The cases run in order and build on one another, because the table is never cleared: no
    // weighing gives the breed's 0.9; 2026-05-01 at 1.1 gives 1.1; the later 2026-06-01 at 0 is
    // passed over for the earlier positive 1.1; 2026-06-10 at 1.3 gives 1.3.
    const struct {
        const char* fonte;
        std::function<void()> preparar;
        const char* crescimento;
    } casos[] = {
        {"the breed", [] {}, "0,900"},
        {"the last weighing", [&] { pesagem("2026-05-01", 1.1); }, "1,100"},
        {"an earlier positive one", [&] { pesagem("2026-06-01", 0); }, "1,100"},
        {"the last weighing again", [&] { pesagem("2026-06-10", 1.3); }, "1,300"},
    };
    for (const auto& c : casos) {
        c.preparar();
        auto j = lida(abrir());
        ASSERT_TRUE(digitar(*j, "PT1", "Peso", "300"));
        EXPECT_EQ(celula(*j, "PT1", "Crescimento"), c.crescimento) << c.fonte;
    }
}

TEST_F(EntradaPesagens, AnAnimalOfAnotherPenKeepsItsWeighing)
{
    // PT2's weighing on the reading date belongs to pen 2, which this reading leaves out.
    pasta.exec("INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso, Crescimento)"
               " VALUES (1, 'M''ONTE', 'PT2', '2026-06-20', 200, 0.5)");
    auto j = abrir();
    escolher(*j);
    // Limiting the reading to pen 1 leaves PT2 off the grid, so the save must not touch its stored
    // row.
    j->Parque->setmValorNumero(1);
    j->DtPesagem->setDate(QDate(2026, 6, 20));
    j->bLerAnimais->click();
    EXPECT_EQ(j->registos->text(), "Registos: 1");
    EXPECT_EQ(linha(*j, "PT2"), -1);
    ASSERT_TRUE(digitar(*j, "PT1", "Peso", "300"));
    mensagens.expect("Confirma a gravação das pesagens assinaladas", Answer::Yes);
    j->bGravar->click();
    // PT1 is saved with the breed's growth 0.9 and PT2's row is unchanged.
    EXPECT_EQ(guardadas(), QStringList({"PT1|2026-06-20|300|0.9", "PT2|2026-06-20|200|0.5"}));
}

TEST_F(EntradaPesagens, SavingAsksFirstAndWritesTheEditedRows)
{
    pasta.exec("INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso, Crescimento)"
               " VALUES (1, 'M''ONTE', 'PT2', '2026-06-20', 200, 0.5)");
    auto j = lida(abrir());
    // The stored weight loads formatted under the locale.
    EXPECT_EQ(celula(*j, "PT2", "Peso"), "200,000");
    ASSERT_TRUE(digitar(*j, "PT1", "Peso", "310"));
    // An empty growth for PT1 and an emptied weight for PT2 are the entries that raise the second
    // question.
    ASSERT_TRUE(digitar(*j, "PT1", "Crescimento", ""));
    ASSERT_TRUE(digitar(*j, "PT2", "Peso", ""));
    // The full question, with its "\r\n" line break, is matched exactly, together with the dialog
    // title.
    const auto confirmar = [&](Answer a) {
        mensagens.expect("Confirma a gravação das pesagens assinaladas\r\npara cada um dos animais?", a)
            .exactly()
            .withTitle("Gravar Pesagens");
    };
    // No to the confirmation writes nothing.
    confirmar(Answer::No);
    j->bGravar->click();
    EXPECT_EQ(guardadas(), QStringList({"PT2|2026-06-20|200|0.5"}));

    // Yes to the confirmation but No to the question about the empty entries also writes nothing,
    // and the edits stay marked as changed.
    confirmar(Answer::Yes);
    mensagens.expect("Existem lançamentos de pesagens sem existir", Answer::No);
    j->bGravar->click();
    EXPECT_EQ(guardadas(), QStringList({"PT2|2026-06-20|200|0.5"}));
    EXPECT_TRUE(j->Alterado());

    // With both answered Yes, PT1 is saved with growth 0 and PT2's stored weighing, whose weight
    // was emptied, is gone. The window stays in the read state with nothing pending.
    confirmar(Answer::Yes);
    mensagens.expect("Existem lançamentos de pesagens sem existir", Answer::Yes);
    j->bGravar->click();
    EXPECT_EQ(guardadas(), QStringList({"PT1|2026-06-20|310|0"}));
    EXPECT_FALSE(j->Alterado());
    EXPECT_TRUE(j->AnimaisLidos());
    EXPECT_FALSE(j->Fita->isVisible());
    EXPECT_EQ(mensagens.pending(), 0);
}

// The other workstation: holds the write lock on the file until told to
// let it go.
TEST(PesagensOutroPosto, SeguraOFicheiro)
{
    // The value comes from the environment set by filho::lancar. Without it this test skips, so an
    // ordinary run never holds the lock.
    const auto ficheiro = filho::papel("HXR_FICHEIRO");
    if (!ficheiro)
        GTEST_SKIP() << "run as the other workstation only";
    db::Connection c;
    c.open(*ficheiro);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so any write from the parent process
    // meets a busy database.
    c.execute("BEGIN IMMEDIATE");
    // Creating the pronto file tells the parent that the lock is now held.
    QFile(*filho::papel("HXR_PRONTO")).open(QIODevice::WriteOnly);
    QElapsedTimer relogio;
    relogio.start();
    // Waits for the parent's largar file, or 30 s at most. ROLLBACK then releases the lock without
    // changing the file.
    while (!QFile::exists(*filho::papel("HXR_LARGAR")) && relogio.elapsed() < 30000)
        QThread::msleep(10);
    c.execute("ROLLBACK");
}

TEST_F(EntradaPesagens, ASaveThatFailsTellsTheErrorAfterTheRollbackAndKeepsTheEdits)
{
    auto j = lida(abrir());
    ASSERT_TRUE(digitar(*j, "PT1", "Peso", "310"));
    // The temporary directory holds only the two signal files and is removed when the test ends.
    QTemporaryDir sinais;
    const QString pronto = sinais.filePath("pronto");
    const QString largar = sinais.filePath("largar");
    // Runs SeguraOFicheiro in a child process and points it at the same HXR.db file and the two
    // signal paths.
    auto outro = filho::lancar("PesagensOutroPosto.SeguraOFicheiro",
                               {{"HXR_FICHEIRO", pasta.ficheiro("HXR.db")}, {"HXR_PRONTO", pronto},
                                {"HXR_LARGAR", largar}});
    QElapsedTimer relogio;
    relogio.start();
    // The save must not start until the child holds the lock, hence the wait and the assertion
    // that follows.
    while (!QFile::exists(pronto) && relogio.elapsed() < 30000)
        QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(pronto));
    // curta stays alive for the rest of the test, so the save meets the child's lock and fails
    // rather than waiting for the child to finish.
    const db::ShortBusyWait curta(Arranque::DBase().connection(), 50);
    mensagens.expect("Confirma a gravação das pesagens assinaladas", Answer::Yes);
    // After the confirmation the error must be shown with the title "Gravar Pesagens" and the
    // exclamation icon.
    mensagens.expect("Ocorreu o Erro: ").withTitle("Gravar Pesagens").withIcon(msg::Exclamation);
    j->bGravar->click();
    // The child is released only after the failed save has returned. The edits, the typed weight
    // and the empty table are checked after it exits.
    QFile(largar).open(QIODevice::WriteOnly);
    ASSERT_TRUE(outro->waitForFinished(30000));
    EXPECT_TRUE(j->Alterado());
    EXPECT_FALSE(j->Fita->isVisible());
    EXPECT_EQ(celula(*j, "PT1", "Peso"), "310,000");
    EXPECT_TRUE(guardadas().isEmpty());
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(EntradaPesagens, SavingInTheCriteriaStateStoresNothing)
{
    auto j = abrir();
    // The window still asks for confirmation in the criteria state, but with no animals read it
    // writes nothing.
    mensagens.expect("Confirma a gravação das pesagens assinaladas", Answer::Yes);
    j->bGravar->click();
    EXPECT_TRUE(guardadas().isEmpty());
}

TEST_F(EntradaPesagens, TheChangedDataQuestionHasThreeAnswers)
{
    // Leaving the read state with edits asks to save: Yes saves and leaves, No discards and
    // leaves, and Cancel stays in the read state with the edits kept.
    const struct {
        Answer resposta;
        bool lidos;
        QStringList guardadas;
    } casos[] = {{Answer::Yes, false, {"PT1|2026-06-20|300|0.9"}},
                 {Answer::No, false, {}},
                 {Answer::Cancel, true, {}}};
    for (const auto& c : casos) {
        pasta.exec("DELETE FROM AnimaisPesagens");
        auto j = lida(abrir());
        ASSERT_TRUE(digitar(*j, "PT1", "Peso", "300"));
        // The exact question, title and YesNoCancel style are matched for each answer.
        mensagens.expect("Os dados das pesagens foram alterados!...\r\n\r\nPretende gravar as alterações?", c.resposta)
            .exactly()
            .withTitle("Lançamento de Pesagens")
            .withStyle(msg::YesNoCancel | msg::Question | msg::DefaultButton1);
        j->bLerAnimais->click();
        EXPECT_EQ(j->AnimaisLidos(), c.lidos);
        EXPECT_EQ(guardadas(), c.guardadas);
        EXPECT_EQ(j->Alterado(), c.resposta == Answer::Cancel);
    }
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(EntradaPesagens, YesToTheChangedDataQuestionStaysWhenTheSaveIsRefused)
{
    auto j = lida(abrir());
    ASSERT_TRUE(digitar(*j, "PT1", "Peso", "300"));
    // A growth of 0 makes the save raise the "sem existir" question. Refusing it stops the save,
    // so the window does not leave the read state even though Yes was answered.
    ASSERT_TRUE(digitar(*j, "PT1", "Crescimento", "0"));
    mensagens.expect("Os dados das pesagens foram alterados!", Answer::Yes);
    mensagens.expect("Existem lançamentos de pesagens sem existir", Answer::No);
    j->bLerAnimais->click();
    EXPECT_TRUE(j->AnimaisLidos());
    EXPECT_TRUE(j->Alterado());
    EXPECT_TRUE(guardadas().isEmpty());
}

TEST_F(EntradaPesagens, ClosingWithUnsavedEditsAsksNothingAndStoresNothing)
{
    auto j = lida(abrir());
    ASSERT_TRUE(digitar(*j, "PT1", "Peso", "300"));
    // Leaving through bSair hides the window without any question and without saving the typed
    // weight.
    j->bSair->click();
    EXPECT_FALSE(j->isVisible());
    EXPECT_TRUE(mensagens.shown().isEmpty());
    EXPECT_TRUE(guardadas().isEmpty());
}

TEST_F(EntradaPesagens, TheMarkerFollowsTheCurrentRow)
{
    auto j = lida(abrir());
    FlexGrid& g = j->Grelha->g();
    // The marker is a picture in column 0 of the current row, and moving the current row moves it.
    j->Grelha->setCurrentCell(2, 1);
    EXPECT_FALSE(g.CellPicture(2, 0).isNull());
    j->Grelha->setCurrentCell(3, 1);
    EXPECT_TRUE(g.CellPicture(2, 0).isNull());
    EXPECT_FALSE(g.CellPicture(3, 0).isNull());
    // A sort takes the marked row elsewhere: still one marker, on the current row.
    g.Sort(g.ColIndex("Auricular"), false);
    j->Grelha->setCurrentCell(2, 1);
    int marcadas = 0;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        marcadas += !g.CellPicture(r, 0).isNull();
    EXPECT_EQ(marcadas, 1);
    EXPECT_FALSE(g.CellPicture(2, 0).isNull());
}

}  // namespace
