/*
 * Exercises the fProprietario owner card over a recordset of the Proprietarios table. The
 * fixture's abrir opens the recordset, positions it, hands it to the card through DN and sets
 * new-record mode when the table is empty, as the card's opener does. Tests cover numbering and
 * saving of new owners, the required boxes, the guarded ways of closing in new mode, rights
 * levels, deletion rules, area refresh after the holdings card, postal codes missing from the
 * list, and searching.
 */
#include "masters/owners/fProprietario.h"

#include "controls/combo/ComboCPO.h"
#include "masters/owners/clsFicProprietarios.h"
#include "masters/owners/fExploracao.h"
#include "masters/reference/fTbCodPostal.h"
#include "platform/db/Recordset.h"
#include "tests/masters/owners/OwnersFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using msg::Answer;

class FichaProprietario : public OwnersFixture {
protected:
    // Restores the C locale because the area test sets a Portuguese default, which would otherwise
    // leak into later tests.
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        OwnersFixture::TearDown();
    }

    // The card over every owner, as the opener leaves it, shown.
    std::unique_ptr<fProprietario> abrir()
    {
        // The recordset is kept in the fixture so it outlives the card that holds a raw pointer to
        // it.
        auto janela = std::make_unique<fProprietario>();
        rs = std::make_unique<db::Recordset>(Proprietarios::AbrirProprietarios(base()));
        if (rs->recordCount() > 0)
            rs->moveFirst();
        janela->DN = rs.get();
        janela->ModoNovo = rs->recordCount() == 0;
        janela->show();
        return janela;
    }

    static void preencher(fProprietario& f, const QString& numero)
    {
        f.Numero->setText(numero);
        f.Contribuinte->setText(" 500100200 ");
        f.Nome->setText("  Maria Lopes ");
    }

    std::unique_ptr<db::Recordset> rs;
};

TEST_F(FichaProprietario, ANewOwnerAfter1_2And7Is8AndIsStoredRoundedAndTrimmed)
{
    for (int n : {1, 2, 7})
        proprietario(n);
    ScriptedMessages messages;
    auto f = abrir();
    f->bNovo->click();
    EXPECT_EQ(f->windowTitle(), "Ficha de Proprietário [NOVA]");
    // The proposed number is the highest existing plus one: owners 1, 2 and 7 give 8.
    EXPECT_EQ(f->Numero->text(), "8");
    EXPECT_FALSE(f->Numero->isReadOnly());
    for (QWidget* w : QList<QWidget*>{f->bEliminar, f->bBuscas, f->bSair, f->bExploracoes})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    preencher(*f, "7");
    messages.expect("Já existe um Proprietário com este Número...").exactly().withTitle("Registo Já Existe");
    // A duplicate number is refused before any trimming, so the card stays in new mode with the
    // name as typed.
    f->bGravar->click();
    EXPECT_TRUE(f->ModoNovo);
    EXPECT_EQ(f->Nome->text(), "  Maria Lopes ");

    f->Numero->setText("12.7");
    f->Telefone2->setText(" 255 000 111 ");
    // "12.7" rounds to 13 on saving.
    f->bGravar->click();
    EXPECT_FALSE(f->ModoNovo);
    EXPECT_EQ(f->windowTitle(), "Ficha de Proprietário");
    EXPECT_EQ(f->Numero->text(), "13");
    // In SQLite, || gives NULL if any operand is NULL. The full result shows that the empty
    // Telefone1 and Obs were stored as empty strings.
    EXPECT_EQ(value("SELECT Nome || '|' || Contribuinte || '|' || Telefone1 || '|' || Telefone2 || '|' || Obs "
                    "FROM Proprietarios WHERE Numero = 13"),
              "Maria Lopes|500100200||255 000 111|");
    // Only the three fixture owners have a NULL among Fax, BI and Obs; the saved owner 13 has
    // none.
    EXPECT_EQ(value("SELECT count(*) FROM Proprietarios WHERE Fax IS NULL OR BI IS NULL OR Obs IS NULL").toInt(), 3);
}

