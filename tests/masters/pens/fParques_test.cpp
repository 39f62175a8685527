/*
 * Tests pens, which are numbered per owner and holding. It covers the Parques helpers (next
 * number, saving, the price in the user's locale, the first missing box), the pen card fParque
 * that clsFicParquesF opens modally, and the pen list fParques with its access levels. It runs
 * under the Portuguese locale, so prices use a decimal comma. Modal cards are driven by a
 * zero-delay timer set before the call that opens them, because that call does not return until
 * the card closes.
 */
#include "masters/pens/fParques.h"

#include "app/start/RegistoJanelas.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "masters/animals/fAnimais.h"
#include "masters/pens/Parques.h"
#include "masters/pens/clsFicParquesF.h"
#include "masters/pens/fParque.h"
#include "platform/db/Recordset.h"
#include "tests/masters/partners/PartnerFixture.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using msg::Answer;

class Parques_ : public PartnerFixturePortugal {
protected:
    // Inserts a pen for the given owner, holding and number, named "Parque" plus the number, with
    // the given feed price.
    static void parque(qint32 prop, const QString& exp, int numero, double preco = 0)
    {
        run("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao, PrecoRacao) VALUES (?, ?, ?, ?, ?)",
            {prop, exp, numero, "Parque " + QString::number(numero), preco});
    }

    // Runs `accao` on the pen card the next modal opening shows.
    static void naFicha(const std::function<void(fParque&)>& accao)
    {
        // The timer fires once the modal loop is running, so the active modal widget is the card.
        // If the action leaves the card open in new mode, bNovo is clicked first: in that mode it
        // cancels the entry, which a plain close refuses with a beep.
        QTimer::singleShot(0, [accao] {
            auto* f = qobject_cast<fParque*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            accao(*f);
            if (f->isVisible()) {
                if (f->ModoNovo)
                    f->bNovo->click();
                f->close();
            }
        });
    }
};

TEST_F(Parques_, NumbersAreCountedPerHolding)
{
    // Numbers count only within owner 1 and holding E1: 12 and 7 give 13. The other holding and
    // the other owner are ignored.
    EXPECT_EQ(Parques::ProximoNumero(base(), 1, "E1"), 1);
    parque(1, "E1", 12);
    parque(1, "E1", 7);
    parque(1, "E2", 30);
    parque(2, "E1", 40);
    EXPECT_EQ(Parques::ProximoNumero(base(), 1, "E1"), 13);
    db::Recordset DN = Parques::AbrirParques(base(), 1, "E2");
    // The stored row shows the designation trimmed and a price of 0.0, with "abc" as the last
    // text. Saving the same number again in the same holding is refused.
    Parques::Ficha f{1, "E2", "12", "", " Novo ", "", "", "", "abc"};
    EXPECT_EQ(Parques::GravarRegisto(DN, base(), f, GravacaoFicha::Novo()), GravacaoFicha::Resultado::Gravado);
    EXPECT_EQ(Parques::GravarRegisto(DN, base(), f, GravacaoFicha::Novo()), GravacaoFicha::Resultado::JaExiste);
    EXPECT_EQ(value("SELECT Designacao || '|' || PrecoRacao FROM Parques WHERE Exploracao = 'E2' AND Numero = 12"),
              "Novo|0.0");
}

TEST_F(Parques_, ThePriceIsReadAndShownInTheUsersLocale)
{
    // A comma is read as the decimal point, and a non-number or empty text reads as 0. Prices are
    // shown with two decimals, so 12,345 becomes 12,35. The editing form drops trailing zeros, and
    // an unreadable text gives "0". Number 0 counts as a missing "Numero", and a blank designation
    // as a missing "Designacao".
    const QList<QPair<QString, QString>> casos = {{"1,5", "1,50"}, {"abc", "0,00"}, {"", "0,00"}, {"12,345", "12,35"}};
    for (const auto& [typed, shown] : casos)
        EXPECT_EQ(Parques::MostrarPreco(Parques::LerPreco(typed)), shown) << typed.toStdString();
    EXPECT_EQ(Parques::PrecoParaEditar("1,50"), "1,5");
    EXPECT_EQ(Parques::PrecoParaEditar("x"), "0");
    EXPECT_EQ(Parques::CaixaEmFalta({1, "E", "0", "", "Nome", "", "", "", ""}), "Numero");
    EXPECT_EQ(Parques::CaixaEmFalta({1, "E", "3", "", "  ", "", "", "", ""}), "Designacao");
}

