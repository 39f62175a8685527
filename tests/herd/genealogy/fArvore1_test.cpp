/*
 * Exercises the genealogy tree window fArvore1 through its panels, menu and toolbar actions. The
 * fixture adds an owner, exploration E1, a bull TOURO known only to the ancestors table, a dam
 * MAE, and a centre animal C sired by TOURO. abrir sets AnimalBase before show(), because the
 * first show loads the tree around that tag. Tests click panels or use duploClique, answer modal
 * cards through QuandoModal and expected boxes through ScriptedMessages. They then check which
 * animal is centred, which panel is selected, and how the offspring panels are laid out.
 */
#include "herd/genealogy/fArvore1.h"

#include "app/start/RegistoJanelas.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "herd/genealogy/GenPainel.h"
#include "herd/genealogy/SuperficieArvore.h"
#include "herd/genealogy/fArvore3.h"
#include "herd/genealogy/fArvoreCores.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/animals/fAnimal.h"
#include "masters/owners/fExploracao.h"
#include "masters/owners/fProprietario.h"
#include "platform/db/Recordset.h"
#include "tests/herd/genealogy/DuploClique.h"
#include "tests/herd/genealogy/GenealogiaFixture.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace FA = FamiliaArvore;

class fArvore1_ : public GenealogiaFixture {
protected:
    void SetUp() override
    {
        GenealogiaFixture::SetUp();
        run("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Ana')");
        run("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'E1', 'Herdade')");
        ascendente("TOURO", "M", "Bravo");
        bicho({.auricular = "MAE", .sexo = "F", .nome = "Mimosa"});
        // C's sire TOURO exists only in TbAscendentes, so the sire panel shows an ancestor that is
        // no row of Animais.
        bicho({.auricular = "C", .sexo = "F", .mae = "MAE", .pai = "TOURO", .nome = "Centro", .inseminacao = 1});
    }
    std::unique_ptr<fArvore1> abrir(const QString& tag = "C")
    {
        auto w = std::make_unique<fArvore1>();
        // AnimalBase must be set before show(), because the first show loads the tree, as the
        // first test checks.
        w->AnimalBase = tag;
        w->show();
        return w;
    }
    static void crias(const QString& mae, int n)
    {
        for (int i = 1; i <= n; ++i)
            bicho({.auricular = QString("%1-%2").arg(mae).arg(i), .sexo = "M", .mae = mae, .nome = "Cria"});
    }
    // The centre in the panel's own coordinates, since QTest click positions are local to the
    // widget.
    static QPoint meio(const GenPainel* p) { return p->rect().center(); }
};

TEST_F(fArvore1_, TheFirstShowFillsThePanelsAroundTheCentreAndSelectsIt)
{
    auto w = abrir();
    EXPECT_EQ(w->Animal->Auricular(), "C");
    EXPECT_EQ(w->Animal->Parametro2(), "Centro");
    EXPECT_EQ(w->Paineis[FA::Mae]->Parametro2(), "Mimosa");
    // The sire from TbAscendentes is marked by TipoAscendente 1 and by the text in Parametro3.
    EXPECT_EQ(w->Paineis[FA::Pai]->Parametro3(), "(Ascendente Gen.)");
    EXPECT_EQ(w->Paineis[FA::Pai]->TipoAscendente(), 1);
    EXPECT_EQ(w->PainelActual, w->Animal);
    EXPECT_TRUE(w->Animal->MostradaBola());
    EXPECT_EQ(w->Animal->BackColor(), CoresArvore().CorAnimalBase);
    for (QAction* a : {w->mnu_Centrar, w->mnu_Animal, w->mnu_Exploracao, w->mnu_Proprietario, w->bCentrar,
                       w->bAnimal, w->bExploracao, w->bProprietario})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    // The centre stands in the middle of the surface.
    EXPECT_NEAR(w->Animal->geometry().center().x(), w->pBase->width() / 2, 1);
    // Both position checks allow one pixel for rounding in the halves.
    EXPECT_NEAR(w->Animal->y(), w->pBase->height() / 2 + 725 / 15, 1);
    EXPECT_EQ(w->pBase->desenho().linhas.size(), 17);
    // The colour button in the surface's bottom right corner.
    EXPECT_EQ(w->pCores->geometry().bottomRight(), QPoint(w->pBase->width() - 2, w->pBase->height() - 2));
    EXPECT_EQ(w->windowTitle(), "Árvore Genealógica");
}