TEST_F(FichaProprietario, TheRequiredBoxesRefuseWithABeepAndTheFocus)
{
    struct Caso {
        QString numero;
        QString contribuinte;
        QString nome;
        QString caixa;
    };
    // Numbers of zero, non-numeric, negative or too large are refused, as are a blank contributor
    // or name.
    const QList<Caso> casos = {{"0", "1", "N", "Numero"},
                               {"abc", "1", "N", "Numero"},
                               {"-4", "1", "N", "Numero"},
                               {"99999999999", "1", "N", "Numero"},
                               {"5", "  ", "N", "Contribuinte"},
                               {"5", "1", "   ", "Nome"}};
    ScriptedMessages messages;
    auto f = abrir();
    // The card must be the active window for focusWidget to report the box that got the focus.
    QApplication::setActiveWindow(f.get());
    int bipes = 0;
    for (const Caso& c : casos) {
        f->Numero->setText(c.numero);
        f->Contribuinte->setText(c.contribuinte);
        f->Nome->setText(c.nome);
        f->bGravar->click();
        EXPECT_EQ(messages.beeps(), ++bipes) << c.numero.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), f->findChild<QLineEdit*>(c.caixa)) << c.caixa.toStdString();
        // Every refusal beeps once, stays in new mode and stores nothing.
        EXPECT_TRUE(f->ModoNovo);
    }
    EXPECT_EQ(value("SELECT count(*) FROM Proprietarios").toInt(), 0);
}

TEST_F(FichaProprietario, NewModeRefusesEveryWayOfClosingButCancel)
{
    proprietario(1);
    ScriptedMessages messages;
    auto f = abrir();
    f->bNovo->click();
    // In new mode both the close request and Escape leave the card open.
    f->close();
    EXPECT_TRUE(f->isVisible());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f.get(), &esc);
    EXPECT_TRUE(f->isVisible());
    // A second click on New cancels: the number returns to the shown owner's and the button
    // regains its caption.
    f->bNovo->click();
    EXPECT_EQ(f->Numero->text(), "1");
    EXPECT_EQ(f->bNovo->text(), "&Novo");
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(messages.shown().size(), 0);
}

