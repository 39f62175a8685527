// The filter dialog driven offscreen through the control that opens it, in a
// program that links the library and Qt alone.
#include "filter/Crivador.h"
#include "tests/filter/host/DialogoFiltro.h"
#include "tests/filter/host/TabelasCampos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include <gtest/gtest.h>

using namespace Crivex1;

namespace {

// Twips per pixel, used for the stored place and width and for the sizes: 500 px is stored as
// 7500, and 3375 twips give a height of 225 px.
constexpr int kTwipsPorPixel = 15;

// Opens the per-user native settings the dialog keeps its place in. Callers hold it in a short
// scope because a QSettings writes its changes out when destroyed, and that must happen before the
// dialog reads them.
QSettings posicoes()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KVCrivador"));
}

// Each test starts with no stored place, the C locale and the guide field table. The control has
// the host as parent and is destroyed first, as declaration order makes it. The beep counter
// catches beeps for the whole test.
class fFiltroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings guardadas(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KVCrivador"));
        guardadas.clear();
        QLocale::setDefault(QLocale::c());
        crivador.setArrayValores(camposGuias());
    }

    // The number-box test changes the default locale; setting it back here keeps that from
    // reaching later tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void abrir(const std::function<void(DialogoFiltro&)>& passos)
    {
        DialogoFiltro::executar(crivador, passos);
    }

    QWidget host;
    Crivador crivador{&host};
    ContadorBeeps beeps;
};

TEST_F(fFiltroTest, FirstUseShowsTheFirstFieldAndEqualsWithTheOtherRowsOff)
{
    abrir([](DialogoFiltro& d) {
        EXPECT_EQ(d.Campo(0)->currentText(), "Número da Guia");
        EXPECT_EQ(d.Operador(0)->currentText(), "=");
        // On first use, row 0 picks the first field and "=" out of six operators, with "Like"
        // last. Only row 1's tick is enabled, and every tick reads "e" like the combination.
        EXPECT_EQ(d.operadores(0), QStringList({"=", "<", "<=", ">", ">=", "Like"}));
        EXPECT_TRUE(d.Campo(0)->isEnabled());
        EXPECT_TRUE(d.cOper(0)->isHidden());
        EXPECT_TRUE(d.cOper(1)->isEnabled());
        for (int i = 1; i < 6; ++i) {
            EXPECT_FALSE(d.cOper(i)->isChecked()) << i;
            EXPECT_EQ(d.cOper(i)->isEnabled(), i == 1) << i;
            EXPECT_EQ(d.cOper(i)->text(), "e") << i;
            EXPECT_EQ(d.Campo(i)->currentIndex(), -1) << i;
            EXPECT_EQ(d.Operador(i)->currentIndex(), -1) << i;
            EXPECT_FALSE(d.Campo(i)->isEnabled()) << i;
            EXPECT_FALSE(d.vTexto(i)->isEnabled()) << i;
        }
        // The field combo lists every entry of the guide table, 8 here, and the combination offers
        // two joins.
        EXPECT_EQ(d.Campo(0)->count(), 8);
        EXPECT_EQ(d.Oper()->currentText(), "e");
        EXPECT_EQ(d.Oper()->count(), 2);
        d.cancelar();
    });
}

TEST_F(fFiltroTest, CaptionsFollowTheMode)
{
    const struct {
        defTipoFiltro tipo;
        const char* titulo;
        const char* limpar;
    } casos[] = {{fltTipoFiltro, "Filtro de Registos", "Limpar Filtro"},
                 {fltTipoBusca, "Busca de Registo", "Limpar Busca"}};
    for (const auto& caso : casos) {
        crivador.setTipoFiltro(caso.tipo);
        abrir([&caso](DialogoFiltro& d) {
            EXPECT_EQ(d.janela()->windowTitle(), caso.titulo);
            EXPECT_EQ(d.botao("bLimparFiltro")->text(), caso.limpar);
            EXPECT_EQ(d.botao("bConfirmar")->text(), "&Confirmar");
            EXPECT_EQ(d.botao("bCancelar")->text(), "Cancelar");
            EXPECT_EQ(d.janela()->findChild<QLabel*>("Label1")->text(), "Combinação:");
            EXPECT_EQ(d.janela()->findChild<QLabel*>("Label2_2")->text(), "Valor");
            // No close button is offered in the title bar, and opening the dialog leaves the mode
            // as set.
            EXPECT_FALSE(d.janela()->windowFlags() & Qt::WindowCloseButtonHint);
            d.cancelar();
        });
        EXPECT_EQ(crivador.TipoFiltro(), caso.tipo);
    }
}