TEST_F(fArvore1_, ADoubleClickMovesTheCentreToAnAnimalOfTheRegisterOnly)
{
    auto w = abrir();
    // Boxes are declared before the action that shows them; pending() then tells whether each one
    // has appeared.
    ScriptedMessages mensagens;
    // An insemination bull is no animal of the register.
    mensagens.expect("Não existe um animal com este número...").exactly().withTitle("Animal Não Existe");
    duploClique(w->Paineis[FA::Pai]);
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_EQ(w->AnimalBase, "C");
    // The refused move still selects the double-clicked panel, while the centre stays on C.
    EXPECT_EQ(w->PainelActual, w->Paineis[FA::Pai]);
    // The centre only selects.
    duploClique(w->Animal);
    EXPECT_EQ(w->PainelActual, w->Animal);
    EXPECT_EQ(w->AnimalBase, "C");

    duploClique(w->Paineis[FA::Mae]);
    // Moving to MAE reloads the whole tree: the centre panel shows her, and C becomes her only
    // offspring in Filho[1], since Filho is used from index 1.
    EXPECT_EQ(w->AnimalBase, "MAE");
    EXPECT_EQ(w->Animal->Parametro2(), "Mimosa");
    EXPECT_EQ(w->PainelActual, w->Animal);
    ASSERT_EQ(w->NumFilhos, 1);
    EXPECT_EQ(w->Filho[1]->Auricular(), "C");
    // And back down through the offspring.
    duploClique(w->Filho[1]);
    EXPECT_EQ(w->AnimalBase, "C");
    // Across all the double clicks, only the message about the bull appeared.
    EXPECT_EQ(mensagens.shown().size(), 1);
}

TEST_F(fArvore1_, TheRightButtonSelectsAndPopsUpTheMenuWithItsCommandsForTheRegisterOnly)
{
    auto w = abrir();
    EXPECT_EQ(w->mnu->defaultAction(), w->mnu_Centrar);
    struct Caso {
        FA::Lugar lugar;
        Qt::MouseButton botao;
        bool menu;
        bool comandos;
    };
    // The right button pops up the menu on any panel. The commands are enabled only for an animal
    // of the register (MAE), not for the ancestor-table sire, and an empty panel still takes the
    // selection.
    const QList<Caso> casos = {{FA::Pai, Qt::RightButton, true, false},
                               {FA::Pai, Qt::LeftButton, false, false},
                               {FA::Mae, Qt::RightButton, true, true},
                               {FA::MaeAvoF, Qt::LeftButton, false, false}};  // an empty panel
    for (const Caso& c : casos) {
        GenPainel* p = w->Paineis[c.lugar];
        // Each click moves the ball to the clicked panel and removes it from the centre.
        QTest::mouseClick(p, c.botao, {}, meio(p));
        EXPECT_EQ(w->PainelActual, p);
        EXPECT_TRUE(p->MostradaBola());
        EXPECT_FALSE(w->Animal->MostradaBola());
        EXPECT_EQ(w->mnu->isVisible(), c.menu) << FA::Nome(c.lugar);
        // The popup is hidden so the next case starts with it closed.
        w->mnu->hide();
        EXPECT_EQ(w->mnu_Centrar->isEnabled(), c.comandos);
        EXPECT_EQ(w->bProprietario->isEnabled(), c.comandos);
        EXPECT_EQ(p->Bevel(), 0);  // no press feedback on the tree
    }
}