TEST_F(Parques_, ANewPenAfterPen7Gets13AndItsFeedPrice)
{
    parque(1, "E1", 12, 0.3);
    parque(1, "E1", 7, 0.25);
    ScriptedMessages messages;
    // Opened on pen 7, the card shows its price. New proposes 13, one above the highest, and keeps
    // 0,25 from the pen shown as the default price. Closing in new mode is refused with a beep.
    // Saving as 12 gives the duplicate message. Saving as 13 succeeds and leaves new mode, and the
    // price is stored as 0.25.
    naFicha([&](fParque& f) {
        EXPECT_EQ(f.Numero->text(), "7");
        EXPECT_EQ(f.PrecoRacao->text(), "0,25");
        EXPECT_EQ(f.ExpMarca->text(), "E1");
        f.bNovo->click();
        EXPECT_EQ(f.windowTitle(), "Ficha de Parque [NOVA]");
        EXPECT_EQ(f.Numero->text(), "13");
        EXPECT_EQ(f.PrecoRacao->text(), "0,25");
        // No closing while a new pen is entered: a beep.
        f.close();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages.beeps(), 1);
        f.Numero->setText("12");
        f.Designacao->setText("Repetido");
        messages.expect("Já existe um Parque com este Número...").exactly().withTitle("Registo Já Existe");
        f.bGravar->click();
        f.Numero->setText("13");
        f.bGravar->click();
        EXPECT_FALSE(f.ModoNovo);
    });
    clsFicParquesF abridor;
    abridor.Proprietario = 1;
    abridor.Exploracao = "E1";
    abridor.BuscaParque = 7;
    abridor.Executar();
    EXPECT_EQ(value("SELECT PrecoRacao FROM Parques WHERE Numero = 13").toDouble(), 0.25);
}

TEST_F(Parques_, AHoldingWithoutPensOpensNewWithNumber1AndCancelCloses)
{
    ScriptedMessages messages;
    bool visto = false;
    // A holding with no pens opens the card already numbered 1. bNovo there cancels and closes the
    // card.
    naFicha([&](fParque& f) {
        visto = true;
        EXPECT_EQ(f.Numero->text(), "1");
        f.bNovo->click();
        EXPECT_FALSE(f.isVisible());
    });
    clsFicParquesF abridor;
    abridor.Proprietario = 1;
    abridor.Exploracao = "E9";
    abridor.Executar();
    EXPECT_TRUE(visto);
}

TEST_F(Parques_, APenWithAnimalsCannotBeDeleted)
{
    parque(1, "E1", 2);
    run("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque) VALUES ('PT1', 1, 'E1', 2)");
    ScriptedMessages messages;
    // The pen has an animal, so deleting shows the exclamation message and the pen stays.
    naFicha([&](fParque& f) {
        messages.expect("Não pode eliminar este Parque porque tem Animais agregados...")
            .exactly()
            .withTitle("Eliminar Parque")
            .withIcon(msg::Exclamation);
        f.bEliminar->click();
    });
    clsFicParquesF abridor;
    abridor.Proprietario = 1;
    abridor.Exploracao = "E1";
    abridor.Executar();
    EXPECT_EQ(value("SELECT count(*) FROM Parques").toInt(), 1);
}

class ListaParques : public Parques_ {
protected:
    // Opens the list for owner 1 and holding E1, with BuscaParque naming the pen whose row starts
    // out current. The caller owns the window.
    std::unique_ptr<fParques> abrir(int busca = 0)
    {
        auto l = std::make_unique<fParques>();
        l->nProprietario = 1;
        l->sExploracao = "E1";
        l->BuscaParque = busca;
        l->show();
        return l;
    }
};

TEST_F(ListaParques, PensAddedInTheCardShowWithoutAReload)
{
    // Two pens are added through the card from the list's bNovo. The E2 pen is never counted. The
    // list reaches 5 rows without a reload, and the last pen added is current.
    for (int n = 1; n <= 3; ++n)
        parque(1, "E1", n);
    parque(1, "E2", 9);
    ScriptedMessages messages;
    auto l = abrir();
    EXPECT_EQ(l->painelRegistos->text(), "Registos: 3");
    for (const char* nome : {"Quatro", "Cinco"}) {
        naFicha([&](fParque& f) {
            f.Designacao->setText(nome);
            f.bGravar->click();
        });
        l->bNovo->click();
    }
    EXPECT_EQ(l->painelRegistos->text(), "Registos: 5");
    EXPECT_EQ(l->Grelha->model()->rowCount(), 5);
    EXPECT_EQ(l->Grelha->model()->index(4, 1).data().toString(), "Cinco");
    EXPECT_EQ(l->Grelha->currentIndex().row(), 4);
}

