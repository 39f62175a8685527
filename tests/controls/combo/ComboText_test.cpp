/*
 * Tests ComboText, which pairs a text box with a list filled from a ModeloCodigos query. A code
 * that is set or typed is looked up in the code column: the box then shows the table's spelling
 * and the list shows the matching row. mCodigoAlterou carries the code as it was sought, the
 * previous code and the list value. The fixture seeds a test data folder and records every signal
 * in eventos. entregar() hands over the fields and the query, so tests can set values before or
 * after it.
 */
#include "controls/combo/ComboText.h"

#include "controls/combo/CaixaCodigo.h"
#include "controls/combo/ListaCodigos.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/ProgramState.h"
#include "tests/controls/AnfitriaoTeste.h"
#include "tests/support/PastaDadosTeste.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// One recorded mCodigoAlterou: the new code, the previous code and the list value as text. The
// defaulted == lets whole event lists be compared in one EXPECT_EQ.
struct EventoTexto {
    QString novo;
    QString ultimo;
    QString lista;
    bool operator==(const EventoTexto&) const = default;
};

// gtest finds this through the type's namespace, so failing events print as three quoted strings
// instead of raw bytes.
void PrintTo(const EventoTexto& e, std::ostream* os)
{
    *os << "(\"" << e.novo.toStdString() << "\", \"" << e.ultimo.toStdString() << "\", \""
        << e.lista.toStdString() << "\")";
}

class ComboTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Ana')");
        // Owner 2's ZZ lies outside the query's Proprietario filter. The doubled quote stores
        // O'Neil with its apostrophe.
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES "
                   "(1, 'PT1A', 'Herdade'), (1, 'O''Neil', 'Monte'), (1, 'B2', 'Casal'), (2, 'ZZ', 'Outra')");
        QObject::connect(host.controlo, &ComboText::mCodigoAlterou,
                         [this](QString& novo, QString& ultimo, const QVariant& lista) {
                             eventos.append({novo, ultimo, lista.toString()});
                         });
    }

    void entregar()
    {
        // The field names go in before the record set they apply to.
        combo()->setmCampoCodigo("Exploracao");
        combo()->setmCampoLista("Designacao");
        // Ordered by Designacao, the rows are Casal (B2), Herdade (PT1A) and Monte (O'Neil).
        combo()->setmRecordSet(ModeloCodigos::daConsulta(
            Arranque::DBase().connection(),
            "select Exploracao, Designacao from Exploracoes where Proprietario = ? order by Designacao", {1}));
    }

    ComboText* combo() { return host.controlo; }
    QString caixa() { return combo()->caixa()->text(); }
    QString lista() { return combo()->lista()->currentText(); }

    PastaDadosTeste pasta;
    AnfitriaoTeste<ComboText> host;
    QList<EventoTexto> eventos;
};

TEST_F(ComboTextTest, Defaults)
{
    EXPECT_EQ(combo()->mTamanhoCodigo(), 780);
    EXPECT_TRUE(combo()->mSeleccionaTexto());
    EXPECT_EQ(combo()->MaxLen(), 0);
    EXPECT_EQ(combo()->mValorCodigo(), "");
    EXPECT_EQ(combo()->caixa()->objectName(), "Texto");
}

struct Procura {
    const char* codigo;
    const char* caixa;
    const char* lista;
};

class ComboTextProcuraTest : public ComboTextTest, public ::testing::WithParamInterface<Procura> {};

// Found without regard to case, apostrophes and all; the box then shows the
// code as the table has it, while the event carries it as it was sought.
TEST_P(ComboTextProcuraTest, SettingACode)
{
    entregar();
    const QString codigo = QString::fromUtf8(GetParam().codigo);
    combo()->setmValorCodigo(codigo);
    EXPECT_EQ(caixa(), QString::fromUtf8(GetParam().caixa));
    EXPECT_EQ(lista(), QString::fromUtf8(GetParam().lista));
    EXPECT_EQ(eventos, (QList<EventoTexto>{{codigo, "", QString::fromUtf8(GetParam().lista)}}));
}

// "pt1a" finds PT1A, and the box shows the table's case. ZZ belongs to owner 2, and " PT1A" is not
// trimmed, so both find nothing and leave box and list empty.
INSTANTIATE_TEST_SUITE_P(Casos, ComboTextProcuraTest,
                         ::testing::Values(Procura{"PT1A", "PT1A", "Herdade"}, Procura{"pt1a", "PT1A", "Herdade"},
                                           Procura{"O'Neil", "O'Neil", "Monte"}, Procura{"ZZ", "", ""},
                                           Procura{"", "", ""}, Procura{" PT1A", "", ""}));

TEST_F(ComboTextTest, WithoutRowsEverythingIsEmptyAndThePreviousKept)
{
    // Before entregar there are no rows, so the event is all empty. B2 is not kept as the previous
    // code either, as the empty previous code of the second event shows.
    combo()->setmValorCodigo("B2");
    entregar();
    combo()->setmValorCodigo("B2");
    combo()->setmValorCodigo("PT1A");
    EXPECT_EQ(eventos, (QList<EventoTexto>{{"", "", ""}, {"B2", "", "Casal"}, {"PT1A", "B2", "Herdade"}}));
}

TEST_F(ComboTextTest, LeavingLooksUpTheTextUnchanged)
{
    entregar();
    host.focar(combo()->caixa());
    // Leaving looks the typed "b2" up: the box takes the table's "B2" while the event keeps "b2".
    QTest::keyClicks(combo()->caixa(), "b2");
    host.sair();
    EXPECT_EQ(caixa(), "B2");
    EXPECT_EQ(eventos, (QList<EventoTexto>{{"b2", "", "Casal"}}));
    host.focar(combo()->caixa());
    // Entering selects "B2", so "XX" replaces it. Nothing is found, so box and list clear, and the
    // previous code is "b2" as it was typed.
    QTest::keyClicks(combo()->caixa(), "XX");
    host.sair();
    EXPECT_EQ(caixa(), "");
    EXPECT_EQ(lista(), "");
    EXPECT_EQ(eventos.last(), (EventoTexto{"XX", "b2", ""}));
}

TEST_F(ComboTextTest, EnteringSelectsOrPutsTheCaretAtTheStart)
{
    entregar();
    combo()->setmValorCodigo("PT1A");
    host.focar(combo()->caixa());
    EXPECT_EQ(combo()->caixa()->selectedText(), "PT1A");
    host.sair();
    // Without selection on entry, the caret goes to the start instead.
    combo()->setmSeleccionaTexto(false);
    host.focar(combo()->caixa());
    EXPECT_FALSE(combo()->caixa()->hasSelectedText());
    EXPECT_EQ(combo()->caixa()->cursorPosition(), 0);
}

TEST_F(ComboTextTest, MaxLenLimitsTyping)
{
    combo()->setMaxLen(3);
    host.focar(combo()->caixa());
    QTest::keyClicks(combo()->caixa(), "ABCDE");
    EXPECT_EQ(caixa(), "ABC");
    EXPECT_EQ(combo()->MaxLen(), 3);
}

TEST_F(ComboTextTest, PickingARowWritesItsCode)
{
    entregar();
    combo()->setmValorCodigo("B2");  // Casal, first
    // Down moves the list from Casal to Herdade, which writes PT1A to the box with B2 as the
    // previous code.
    QTest::keyClick(combo()->lista(), Qt::Key_Down);
    EXPECT_EQ(caixa(), "PT1A");
    EXPECT_EQ(eventos.last(), (EventoTexto{"PT1A", "B2", "Herdade"}));
}

}  // namespace