// The entries of the guide consultation, in the SQL the database reads.
TEST_F(fFiltroTest, ConfirmBuildsTheConditionOfTheIncludedRows)
{
    abrir([](DialogoFiltro& d) {
        d.linha(0, "Data de Saída", ">=", "01-03-2003");
        d.linha(1, "País de Origem", "=", "País Comunitário");
        d.linha(2, "Exploração de Origem", "Like", "A*");
        d.confirmar();
    });
    // Included rows are joined with "and" in row order. The dd-MM-yyyy date comes out quoted as
    // yyyy-MM-dd, and the list row gives its code unquoted. For Like, each "*" becomes "%" with a
    // backslash ESCAPE clause. No beep is heard.
    EXPECT_EQ(crivador.Accao(), FltFiltro);
    EXPECT_EQ(crivador.Filtro(), "Guias253.DtSaida >= '2003-03-01' and Guias253.Pais = 1 and "
                                 "Guias253.OrigemExp Like 'A%' ESCAPE '\\'");
    EXPECT_EQ(beeps.beeps(), 0);
}

// The owner card's search.
TEST_F(fFiltroTest, SearchOnAName)
{
    crivador.setArrayValores(camposProprietarios());
    crivador.setTipoFiltro(fltTipoBusca);
    abrir([](DialogoFiltro& d) {
        d.linha(0, "Nome do Proprietário", "Like", "Sil*");
        d.confirmar();
    });
    // In search mode Like reads the same, and expressions without a table prefix come out bare.
    EXPECT_EQ(crivador.Accao(), FltFiltro);
    EXPECT_EQ(crivador.Filtro(), "Nome Like 'Sil%' ESCAPE '\\'");
}

TEST_F(fFiltroTest, OrJoinsEveryPairAndTheUsersJoinComesBack)
{
    crivador.setArrayValores(camposProprietarios());
    abrir([](DialogoFiltro& d) {
        // Index 1 of the combination is "ou". Choosing it relabels every tick, joins the rows with
        // "or", and the join is kept for the next use.
        d.Oper()->setCurrentIndex(1);
        for (int i = 1; i < 6; ++i)
            EXPECT_EQ(d.cOper(i)->text(), "ou");
        d.linha(0, "Número", "=", "3");
        d.linha(1, "Nome do Proprietário", "=", "Ana");
        d.linha(2, "Nome do Proprietário", "=", "Rui");
        d.confirmar();
    });
    EXPECT_EQ(crivador.Filtro(), "Numero = 3 or Nome = 'Ana' or Nome = 'Rui'");
    EXPECT_EQ(crivador.OperadorJuncao(), fltJuncao_OU);
    abrir([](DialogoFiltro& d) {
        EXPECT_EQ(d.Oper()->currentText(), "ou");
        EXPECT_EQ(d.cOper(1)->text(), "ou");
        d.cancelar();
    });
}

TEST_F(fFiltroTest, TickedRowsWithoutFieldOrOperatorAreLeftOut)
{
    abrir([](DialogoFiltro& d) {
        d.linha(0, "Número da Guia", "=", "A1");
        // Row 1 is ticked but has no field or operator, and row 2 has a list field with no entry
        // chosen. Both are dropped from the condition without a beep, unlike an incomplete first
        // row.
        d.cOper(1)->click();
        d.linha(2, "País de Origem", "=", "");  // a list row without an entry
        d.confirmar();
    });
    EXPECT_EQ(crivador.Filtro(), "Guias253.Numero = 'A1'");
}