TEST_F(ListaParques, TheCardsLastRowBecomesTheListsCurrentRow)
{
    for (int n = 1; n <= 8; ++n)
        parque(1, "E1", n);
    ScriptedMessages messages;
    // Opening on pen 5 makes row 4 current. The card steps one pen forward, to 6, and on return
    // row 5 is current.
    auto l = abrir(5);
    EXPECT_EQ(l->Grelha->currentIndex().row(), 4);
    naFicha([&](fParque& f) {
        EXPECT_EQ(f.Numero->text(), "5");
        f.MostrarRegisto(1);
    });
    l->bAlterar->click();
    EXPECT_EQ(l->Grelha->currentIndex().row(), 5);
}

TEST_F(ListaParques, DeletingTheLastRowAndTheOnlyRow)
{
    parque(1, "E1", 1);
    parque(1, "E1", 2);
    ScriptedMessages messages;
    auto l = abrir(2);
    // Deleting pen 2, the last row, makes row 0 current. Deleting the only row leaves none. Alter,
    // Delete and Animals then beep once each.
    messages.expect("Confirma a eliminação do registo seleccionado?", Answer::Yes)
        .withTitle("Eliminar registo")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    l->bEliminar->click();
    EXPECT_EQ(l->painelRegistos->text(), "Registos: 1");
    EXPECT_EQ(l->Grelha->currentIndex().row(), 0);
    messages.expect("Confirma a eliminação do registo seleccionado?", Answer::Yes);
    l->bEliminar->click();
    EXPECT_EQ(l->painelRegistos->text(), "Registos: 0");
    for (QPushButton* b : {l->bAlterar, l->bEliminar, l->bAnimais})
        b->click();
    EXPECT_EQ(messages.beeps(), 3);
}

TEST_F(ListaParques, ALevelThatCannotBeReadAllowsNothing)
{
    parque(1, "E1", 1);
    // With maintenance on for Proprietarios and the profile table dropped, reading the level
    // fails. An error is shown, every editing button is disabled, and a double-click beeps.
    run("UPDATE globais.Manutencoes SET Manutencao = 1 WHERE Comando = 'Proprietarios'");
    run("DROP TABLE users.Perfis1");
    ScriptedMessages messages;
    messages.expect("Ocorreu o erro").withTitle("E R R O");
    auto l = abrir();
    for (QPushButton* b : {l->bNovo, l->bAlterar, l->bEliminar})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    emit l->Grelha->doubleClicked(l->Grelha->model()->index(0, 0));
    EXPECT_EQ(messages.beeps(), 1);
}

TEST_F(ListaParques, AtLevelZeroOnlyTheAnimalsAndExitWork)
{
    parque(1, "E1", 1);
    run("UPDATE globais.Manutencoes SET Manutencao = 1 WHERE Comando = 'Proprietarios'");
    // With the profile row removed the level is zero. Editing is refused, but Animals still works.
    run("DELETE FROM users.Perfis1 WHERE Comando = 'Proprietarios'");
    ScriptedMessages messages;
    auto l = abrir();
    EXPECT_FALSE(l->bNovo->isEnabled());
    EXPECT_FALSE(l->bAlterar->isEnabled());
    EXPECT_FALSE(l->bEliminar->isEnabled());
    emit l->Grelha->doubleClicked(l->Grelha->model()->index(0, 0));
    EXPECT_EQ(messages.beeps(), 1);
    // The pen's valid animals, its choosers locked out of sight.
    run("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Ana')");
    run("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'E1', 'Monte')");
    // Registers the window openers as the program does at start, so bAnimais can open fAnimais.
    // fAnimais must arrive filtered to pen 1 of holding E1, showing valid animals only, with its
    // base panel hidden.
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();  // as the program at start
    QuandoModal<fAnimais> animais([](fAnimais& a) {
        EXPECT_EQ(a.Parque->mValorNumero(), 1);
        EXPECT_EQ(a.Exploracao->mValorCodigo(), "E1");
        EXPECT_TRUE(a.cValidos->isChecked());
        EXPECT_FALSE(a.pBase1->isVisible());
        a.bSair->trigger();
    });
    l->bAnimais->click();
    EXPECT_TRUE(animais.visto());
}

}  // namespace
