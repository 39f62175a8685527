/*
 * Tests ComboCPO, whose code box shows seven digits masked as four, a dash and three beside a list
 * of place names from TbCPO. The fixture inserts four codes and records every new value raised by
 * mValorAlterou. Its entregar method binds the Codigo and Designacao fields and supplies the model
 * from ModeloTbCPO. Tests that skip entregar run without rows.
 */
#include "controls/combo/ComboCPO.h"

#include "controls/combo/CaixaCodigo.h"
#include "controls/combo/ListaCodigos.h"
#include "core/ProgramState.h"
#include "tests/controls/AnfitriaoTeste.h"
#include "tests/support/PastaDadosTeste.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class ComboCPOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // BRAGA (1234560) and BRAGA NORTE (4700123) are neighbours by name, which the list-picking
        // test relies on.
        pasta.exec("INSERT INTO TbCPO (Codigo, Designacao) VALUES (1234000, 'LISBOA'), (1234560, 'BRAGA'), "
                   "(4700123, 'BRAGA NORTE'), (1234567, 'ÉVORA')");
        QObject::connect(host.controlo, &ComboNum::mValorAlterou,
                         [this](qint32& novo, qint32&, const QVariant&) { procurados.append(novo); });
    }

    void entregar()
    {
        combo()->setmCampoNumero("Codigo");
        combo()->setmCampoLista("Designacao");
        combo()->setmRecordSet(ComboCPO::ModeloTbCPO(Arranque::DBase().connection()));
    }

    ComboCPO* combo() { return host.controlo; }
    // Read with displayText, so the check sees the dash and the zero padding as they are shown.
    QString caixa() { return combo()->caixa()->displayText(); }
    QString lista() { return combo()->lista()->currentText(); }

    PastaDadosTeste pasta;
    AnfitriaoTeste<ComboCPO> host;
    QList<qint32> procurados;
};

TEST_F(ComboCPOTest, Defaults)
{
    EXPECT_EQ(combo()->mTamanhoNumero(), 815);
    EXPECT_EQ(caixa(), "0000-000");
    // Eight characters: seven digits and the dash.
    EXPECT_EQ(combo()->caixa()->maxLength(), 8);
}

struct Escrito {
    const char* teclas;
    const char* caixa;
    qint32 procurado;
    const char* lista;
};

class ComboCPOEscritaTest : public ComboCPOTest, public ::testing::WithParamInterface<Escrito> {};

TEST_P(ComboCPOEscritaTest, LeavingPadsTheDigitsOrGivesZero)
{
    entregar();
    host.focar(combo()->caixa());
    // Clearing the box and moving to its start lets the typed digits fill the mask from the left.
    combo()->caixa()->clear();
    combo()->caixa()->home(false);
    QTest::keyClicks(combo()->caixa(), QString::fromUtf8(GetParam().teclas));
    host.sair();
    EXPECT_EQ(caixa(), QString::fromUtf8(GetParam().caixa));
    EXPECT_EQ(procurados, QList<qint32>{GetParam().procurado});
    EXPECT_EQ(lista(), QString::fromUtf8(GetParam().lista));
}

// Four typed digits are padded on the right, so 1234 becomes 1234-000 and looks up 1234000. Three
// or fewer digits give 0000-000 and 0. Letters are dropped, so 12ab34 acts like 1234.
INSTANTIATE_TEST_SUITE_P(Casos, ComboCPOEscritaTest,
                         ::testing::Values(Escrito{"1234", "1234-000", 1234000, "LISBOA"},
                                           Escrito{"123456", "1234-560", 1234560, "BRAGA"},
                                           Escrito{"1234567", "1234-567", 1234567, "ÉVORA"},
                                           Escrito{"123", "0000-000", 0, ""}, Escrito{"", "0000-000", 0, ""},
                                           Escrito{"12ab34", "1234-000", 1234000, "LISBOA"}));

TEST_F(ComboCPOTest, SettingACodeWritesItMasked)
{
    entregar();
    // Setting 0 empties the list but still raises, so both settings are recorded.
    combo()->setmValorNumero(4700123);
    EXPECT_EQ(caixa(), "4700-123");
    EXPECT_EQ(lista(), "BRAGA NORTE");
    combo()->setmValorNumero(0);
    EXPECT_EQ(caixa(), "0000-000");
    EXPECT_EQ(lista(), "");
    EXPECT_EQ(combo()->mValorNumero(), 0);
    EXPECT_EQ(procurados, (QList<qint32>{4700123, 0}));
}

TEST_F(ComboCPOTest, EnteringSelectsTheWholeMask)
{
    entregar();
    combo()->setmValorNumero(4700123);
    host.focar(combo()->caixa());
    // Entering the box selects the whole masked text, from position 0.
    EXPECT_EQ(combo()->caixa()->selectionStart(), 0);
    EXPECT_EQ(combo()->caixa()->selectedText(), "4700-123");
}

TEST_F(ComboCPOTest, PickingAPlaceShowsItsCode)
{
    entregar();
    combo()->setmValorNumero(1234560);  // BRAGA, first by name
    // Down moves the list from BRAGA to BRAGA NORTE, whose code is written into the box and
    // raised.
    QTest::keyClick(combo()->lista(), Qt::Key_Down);
    EXPECT_EQ(caixa(), "4700-123");
    EXPECT_EQ(procurados.last(), 4700123);
}

TEST_F(ComboCPOTest, LockedDisablesTheCodeBoxAndTheLaterSettingDecides)
{
    // Locked disables the code box and locks the list. A later setEnabled(true) enables the box
    // again, so the last setting made decides.
    combo()->setLocked(true);
    EXPECT_FALSE(combo()->caixa()->isEnabled());
    EXPECT_TRUE(combo()->lista()->Locked());
    combo()->setEnabled(true);
    EXPECT_TRUE(combo()->caixa()->isEnabled());
}

}  // namespace