TEST_F(fFiltroTest, ClearThenTheNextUseIsEmpty)
{
    crivador.setFiltro("Numero = 1");
    abrir([](DialogoFiltro& d) {
        d.linha(0, "Número da Guia", "=", "A1");
        d.linha(1, "Exploração de Origem", "=", "PT1");
        d.limpar();
    });
    // Clear answers FltLimpo and empties even a host-set condition. The next use then shows row 0
    // with no field at all, unlike a first use, which picks the first field.
    EXPECT_EQ(crivador.Accao(), FltLimpo);
    EXPECT_EQ(crivador.Filtro(), "");
    abrir([](DialogoFiltro& d) {
        EXPECT_EQ(d.Campo(0)->currentIndex(), -1);
        EXPECT_EQ(d.Operador(0)->currentIndex(), -1);
        EXPECT_EQ(d.vTexto(0)->text(), "");
        EXPECT_FALSE(d.cOper(1)->isChecked());
        EXPECT_EQ(d.Campo(1)->currentIndex(), -1);
        d.cancelar();
    });
}

TEST_F(fFiltroTest, CancelKeepsTheRowsForTheNextUse)
{
    crivador.setFiltro("Numero = 1");
    abrir([](DialogoFiltro& d) {
        d.linha(0, "Data de Saída", "<", "15-06-2024");
        d.linha(1, "País de Origem", "=", "País Terceiro");
        d.linha(2, "Certificado/Guia Sanitária", "Like", "C'1*");
        d.cancelar();
    });
    EXPECT_EQ(crivador.Accao(), FltCancelado);
    EXPECT_EQ(crivador.Filtro(), "");
    abrir([](DialogoFiltro& d) {
        EXPECT_EQ(d.Campo(0)->currentText(), "Data de Saída");
        EXPECT_EQ(d.Operador(0)->currentText(), "<");
        // Restored rows show the value widget of their field kind: a date box for the date and the
        // list for the list field. The tick below the last used row is enabled and the next one is
        // not.
        EXPECT_FALSE(d.vData(0)->isHidden());
        EXPECT_EQ(d.vData(0)->date(), QDate(2024, 6, 15));
        EXPECT_TRUE(d.cOper(1)->isChecked());
        EXPECT_EQ(d.Campo(1)->currentText(), "País de Origem");
        EXPECT_FALSE(d.vLista(1)->isHidden());
        EXPECT_EQ(d.vLista(1)->currentText(), "País Terceiro");
        EXPECT_TRUE(d.cOper(2)->isChecked());
        EXPECT_EQ(d.Operador(2)->currentText(), "Like");
        EXPECT_EQ(d.vTexto(2)->text(), "C'1*");
        EXPECT_TRUE(d.cOper(3)->isEnabled());
        EXPECT_FALSE(d.cOper(3)->isChecked());
        EXPECT_FALSE(d.cOper(4)->isEnabled());
        // Confirming the restored rows doubles the single quote inside the Like value.
        d.confirmar();
    });
    EXPECT_EQ(crivador.Filtro(), "Guias253.DtSaida < '2024-06-15' and Guias253.Pais = 2 and "
                                 "Guias253.Certificado Like 'C''1%' ESCAPE '\\'");
}

TEST_F(fFiltroTest, EscapeIsCancel)
{
    abrir([](DialogoFiltro& d) {
        d.linha(0, "Exploração de Destino", ">", "PT9");
        // Escape behaves as Cancel: the answer is FltCancelado and the row comes back on the next
        // open.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(d.janela(), &esc);
    });
    EXPECT_EQ(crivador.Accao(), FltCancelado);
    abrir([](DialogoFiltro& d) {
        EXPECT_EQ(d.Campo(0)->currentText(), "Exploração de Destino");
        EXPECT_EQ(d.vTexto(0)->text(), "PT9");
        d.cancelar();
    });
}

// Closed other than by its buttons: the rows are forgotten and the answer
// of the last use stands.
TEST_F(fFiltroTest, ClosedByTheWindowSystemResetsTheRows)
{
    abrir([](DialogoFiltro& d) {
        d.linha(0, "Número da Guia", "=", "G1");
        d.confirmar();
    });
    abrir([](DialogoFiltro& d) {
        d.linha(0, "Número da Guia", "=", "G2");
        // Closing through the window system keeps the earlier use's answer and condition but
        // forgets the rows, so the next use has no field in row 0.
        d.janela()->close();
    });
    EXPECT_EQ(crivador.Accao(), FltFiltro);
    EXPECT_EQ(crivador.Filtro(), "Guias253.Numero = 'G1'");
    abrir([](DialogoFiltro& d) {
        EXPECT_EQ(d.Campo(0)->currentIndex(), -1);
        d.cancelar();
    });
}