TEST_F(fArvore1_, FromFiveToSixOffspringThePanelsTurnNarrowAndBack)
{
    // V6 is V5's daughter, so V5 has four calves plus V6 (five offspring), while V6 gets six.
    bicho({.auricular = "V5", .sexo = "F"});
    bicho({.auricular = "V6", .sexo = "F", .mae = "V5"});
    crias("V5", 4);
    crias("V6", 6);
    // Every animal's NumCasa becomes 'N' plus its tag, which is why V6 later shows as "E1 [NV6]".
    run("UPDATE Animais SET NumCasa = 'N' || Auricular");
    auto w = abrir("V5");
    ASSERT_EQ(w->NumFilhos, 5);
    // Five offspring still fit as horizontal 106x70 panels; six turn every offspring panel into a
    // vertical 46x100 one.
    EXPECT_EQ(w->Filho[1]->size(), QSize(106, 70));
    EXPECT_FALSE(w->Filho[1]->Vertical());
    w->AnimalBase = "V6";
    // CarregarArvore reloads the tree for the new AnimalBase in the same window.
    w->CarregarArvore();
    ASSERT_EQ(w->NumFilhos, 6);
    for (int i = 0; i <= FA::MaximoFilhos; ++i)
        EXPECT_EQ(w->Filho[i]->isVisible(), i >= 1 && i <= 6) << i;
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(w->Filho[i]->Vertical());
        EXPECT_EQ(w->Filho[i]->size(), QSize(46, 100));
        EXPECT_EQ(w->Filho[i]->Parametro2(), "");  // nothing kept from V5's calves
        EXPECT_EQ(w->Filho[i]->Parametro3(), "");
    }
    // The unused slot 0 is resized along with the others, even though it stays hidden.
    EXPECT_EQ(w->Filho[0]->size(), QSize(46, 100));
    duploClique(w->Paineis[FA::Mae]);
    ASSERT_EQ(w->AnimalBase, "V5");
    EXPECT_FALSE(w->Filho[1]->Vertical());
    EXPECT_EQ(w->Filho[1]->size(), QSize(106, 70));
    // Going back to five offspring restores horizontal panels. V6 lands in slot 5, and slot 6 is
    // hidden again.
    EXPECT_EQ(w->Filho[5]->Parametro3(), "E1 [NV6]");
    EXPECT_FALSE(w->Filho[6]->isVisible());
}

TEST_F(fArvore1_, TheCommandsOpenTheCardsOfTheSelectedAnimal)
{
    // Registers the window openers that the card commands use to open fAnimal, fExploracao and
    // fProprietario.
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    auto w = abrir();
    QTest::mouseClick(w->Paineis[FA::Mae], Qt::LeftButton, {}, meio(w->Paineis[FA::Mae]));
    // QuandoModal handles the next modal of its type in the callback, and visto() tells whether
    // one appeared.
    QuandoModal<fAnimal> animal([](fAnimal& f) {
        EXPECT_EQ(f.Auricular->text(), "MAE");
        f.reject();
    });
    w->mnu_Animal->trigger();
    EXPECT_TRUE(animal.visto());
    QuandoModal<fExploracao> exploracao([](fExploracao& e) {
        EXPECT_EQ(e.MarcaExp->text(), "E1");
        e.reject();
    });
    // The menu and toolbar entries open the same cards: MAE belongs to exploration E1 and owner 1
    // from SetUp.
    w->bExploracao->trigger();
    EXPECT_TRUE(exploracao.visto());
    QuandoModal<fProprietario> dono([](fProprietario& p) {
        EXPECT_EQ(p.Numero->text(), "1");
        p.reject();
    });
    w->mnu_Proprietario->trigger();
    EXPECT_TRUE(dono.visto());
    // Centrar moves the tree to her.
    w->bCentrar->trigger();
    EXPECT_EQ(w->AnimalBase, "MAE");
}

