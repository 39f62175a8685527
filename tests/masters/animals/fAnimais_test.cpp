/*
 * Exercises the animals list window fAnimais against a generated database of six animals of two
 * owners, built before the window is made. The tests check the grid's rows and record count as the
 * owner, holding, valid box and filter dialog narrow them, the ordering by a clicked header and
 * how it lasts, the wildcard and date search forward and back from the current cell, the card
 * opened from the list moving the list's own recordset, and the locked mode with its filters
 * fixed.
 */
#include "masters/animals/fAnimais.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "masters/animals/fAnimal.h"
#include "tests/support/Fotografia.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

using msg::Answer;

// Animals of two owners, tags beginning "PT" among others, one of them in
// a situation that is not valid.
class Janela : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;
    std::optional<fAnimais> forma;  // made once the rows are in

    void SetUp() override
    {
        // Portuguese formats are needed for the expected texts and for the search to read
        // "01-05-2020" as a date; TearDown puts the C locale back for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // The breed and situation tables are emptied so the rows below are their only content.
        for (const char* t : {"TbRacas", "TbSituacoes"})
            pasta.exec(QString("DELETE FROM %1").arg(t));
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Ana'), (2, 'Rui')");
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'E1', 'Monte')");
        pasta.exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (1, 'Mertolenga'), (2, 'Árabe')");
        // Situation 2 is the only one not valid, so PT02 is the animal the valid box removes.
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (1, 'Presente', 1), (2, 'Morto', 0)");
        // Each row: tag, owner, breed, situation; all are in holding E1 and born on 1 May 2020.
        const char* linhas[][4] = {{"AA01", "1", "1", "1"}, {"PT01", "1", "2", "1"}, {"PT02", "2", "1", "2"},
                                   {"XB03", "1", "2", "1"}, {"PT04", "1", "1", "1"}, {"ZZ05", "2", "1", "1"}};
        for (const auto& l : linhas)
            pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Raca, Situacao, DtNascimento)"
                       " VALUES (?, ?, 'E1', ?, ?, '2020-05-01')",
                       {l[0], QString(l[1]).toInt(), QString(l[2]).toInt(), QString(l[3]).toInt()});
        forma.emplace();
        forma->show();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Tag of the list recordset's current record, which the searches and the card move.
    QString actual() { return forma->Data1()->value("Auricular").toString(); }
    QStringList grelha()
    {
        QStringList marcas;
        for (int r = 0; r < forma->Grelha->model()->rowCount(); ++r)
            marcas << forma->Grelha->model()->index(r, 0).data().toString();
        return marcas;
    }
    bool escondida(int coluna) { return forma->Grelha->isColumnHidden(coluna); }
};

// Every button of the toolbar carries its picture.
TEST_F(Janela, TheToolbarShowsItsPictures)
{
    for (QAction* a : forma->Barra->actions())
        if (!a->isSeparator())
            EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
    guardarImagem(*forma->Barra, QStringLiteral("fAnimais-barra"));
}

TEST_F(Janela, OwnerAndValidBoxNarrowTheListAndItsCount)
{
    EXPECT_EQ(grelha(), QStringList({"AA01", "PT01", "PT02", "PT04", "XB03", "ZZ05"}));
    EXPECT_EQ(forma->painelRegistos->text(), "Registos: 6");
    EXPECT_EQ(forma->painelOrdem->text(), "Ordenação: Auricular ");
    // Column 1 is shown while no owner is chosen and hidden once one is; column 2 likewise follows
    // the holding.
    EXPECT_FALSE(escondida(1));
    EXPECT_EQ(forma->Grelha->model()->headerData(5, Qt::Horizontal).toString(), "Raça");

    forma->Proprietario->setmValorNumero(1);
    EXPECT_EQ(grelha(), QStringList({"AA01", "PT01", "PT04", "XB03"}));
    EXPECT_TRUE(escondida(1));
    EXPECT_FALSE(escondida(2));
    forma->Exploracao->setmValorCodigo("E1");
    EXPECT_TRUE(escondida(2));
    EXPECT_FALSE(escondida(14));

    forma->Proprietario->setmValorNumero(2);
    // Changing the owner clears the holding chosen for the previous one.
    EXPECT_TRUE(forma->Exploracao->mValorCodigo().isEmpty());
    EXPECT_EQ(grelha(), QStringList({"PT02", "ZZ05"}));
    // PT02 is in situation 2, not valid, so ticking the box leaves ZZ05.
    forma->cValidos->click();
    EXPECT_EQ(grelha(), QStringList({"ZZ05"}));
    EXPECT_EQ(forma->painelRegistos->text(), "Registos: 1");
    forma->cValidos->click();
    EXPECT_EQ(forma->painelRegistos->text(), "Registos: 2");
}