// A date value starts at the host's today, also after its row is cleared.
TEST_F(fFiltroTest, DateValuesStartAtTheHostsToday)
{
    // setClock replaces the control's today: every date box opens at it, and unticking a row sets
    // its date back to it. The clock is reset at the end so later tests use the real date.
    Crivex1::setClock([] { return QDate(2019, 3, 4); });
    abrir([](DialogoFiltro& d) {
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(d.vData(i)->date(), QDate(2019, 3, 4)) << i;
        d.linha(1, "Data de Saída", "=", "02-01-2020");
        d.cOper(1)->click();
        EXPECT_EQ(d.vData(1)->date(), QDate(2019, 3, 4));
        d.cancelar();
    });
    Crivex1::setClock({});
}

TEST_F(fFiltroTest, ClearingRowTwoClearsTheRowsBelowIt)
{
    abrir([](DialogoFiltro& d) {
        d.linha(0, "Número da Guia", "=", "A");
        d.linha(1, "Certificado/Guia Sanitária", "=", "B");
        d.linha(2, "Exploração de Origem", "=", "C");
        d.linha(3, "Data de Saída", "=", "02-01-2020");
        d.linha(4, "País de Origem", "=", "Portugal");
        // Clicking the ticked row 2 unticks it and empties and disables rows 2 to 5, with dates at
        // the real today, leaving only row 2's tick enabled. Rows 0 and 1 are untouched and alone
        // make the condition.
        d.cOper(2)->click();
        for (int i = 2; i < 6; ++i) {
            EXPECT_FALSE(d.cOper(i)->isChecked()) << i;
            EXPECT_EQ(d.Campo(i)->currentIndex(), -1) << i;
            EXPECT_EQ(d.Operador(i)->currentIndex(), -1) << i;
            EXPECT_EQ(d.vTexto(i)->text(), "") << i;
            EXPECT_EQ(d.vLista(i)->currentIndex(), -1) << i;
            EXPECT_EQ(d.vData(i)->date(), QDate::currentDate()) << i;
            EXPECT_FALSE(d.Campo(i)->isEnabled()) << i;
            EXPECT_FALSE(d.Operador(i)->isEnabled()) << i;
            EXPECT_FALSE(d.vTexto(i)->isEnabled()) << i;
            EXPECT_FALSE(d.vData(i)->isEnabled()) << i;
            EXPECT_EQ(d.cOper(i)->isEnabled(), i == 2) << i;
        }
        EXPECT_EQ(d.Campo(0)->currentText(), "Número da Guia");
        EXPECT_EQ(d.vTexto(1)->text(), "B");
        EXPECT_TRUE(d.cOper(1)->isChecked());
        EXPECT_TRUE(d.Campo(1)->isEnabled());
        d.confirmar();
    });
    EXPECT_EQ(crivador.Filtro(), "Guias253.Numero = 'A' and Guias253.Certificado = 'B'");
}

TEST_F(fFiltroTest, AnIncompleteFirstRowBeepsAndStaysOpen)
{
    abrir([this](DialogoFiltro& d) {
        // An empty field, then an empty operator, then a list row with no entry each beep once
        // more and keep the dialog open. Focus goes to the field combo for the first two and to
        // the list for the third.
        d.Campo(0)->setCurrentIndex(-1);
        d.confirmar();
        EXPECT_EQ(beeps.beeps(), 1);
        EXPECT_TRUE(d.janela()->isVisible());
        EXPECT_EQ(d.janela()->focusWidget(), d.Campo(0));

        d.Campo(0)->setCurrentIndex(0);
        d.Operador(0)->setCurrentIndex(-1);
        d.confirmar();
        EXPECT_EQ(beeps.beeps(), 2);
        EXPECT_EQ(d.janela()->focusWidget(), d.Campo(0));

        d.linha(0, "País de Origem", "=", "");
        d.confirmar();
        EXPECT_EQ(beeps.beeps(), 3);
        EXPECT_TRUE(d.janela()->isVisible());
        EXPECT_EQ(d.janela()->focusWidget(), d.vLista(0));
        d.cancelar();
    });
    EXPECT_EQ(crivador.Accao(), FltCancelado);
}