TEST_F(fArvore1_, EscapeLeavesTheTreeOpenAndSairClosesIt)
{
    auto w = abrir();
    // Escape must not close the tree; only Sair does.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    w->bSair->trigger();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(fArvore1_, TheColourDialogStoresOnlyWhatIsConfirmedAndTheTreeRereadsIt)
{
    auto w = abrir();
    const auto escolhaAntes = fArvoreCores::EscolherCor;
    // The chooser hook is replaced so no real dialog opens. It always answers QColor(0,0,255),
    // which CorFundo keeps as 0xFF0000.
    fArvoreCores::EscolherCor = [](const QColor&, QWidget*) { return std::optional<QColor>(QColor(0, 0, 255)); };
    struct Caso {
        const char* botao;  // the one that closes the dialog
        QString guardado;   // the background stored afterwards
    };
    // Cancelar leaves CorFundo empty in the ini, while Confirmar stores 0xFF0000 written in
    // decimal as 16711680.
    const QList<Caso> casos = {{"bCancelar", ""}, {"bConfirmar", "16711680"}};
    for (const Caso& c : casos) {
        QuandoModal<fArvoreCores> cores([&c](fArvoreCores& d) {
            d.bCorFundo->click();
            EXPECT_EQ(d.Cores.CorFundo.valor(), 0xFF0000);
            d.findChild<QPushButton*>(c.botao)->click();
        });
        w->bCores->trigger();
        ASSERT_TRUE(cores.visto());
        EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "CorFundo", ""), c.guardado) << c.botao;
        // In both cases the window's Cores match what LerCoresArvore reads back, so the tree
        // rereads the settings after the dialog.
        EXPECT_EQ(w->Cores, LerCoresArvore());
    }
    // Restores the real chooser so later tests see the original hook.
    fArvoreCores::EscolherCor = escolhaAntes;
}

TEST_F(fArvore1_, TheLegendClosesByItsButtonInTheTopRightCorner)
{
    auto w = abrir();
    QuandoModal<fArvore3> legenda([](fArvore3& l) {
        EXPECT_EQ(l.windowTitle(), "Árvore - Legenda");
        EXPECT_EQ(l.bSair->geometry().topRight(), QPoint(l.width() - 1, 0));
        l.bSair->click();
    });
    w->bLegenda->trigger();
    EXPECT_TRUE(legenda.visto());
}

TEST_F(fArvore1_, AnEngineErrorIsToldOnceAndTheCursorComesBack)
{
    // With Animais renamed, the tree's reads fail on opening; the table is renamed back at the
    // end.
    run("ALTER TABLE Animais RENAME TO AnimaisFora");
    ScriptedMessages mensagens;
    mensagens.expect("").withTitle("E R R O");
    auto w = abrir();
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_EQ(mensagens.shown().size(), 1);
    // No override cursor remains after the error, so the busy cursor is undone on that path too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    run("ALTER TABLE AnimaisFora RENAME TO Animais");
}

TEST_F(fArvore1_, TheCardsTreeButtonsOpenTheTreeOnTheirTag)
{
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    QString centro;
    QuandoModal<fArvore1> arvore([&centro](fArvore1& a) {
        centro = a.Animal->Auricular();
        a.close();
    });
    // AbrirArvore opens a modal tree centred on the given tag, with no parent widget.
    JanelasAnimal::AbrirArvore("MAE", nullptr);
    EXPECT_TRUE(arvore.visto());
    EXPECT_EQ(centro, "MAE");
}

TEST_F(fArvore1_, TheCardsTreeButtonsCentreTheTreeOnTheAnimalItsDamOrItsSire)
{
    // D's sire TOURO-R is a row of Animais, unlike TOURO, so the sire button has an animal to
    // centre on.
    bicho({.auricular = "TOURO-R", .sexo = "M"});
    bicho({.auricular = "D", .sexo = "F", .mae = "MAE", .pai = "TOURO-R"});
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    // The card reads its current record from DN, which is positioned on D.
    db::Recordset DN = db::Recordset::openDynaset(base(), "SELECT * FROM Animais ORDER BY Auricular");
    DN.findFirst("Auricular = ?", {"D"});
    fAnimal ficha;
    ficha.DN = &DN;
    ficha.show();
    ficha.SeleccionarSeparador(fAnimal::Localizacao);
    const QList<QPair<QAbstractButton*, QString>> botoes = {
        {ficha.bArvore, "D"}, {ficha.bArvoreMae, "MAE"}, {ficha.bArvorePai, "TOURO-R"}};
    for (const auto& [botao, centro] : botoes) {
        QString visto;
        QuandoModal<fArvore1> arvore([&visto](fArvore1& a) {
            visto = a.Animal->Auricular();
            a.close();
        });
        // Each button opens its own modal tree, centred on D, on its dam MAE or on its sire
        // TOURO-R.
        botao->click();
        EXPECT_TRUE(arvore.visto());
        EXPECT_EQ(visto, centro);
    }
}

}  // namespace