TEST_F(FichaProprietario, TheLevelOfProprietariosSetsTheButtons)
{
    proprietario(1);
    struct Caso {
        int nivel;
        bool novo;
        bool gravar;
        bool eliminar;
    };
    // 7 is no level: the buttons stay as built.
    const QList<Caso> casos = {{0, false, false, false}, {1, true, true, false}, {2, true, true, true},
                               {7, true, true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        nivel(c.nivel);
        ScriptedMessages messages;
        auto f = abrir();
        EXPECT_EQ(f->bNovo->isEnabled(), c.novo);
        EXPECT_EQ(f->bGravar->isEnabled(), c.gravar);
        EXPECT_EQ(f->bEliminar->isEnabled(), c.eliminar);
        EXPECT_TRUE(f->bBuscas->isEnabled());
    }
    // Level 0 on an empty table: new-record mode with Cancel off as the level
    // leaves it; the close box leaves the card.
    run("DELETE FROM Proprietarios");
    nivel(0);
    ScriptedMessages messages;
    auto f = abrir();
    EXPECT_TRUE(f->ModoNovo);
    EXPECT_FALSE(f->bGravar->isEnabled());
    EXPECT_FALSE(f->bNovo->isEnabled());
    f->close();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(FichaProprietario, DeletingIsRefusedForAnOwnerWithHoldingsAndClosesOnTheLast)
{
    proprietario(1);
    proprietario(2);
    proprietario(3);
    exploracao(1, "PT01");
    ScriptedMessages messages;
    auto f = abrir();
    messages.expect("Não pode eliminar este Proprietário porque tem Explorações abertas...")
        .exactly()
        .withTitle("Eliminar Proprietário")
        .withStyle(msg::Exclamation);
    f->bEliminar->click();
    f->MostrarRegisto(3);
    // Owner 1 has a holding and is refused. Owner 3 is shown so the confirmation can be tested,
    // first answered No to keep all three rows.
    messages.expect("Confirma a eliminação desta ficha de Proprietário?", Answer::No)
        .withTitle("Eliminar Proprietário")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    f->bEliminar->click();
    EXPECT_EQ(value("SELECT count(*) FROM Proprietarios").toInt(), 3);
    messages.expect("Confirma a eliminação desta ficha de Proprietário?", Answer::Yes);
    f->bEliminar->click();
    EXPECT_EQ(f->Numero->text(), "2");  // the last deleted: the one before it
    run("DELETE FROM Exploracoes");
    messages.expect("Confirma a eliminação desta ficha de Proprietário?", Answer::Yes);
    // Deleting owners 2 and then 1, the last, closes the card and leaves the table empty.
    f->bEliminar->click();
    messages.expect("Confirma a eliminação desta ficha de Proprietário?", Answer::Yes);
    f->bEliminar->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(value("SELECT count(*) FROM Proprietarios").toInt(), 0);
}

TEST_F(FichaProprietario, TheAreaTotalFollowsAHoldingAddedOnItsCard)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    proprietario(4);
    exploracao(4, "PT01", 30);
    ScriptedMessages messages;
    auto f = abrir();
    EXPECT_EQ(f->AreaTotal->text(), "30,000");
    naJanela<fExploracao>([](fExploracao& e) {
        e.bNova->click();
        e.MarcaExp->setText("pt02");
        // "12,5" parses under the Portuguese default. The mark typed as "pt02" is stored
        // uppercased, as the final query shows.
        e.AreaTotal->setText("12,5");
        e.bGravar->click();
        EXPECT_FALSE(e.ModoNovo);
    });
    f->bExploracoes->click();
    // The area is summed again after the holdings card closes: 30 plus 12.5 gives 42.5.
    EXPECT_EQ(f->AreaTotal->text(), "42,500");
    EXPECT_EQ(value("SELECT Area FROM Exploracoes WHERE Exploracao = 'PT02'").toDouble(), 12.5);
}

TEST_F(FichaProprietario, AStoredPostalCodeMissingFromTheListIsKeptUnlessChanged)
{
    run("INSERT INTO TbCPO (Codigo, Designacao) VALUES (4620001, 'Lousada')");
    proprietario(1);
    run("UPDATE Proprietarios SET CPO = 4700999");
    ScriptedMessages messages;
    auto f = abrir();
    // A stored code absent from TbCPO shows no selection, yet saving keeps the stored value.
    EXPECT_EQ(f->Cpo->mValorNumero(), 0);
    f->bGravar->click();
    EXPECT_EQ(value("SELECT CPO FROM Proprietarios").toInt(), 4700999);
    // The postal-code table opened and closed: the box gets the new list,
    // and its code set again is no change of it.
    QuandoModal<fTbCodPostal> tabela([](fTbCodPostal& t) {
        run("INSERT INTO TbCPO (Codigo, Designacao) VALUES (4700999, 'Braga')");
        t.close();
    });
    f->bTbCPO->click();
    EXPECT_TRUE(tabela.visto());
    f->bGravar->click();
    EXPECT_EQ(value("SELECT CPO FROM Proprietarios").toInt(), 4700999);
    f->MostrarRegisto(0);
    EXPECT_EQ(f->Cpo->mValorLista().toString(), "Braga");
    // An explicit change of the postal code is saved.
    f->Cpo->setmValorNumero(4620001);
    f->bGravar->click();
    EXPECT_EQ(value("SELECT CPO FROM Proprietarios").toInt(), 4620001);
}

TEST_F(FichaProprietario, ASearchWithoutAMatchStaysOnTheOwnerShown)
{
    proprietario(1, "Ana");
    proprietario(2, "Rui");
    proprietario(3, "Rui");
    ScriptedMessages messages;
    auto f = abrir();
    f->MostrarRegisto(3);
    // The match is owner 2, the first one, even though the owner shown, 3, also matches the
    // case-insensitive LIKE.
    f->BuscarRegisto("Nome LIKE 'rui%'");
    EXPECT_EQ(f->Numero->text(), "2");
    f->BuscarRegisto("Nome = 'Zé'");
    EXPECT_EQ(f->Numero->text(), "2");
    // A search with no match leaves both the card and the recordset on owner 2 and shows no
    // message.
    EXPECT_EQ(rs->value("Numero").toInt(), 2);
    EXPECT_EQ(messages.shown().size(), 0);
}

}  // namespace
