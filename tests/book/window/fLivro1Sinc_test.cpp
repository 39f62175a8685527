// The synchronisation dialog: no field chosen is refused with its warning;
// a run reports each field to the book window, which marks only its own
// rows; the dialog cannot be closed while it runs and reads "&Sair" after.
#include "book/window/fLivro1Sinc.h"

#include "book/window/GrelhaLivro.h"
#include "book/window/clsLivrosVer.h"
#include "book/window/fLivro1.h"
#include "controls/grid/FlexGrid.h"
#include "tests/book/window/LivroFixture.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

class fLivro1Sinc_ : public LivroFixture {};

TEST_F(fLivro1Sinc_, NoFieldChosenIsRefused)
{
    ScriptedMessages mensagens;
    fLivro1Sinc d;
    // With all four field boxes unchecked, the run must be refused before it starts.
    for (QCheckBox* c : {d.cDtNascimento, d.cSexo, d.cRaca, d.cAuricularMae})
        c->setChecked(false);
    mensagens.expect("Deve indicar pelo menos um campo a sincronizar...")
        .exactly()
        .withTitle("Sincronização de Campos")
        .withStyle(msg::OKOnly | msg::Exclamation);
    d.bSincronizar->click();
    // The refused run leaves the exit button reading Cancelar, as before any run.
    EXPECT_EQ(d.bSair->text(), "Cancelar");
}

TEST_F(fLivro1Sinc_, TheBookWindowMarksTheCellsOfItsOwnRows)
{
    pasta.exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (901, 'Mertolenga')");
    // The card lies in holding X, not the fixture's, and holds a lowercase f. The three lines
    // differ from it in sex.
    pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, Sexo, Raca) "
               "VALUES ('PT1', 7, 'X', 1, 'f', 901)");
    linha(1, "PT1", {{"Sexo", "M"}, {"Raca", "Mertolenga"}, {"LinhaEliminada", 1}});
    linha(2, "PT1", {{"Sexo", "M"}, {"Raca", "Mertolenga"}});
    linha(2, "PT1", {{"Sexo", "M"}, {"Raca", "Mertolenga"}}, "Livros", dono, "OUTRA");
    QTimer temporizador;
    bool visto = false;
    // Polls every 5 ms until the book window is modal and its first load has ended. visto makes
    // the body run once.
    QObject::connect(&temporizador, &QTimer::timeout, [&] {
        auto* j = qobject_cast<fLivro1*>(QApplication::activeModalWidget());
        if (!j || !j->Carregado() || j->aCarregar() || visto)
            return;
        visto = true;
        QuandoModal<fLivro1Sinc> sinc([&](fLivro1Sinc& d) {
            EXPECT_EQ(d.Proprietario, dono);
            EXPECT_EQ(d.Exploracao, marca());
            d.cEliminadas->setChecked(true);
            d.bSincronizar->click();
            EXPECT_EQ(d.bSair->text(), "&Sair");
            EXPECT_TRUE(d.bSair->isEnabled());
            d.bSair->click();
        });
        j->bSincronizar->click();
        EXPECT_TRUE(sinc.visto());
        FlexGrid& g = *j->grelha().flex();
        const int cSexo = j->grelha().Coluna(LinhasLivro::Sexo);
        EXPECT_EQ(g.TextMatrix(3, cSexo), "F");
        EXPECT_EQ(g.TextMatrix(4, cSexo), "F");
        EXPECT_FALSE(g.CellPicture(3, cSexo).isNull());
        // The deleted line keeps its E, and the line just changed shows A.
        EXPECT_EQ(g.TextMatrix(3, j->grelha().Coluna(LinhasLivro::Estado)), "E");
        EXPECT_EQ(g.TextMatrix(4, j->grelha().Coluna(LinhasLivro::Estado)), "A");
        j->close();
    });
    temporizador.start(5);
    clsLivrosVer livro;
    livro.Proprietario = dono;
    livro.Exploracao = marca();
    livro.Executar();
    EXPECT_TRUE(visto);
    // All three lines, OUTRA's included, now hold the card's f, with one log row each.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Livros WHERE Sexo = 'f'").toInt(), 3);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LivrosAlt").toInt(), 3);
}

TEST_F(fLivro1Sinc_, ClosingIsRefusedWhileRunning)
{
    fLivro1Sinc d;
    d.show();
    // A disabled exit button stands for a running synchronisation, and closing is refused while it
    // is disabled.
    d.bSair->setEnabled(false);  // as during a run
    d.close();
    EXPECT_TRUE(d.isVisible());
    d.bSair->setEnabled(true);
    d.close();
    EXPECT_FALSE(d.isVisible());
}

}  // namespace