TEST_F(fFiltroTest, WithoutAFieldTableOnlyTheBeepAnswersConfirm)
{
    // With an empty table the field combo is empty and Confirm only beeps; Clear still closes with
    // FltLimpo.
    crivador.setArrayValores({});
    abrir([this](DialogoFiltro& d) {
        EXPECT_EQ(d.Campo(0)->count(), 0);
        d.confirmar();
        EXPECT_EQ(beeps.beeps(), 1);
        d.limpar();
    });
    EXPECT_EQ(crivador.Accao(), FltLimpo);
}

TEST_F(fFiltroTest, LikeGoesForNumbersAndDatesAndComesBackLastForText)
{
    abrir([](DialogoFiltro& d) {
        const QStringList semLike{"=", "<", "<=", ">", ">="};
        d.linha(0, "Número da Guia", "Like", "x");
        EXPECT_EQ(d.Operador(0)->currentText(), "Like");
        // A number field has no Like, so the chosen Like is dropped and no operator is left, while
        // the typed text stays. "<=" is in both lists, so it survives the switch to the date
        // field, whose value moves to a dd-MM-yyyy box. A text field puts Like back as the sixth
        // operator.
        d.Campo(0)->setCurrentIndex(d.Campo(0)->findText("Proprietário de Destino"));  // "n"
        EXPECT_EQ(d.operadores(0), semLike);
        EXPECT_EQ(d.Operador(0)->currentIndex(), -1);
        EXPECT_EQ(d.vTexto(0)->text(), "x");
        d.Operador(0)->setCurrentIndex(2);
        d.Campo(0)->setCurrentIndex(d.Campo(0)->findText("Data de Saída"));
        EXPECT_EQ(d.operadores(0), semLike);
        EXPECT_EQ(d.Operador(0)->currentText(), "<=");
        EXPECT_TRUE(d.vTexto(0)->isHidden());
        EXPECT_FALSE(d.vData(0)->isHidden());
        EXPECT_EQ(d.vData(0)->displayFormat(), "dd-MM-yyyy");
        d.Campo(0)->setCurrentIndex(d.Campo(0)->findText("Exploração de Destino"));  // "s"
        EXPECT_EQ(d.operadores(0).last(), "Like");
        EXPECT_EQ(d.operadores(0).size(), 6);
        EXPECT_FALSE(d.vTexto(0)->isHidden());
        EXPECT_EQ(d.vTexto(0)->text(), "x");
        d.cancelar();
    });
}

TEST_F(fFiltroTest, AListRowShowsLabelsAndGivesTheCode)
{
    abrir([](DialogoFiltro& d) {
        // List entries are "code|label", as the table edit below shows. The list displays the
        // labels, and the condition takes the chosen entry's code.
        d.linha(0, "Proprietário de Origem", "=", "Sousa");
        EXPECT_TRUE(d.vTexto(0)->isHidden());
        EXPECT_EQ(d.vLista(0)->count(), 2);
        EXPECT_EQ(d.vLista(0)->itemText(0), "Silva");
        d.confirmar();
    });
    EXPECT_EQ(crivador.Filtro(), "Guias253.OrigemProp = 3");
}

