// The change log of a line: its rows by line and moment, sorted again as
// dates by a click on the heading, the whole observation of the current row,
// and "Gravar Obs." storing the box as typed ("" kept as the empty text),
// or telling a failure after the rollback with the text kept.
#include "book/window/fLivro1Alt1.h"

#include "book/window/AlteracoesLinha.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "tests/book/window/LivroFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

class fLivro1Alt1_ : public LivroFixture {
protected:
    // The action runs from a zero-delay timer once exec has started the dialog's loop, and closing
    // the dialog afterwards lets exec return.
    void abrir(qint32 numero, const std::function<void(fLivro1Alt1&)>& accao)
    {
        fLivro1Alt1 dialogo;
        dialogo.Proprietario = dono;
        dialogo.Exploracao = marca();
        dialogo.Livro = "L-1";
        dialogo.LinhaLivro = QString::number(numero);
        QTimer::singleShot(0, &dialogo, [&] {
            accao(dialogo);
            dialogo.close();
        });
        dialogo.exec();
    }
    static FlexGrid& flex(fLivro1Alt1& d) { return *d.Grelha->flexGrid(); }
};

TEST_F(fLivro1Alt1_, TheChangesOfTheLineComeOldestFirst)
{
    alteracao(1, 4, "Sexo", "2024-03-01 09:00:00", QString(150, u'x'));
    alteracao(2, 4, "DtNascimento", "2024-01-15 17:30:00");
    alteracao(3, 4, "Raca", "2024-12-31 08:00:00", "");
    alteracao(4, 5, "Sexo", "2024-01-01 00:00:00");
    // Read oldest first: ID 2 (Jan 15), ID 1 (Mar 1), ID 3 (Dec 31).
    const auto linhas = AlteracoesLinha::Ler(dono, marca(), 4);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].ID, 2);
    EXPECT_EQ(linhas[2].ID, 3);

    abrir(4, [&](fLivro1Alt1& d) {
        EXPECT_EQ(d.PropNome->text(), "Dono Sete");
        EXPECT_EQ(d.ExpDesignacao->text(), "Herdade");
        EXPECT_EQ(d.Linha->text(), "4");
        ASSERT_EQ(flex(d).Rows(), 4);
        EXPECT_EQ(flex(d).TextMatrix(1, 2), "DtNascimento");
        // The grid cell shows 100 characters of the 150-character observation. The box below it
        // shows the whole text once that row is current.
        EXPECT_EQ(flex(d).TextMatrix(2, 6).size(), 100);
        EXPECT_TRUE(d.Grelha->isColumnHidden(0));
        EXPECT_TRUE(d.Grelha->isColumnHidden(7));
        // No row is current when the dialog opens, so the box starts empty.
        EXPECT_EQ(d.Obs->toPlainText(), "");
        d.Grelha->setCurrentCell(2, 2);
        EXPECT_EQ(d.Obs->toPlainText(), QString(150, u'x'));
        // Sorted as dates, not as the texts shown.
        flex(d).Sort(1, false);
        // After the sort the Dec 31 change is first and the Jan 15 one last, the reverse of the
        // load order.
        EXPECT_EQ(flex(d).TextMatrix(1, 2), "Raca");
        EXPECT_EQ(flex(d).TextMatrix(3, 2), "DtNascimento");
    });
}

TEST_F(fLivro1Alt1_, TheObservationIsSavedAsTyped)
{
    alteracao(1, 4, "Sexo", "2024-03-01 09:00:00", "velha");
    alteracao(2, 4, "Raca", "2024-03-02 09:00:00", "outra");
    abrir(4, [&](fLivro1Alt1& d) {
        d.bGravar->click();  // no row current: nothing written
        d.Grelha->setCurrentCell(1, 2);
        // The empty text must be saved as typed, not taken as "no change".
        d.Obs->setPlainText("");
        d.bGravar->click();
        d.Grelha->setCurrentCell(2, 2);
        EXPECT_EQ(d.Obs->toPlainText(), "outra");
        d.Grelha->setCurrentCell(1, 2);
        EXPECT_EQ(d.Obs->toPlainText(), "");
        // The grid's observation cell keeps what was loaded. Only the box, on returning to the
        // row, and the file show the saved value.
        EXPECT_EQ(flex(d).TextMatrix(1, 6), "velha");
    });
    // Stored as an empty text, not as NULL.
    EXPECT_EQ(valor("SELECT Obs IS NULL FROM LivrosAlt WHERE ID = 1").toInt(), 0);
    EXPECT_EQ(valor("SELECT Obs FROM LivrosAlt WHERE ID = 1").toString(), "");
    EXPECT_EQ(valor("SELECT Obs FROM LivrosAlt WHERE ID = 2").toString(), "outra");
}

TEST_F(fLivro1Alt1_, AFailedSaveIsToldAfterTheRollback)
{
    alteracao(1, 4, "Sexo", "2024-03-01 09:00:00", "velha");
    // The trigger refuses every update of the change log, so any save fails.
    pasta.exec("CREATE TRIGGER recusa BEFORE UPDATE ON LivrosAlt BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    ScriptedMessages mensagens;
    abrir(4, [&](fLivro1Alt1& d) {
        d.Grelha->setCurrentCell(1, 2);
        d.Obs->setPlainText("nova");
        mensagens.expect("Ocorreu o Erro: ").withTitle("Gravar Observações");
        d.bGravar->click();
        // The error message ends with the cancellation notice, shown after the rollback.
        EXPECT_TRUE(mensagens.shown().last().text.endsWith("\r\n\r\nGravação cancelada!..."));
        // The typed text is kept and the dialog stays open, so the user can try again.
        EXPECT_EQ(d.Obs->toPlainText(), "nova");
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(valor("SELECT Obs FROM LivrosAlt WHERE ID = 1").toString(), "velha");
}

}  // namespace