TEST_F(Janela, TheBreedHeaderOrdersByTheBreedsNameAndTheOrderLasts)
{
    const int raca = 5;
    forma->Grelha->horizontalHeader()->sectionClicked(raca);
    EXPECT_EQ(forma->painelOrdem->text(), "Ordenação: Raça ");
    EXPECT_EQ(forma->OrdemActual(), "raca1");
    // Sorted by name, Árabe (code 2: PT01, XB03) comes before Mertolenga (code 1), with tags
    // ordering each breed.
    EXPECT_EQ(grelha(), QStringList({"PT01", "XB03", "AA01", "PT02", "PT04", "ZZ05"}));
    forma->Proprietario->setmValorNumero(2);
    EXPECT_EQ(grelha(), QStringList({"PT02", "ZZ05"}));
    // Owner 0 shows every owner again, still in breed order.
    forma->Proprietario->setmValorNumero(0);
    EXPECT_EQ(grelha().first(), "PT01");
}

TEST_F(Janela, SearchingPTStarForwardWithEnterAndBackwardWithShiftEnter)
{
    // The search starts after the current cell, here row 0, AA01.
    forma->Grelha->setCurrentIndex(forma->Grelha->model()->index(0, 0));
    forma->txtBusca->setText(" PT* ");
    QTest::keyClick(forma->txtBusca, Qt::Key_Return);
    EXPECT_EQ(actual(), "PT01");
    EXPECT_EQ(forma->Grelha->currentIndex().row(), 1);
    // Return and keypad Enter both go forward: PT02, then PT04.
    QTest::keyClick(forma->txtBusca, Qt::Key_Return);
    QTest::keyClick(forma->txtBusca, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(actual(), "PT04");
    QTest::keyClick(forma->txtBusca, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(actual(), "PT02");
    QTest::keyClick(forma->txtBusca, Qt::Key_Return, Qt::ControlModifier);  // nothing
    EXPECT_EQ(actual(), "PT02");
    // Backward from PT02 finds PT01; one more finds nothing, shows the message and stays put.
    forma->bBuscaBack->click();
    EXPECT_EQ(actual(), "PT01");
    mensagens.expect("Não foi encontrado mais nenhum registo com estas características...")
        .withTitle("Valor Não Encontrado")
        .withIcon(msg::Information);
    forma->bBuscaBack->click();
    EXPECT_EQ(actual(), "PT01");

    // A date column wants a date; an empty text only beeps.
    forma->Grelha->setCurrentIndex(forma->Grelha->model()->index(1, 4));
    forma->txtBusca->setText("PT*");
    mensagens.expect("O valor inserido não é uma data válida...").withTitle("Valor Inválido");
    forma->bBusca->click();
    forma->txtBusca->setText("01-05-2020");
    forma->bBusca->click();
    EXPECT_EQ(actual(), "PT02");
    forma->txtBusca->setText("  ");
    forma->bBusca->click();
    EXPECT_EQ(mensagens.beeps(), 1);
}

TEST_F(Janela, TheCardBrowsesTheListAndMovesIt)
{
    forma->Grelha->setCurrentIndex(forma->Grelha->model()->index(1, 0));
    QString vista;
    QuandoModal<fAnimal> ficha([&](fAnimal& f) {
        // The card works on the list's own recordset, so its moves show in the grid.
        EXPECT_EQ(f.DN, forma->Data1());
        vista = f.DN->value("Auricular").toString();
        // Two moves from PT01 reach PT04 via PT02.
        f.MostrarRegisto(1, 0);
        f.MostrarRegisto(1, 0);
        f.reject();
    });
    forma->bConsultar->trigger();
    ASSERT_TRUE(ficha.visto());
    EXPECT_EQ(vista, "PT01");
    EXPECT_EQ(actual(), "PT04");
    // After the card closes the grid's current row follows it: PT04 is row 3.
    EXPECT_EQ(forma->Grelha->currentIndex().row(), 3);
}

TEST_F(Janela, TheBuildersConditionStaysUntilClearedAndTheValidBoxStillHolds)
{
    // Clearing these stored settings gives the filter dialog the same start on every run.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KVCrivador")).clear();
    // Sets Raça = Mertolenga in the filter dialog's first row and leaves by the named button.
    auto filtrar = [&](const char* botao) {
        QuandoModal<QDialog> filtro([&](QDialog& d) {
            ASSERT_EQ(d.objectName(), "fFiltro");
            auto* campo = d.findChild<QComboBox*>("Campo_0");
            campo->setCurrentIndex(campo->findText("Raça"));
            auto* lista = d.findChild<QComboBox*>("vLista_0");
            lista->setCurrentIndex(lista->findText("Mertolenga"));
            d.findChild<QPushButton*>(botao)->click();
        });
        forma->bFiltrar->trigger();
        EXPECT_TRUE(filtro.visto());
    };
    filtrar("bConfirmar");
    EXPECT_EQ(grelha(), QStringList({"AA01", "PT02", "PT04", "ZZ05"}));
    // The filter button's picture marks that a condition is active.
    EXPECT_EQ(forma->bFiltrar->property("imagem").toString(), "filtrob1");
    forma->cValidos->click();
    // The valid box applies on top of the condition, removing PT02.
    EXPECT_EQ(grelha(), QStringList({"AA01", "PT04", "ZZ05"}));
    forma->Proprietario->setmValorNumero(2);
    EXPECT_EQ(grelha(), QStringList({"ZZ05"}));
    // Cancel keeps the condition and the owner's narrowing as they were.
    filtrar("bCancelar");
    EXPECT_EQ(grelha(), QStringList({"ZZ05"}));
    // Clearing restores the button's picture; unticking the box then shows both of owner 2's
    // animals.
    filtrar("bLimparFiltro");
    EXPECT_TRUE(forma->FiltroActual().isEmpty());
    EXPECT_EQ(forma->bFiltrar->property("imagem").toString(), "filtrob");
    forma->cValidos->click();
    EXPECT_EQ(grelha(), QStringList({"PT02", "ZZ05"}));
}

TEST_F(Janela, LockedFromAPenWithValidAnimalsOnly)
{
    pasta.exec("UPDATE Animais SET Situacao = 2 WHERE Auricular = 'XB03'");
    fAnimais locked;
    // Owner 1 with holding E1 holds AA01, PT01, XB03 and PT04; with XB03 dead, three are valid.
    locked.Proprietario->setmValorNumero(1);
    locked.Exploracao->setmValorCodigo("E1");
    locked.cValidos->setChecked(true);
    locked.BloquearFiltros = true;
    locked.show();
    // The locked form hides its filter panel and locks the owner box, yet the valid box can still
    // be unticked.
    EXPECT_FALSE(locked.pBase1->isVisible());
    EXPECT_TRUE(locked.Proprietario->Locked());
    EXPECT_EQ(locked.painelRegistos->text(), "Registos: 3");
    locked.cValidos->click();
    EXPECT_EQ(locked.painelRegistos->text(), "Registos: 4");
    EXPECT_FALSE(locked.cValidos->isChecked());
    locked.close();
}

}  // namespace