TEST_F(fFiltroTest, LeavingANumberBoxTidiesIt)
{
    const struct {
        QLocale locale;
        const char* typed;
        const char* shown;
        const char* condition;
    } casos[] = {
        {QLocale::c(), "12abc", "12", "Guias253.destinoProp = 12"},
        {QLocale::c(), "", "0", "Guias253.destinoProp = 0"},
        {QLocale::c(), "  -7.25e1x", "-72.5", "Guias253.destinoProp = -72.5"},
        {QLocale(QLocale::Portuguese, QLocale::Portugal), "2,5", "2,5", "Guias253.destinoProp = 2.5"},
        {QLocale(QLocale::Portuguese, QLocale::Portugal), "2.5", "2,5", "Guias253.destinoProp = 2.5"},
        {QLocale(QLocale::Portuguese, QLocale::Portugal), "1234567,5", "1234567,5", "Guias253.destinoProp = 1234567.5"},
    };
    // Leaving the number box keeps only the leading number, written in the default locale. "12abc"
    // shows 12, empty shows 0 and "-7.25e1x" reads as -72.5. The Portuguese locale takes both
    // "2,5" and "2.5" and shows "2,5". The condition uses a dot in each case.
    for (const auto& caso : casos) {
        QLocale::setDefault(caso.locale);
        abrir([&caso](DialogoFiltro& d) {
            d.linha(0, "Proprietário de Destino", "=", caso.typed);
            QFocusEvent saida(QEvent::FocusOut);
            QCoreApplication::sendEvent(d.vTexto(0), &saida);
            EXPECT_EQ(d.vTexto(0)->text(), caso.shown) << caso.typed;
            d.confirmar();
        });
        EXPECT_EQ(crivador.Filtro(), caso.condition) << caso.typed;
    }
}

TEST_F(fFiltroTest, RowsAreRestoredByPosition)
{
    abrir([](DialogoFiltro& d) {
        d.linha(0, "Proprietário de Origem", "=", "Sousa");
        d.cancelar();
    });
    FilterFields outros = camposGuias();
    // The saved row holds the list position, not the code or the label. The chosen entry was
    // second in the old list, so it comes back as the new second entry, code 8.
    outros[3].list = {"9|Abreu", "8|Braga", "4|Costa"};
    crivador.setArrayValores(outros);
    abrir([](DialogoFiltro& d) {
        EXPECT_EQ(d.vLista(0)->currentText(), "Braga");
        d.confirmar();
    });
    EXPECT_EQ(crivador.Filtro(), "Guias253.OrigemProp = 8");
}

TEST_F(fFiltroTest, TheStateFileKeepsEachRowByPositionOrResetsIt)
{
    // Reads one row's Campo, Operador, Valor and Oper keys from the control's INI state file.
    const auto valores = [this](int linha) {
        QSettings ficheiro(crivador.FicDef(), QSettings::IniFormat);
        ficheiro.beginGroup(QStringLiteral("Campo%1").arg(linha));
        return QStringList{ficheiro.value("Campo").toString(), ficheiro.value("Operador").toString(),
                           ficheiro.value("Valor").toString(), ficheiro.value("Oper").toString()};
    };
    abrir([](DialogoFiltro& d) {
        d.linha(0, "Data de Saída", ">", "01-03-2003");
        d.linha(1, "País de Origem", "<", "País Terceiro");
        d.linha(2, "Exploração de Origem", "Like", "A'*");
        d.cancelar();
    });
    // Field and operator are stored as positions. The operator position matches the list in the
    // first test: ">" is 3, "<" is 1 and "Like" is 5. Like text is stored as typed, before the
    // condition's "*" and quote handling.
    EXPECT_EQ(valores(0), QStringList({"5", "3", "01-03-2003", "1"}));
    EXPECT_EQ(valores(1), QStringList({"1", "1", "2", "1"}));
    EXPECT_EQ(valores(2), QStringList({"4", "5", "A'*", "1"}));
    // The first restore gave the row a field, hence a kind, before clearing it.
    EXPECT_EQ(valores(3), QStringList({"-1", "-1", "", "0"}));
    // Clear resets all six rows in the file.
    abrir([](DialogoFiltro& d) { d.limpar(); });
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(valores(i), QStringList({"-1", "-1", "", "0"})) << i;
}

TEST_F(fFiltroTest, AValueComesBackCutTo179Characters)
{
    // 186 characters are typed, and only the first 179 come back on the next open.
    const QString longo = QString(170, u'a') + QStringLiteral("0123456789ABCDEF");
    abrir([&longo](DialogoFiltro& d) {
        d.linha(0, "Número da Guia", "=", longo);
        d.cancelar();
    });
    abrir([&longo](DialogoFiltro& d) {
        EXPECT_EQ(d.vTexto(0)->text(), longo.left(179));
        d.cancelar();
    });
}

TEST_F(fFiltroTest, HeightIsFixedAndWidthRangesFromTheMinimumToTheScreen)
{
    abrir([](DialogoFiltro& d) {
        QDialog* janela = d.janela();
        const int ecra = janela->screen()->geometry().width();
        // Height is 3375 twips, 225 px, and fixed. The least width is 6200 twips, 413 px after
        // integer division, and the widest is the screen. Resizing below or past these limits is
        // clamped.
        EXPECT_EQ(janela->height(), 3375 / kTwipsPorPixel);
        EXPECT_EQ(janela->minimumHeight(), janela->maximumHeight());
        EXPECT_EQ(janela->minimumWidth(), 6200 / kTwipsPorPixel);
        EXPECT_EQ(janela->maximumWidth(), ecra);
        janela->resize(100, 100);
        EXPECT_EQ(janela->width(), 6200 / kTwipsPorPixel);
        EXPECT_EQ(janela->height(), 3375 / kTwipsPorPixel);
        janela->resize(ecra + 200, 400);
        EXPECT_EQ(janela->width(), ecra);
        // The columns follow the width; the buttons keep to the right.
        EXPECT_GT(d.Campo(0)->width(), 200);
        EXPECT_EQ(d.vTexto(0)->width(), d.Campo(0)->width());
        const QWidget* cancelar = d.botao("bCancelar");
        // The gap from Cancel to the right edge equals the x of row 0's tick, so the right margin
        // matches the left one.
        EXPECT_EQ(ecra - cancelar->geometry().right() - 1, d.cOper(0)->x());
        EXPECT_LT(d.botao("bConfirmar")->x(), d.botao("bLimparFiltro")->x());
        d.cancelar();
    });
}

TEST_F(fFiltroTest, PlaceAndWidthAreStoredInTwipsAndOffScreenCentres)
{
    QPoint sitio;
    abrir([&sitio](DialogoFiltro& d) {
        const QRect ecra = d.janela()->screen()->geometry();
        // With nothing stored the dialog is centred, worked in twips: screen and dialog widths are
        // each halved in twips with integer division, subtracted, and divided back by 15.
        EXPECT_EQ(d.janela()->x(), (ecra.width() * kTwipsPorPixel / 2 - d.janela()->width() * kTwipsPorPixel / 2) / kTwipsPorPixel);
        d.janela()->move(40, 60);
        d.janela()->resize(500, d.janela()->height());
        sitio = d.janela()->pos();
        d.cancelar();
    });
    {
        QSettings guardadas = posicoes();
        EXPECT_EQ(guardadas.value("Posicoes/Left").toString(), QString::number(sitio.x() * kTwipsPorPixel));
        EXPECT_EQ(guardadas.value("Posicoes/Top").toString(), QString::number(sitio.y() * kTwipsPorPixel));
        // The place is stored in twips and the 500 px width as 7500; the next open restores both.
        EXPECT_EQ(guardadas.value("Posicoes/Width").toString(), "7500");
    }
    abrir([&sitio](DialogoFiltro& d) {
        EXPECT_EQ(d.janela()->pos(), sitio);
        EXPECT_EQ(d.janela()->width(), 500);
        d.cancelar();
    });
    const struct {
        const char* left;
        const char* top;
        bool centredX;
        bool centredY;
    } casos[] = {{"0", "900", true, false}, {"999999", "900", true, false}, {"1500", "-15", false, true},
                 {"1500", "999999", false, true}, {"", "", true, true}};
    for (const auto& caso : casos) {
        {
            QSettings guardadas = posicoes();
            guardadas.setValue("Posicoes/Left", caso.left);
            guardadas.setValue("Posicoes/Top", caso.top);
            guardadas.setValue("Posicoes/Width", "6200");
        }
        abrir([&caso](DialogoFiltro& d) {
            const QRect ecra = d.janela()->screen()->geometry();
            const int largura = d.janela()->width();
            EXPECT_EQ(d.janela()->x(), caso.centredX ? (ecra.width() * 15 / 2 - largura * 15 / 2) / 15 : 100)
                << caso.left;
            EXPECT_EQ(d.janela()->y(), caso.centredY ? (ecra.height() * 15 / 2 - d.janela()->height() * 15 / 2) / 15 : 60)
                << caso.top;
            d.cancelar();
        });
    }
}

}  // namespace
