/*
 * Tests the fConfigura settings dialog and the ConfiguraValores helpers behind it. LerConfigura
 * reads section Configuracao of the settings file into the dialog's boxes. bGravar writes sixteen
 * keys as text in a fixed order, stores the work drive as a setting and reopens the data files at
 * that drive. bSair writes nothing. Parameter rows map stored texts to the index or state shown,
 * and the Sair functions correct a number box when it loses focus. A location picked with bDados
 * is checked for a data folder before it is shown.
 */
#include "app/maintenance/fConfigura.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Section name shared by every read and write in these tests.
const QString section = QStringLiteral("Configuracao");

// The keys of section Configuracao in the order they stand in the file.
QStringList keysInFile(const QString& path)
{
    // The file is read directly, as Latin-1, because the settings helpers give values but not the
    // order of keys. A missing file gives an empty list.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    bool inSection = false;
    // Splitting on an optional carriage return accepts both CRLF and LF line ends.
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QRegularExpression("\r?\n"))) {
        // A header line sets inSection, compared without regard to case. Only lines holding '='
        // inside [Configuracao] count, and the key is the text before the first '='.
        if (line.startsWith(u'['))
            inSection = line.compare("[Configuracao]", Qt::CaseInsensitive) == 0;
        else if (inSection && line.contains(u'='))
            keys << line.section(u'=', 0, 0);
    }
    return keys;
}

}  // namespace

class ConfiguraTest : public DataFolderFixture {};

TEST_F(ConfiguraTest, ShowsTheDefaultsAndSavesTheSixteenKeysAsText)
{
    ScriptedMessages messages;
    fConfigura dialog;
    EXPECT_EQ(dialog.LocDados->text(), location);
    EXPECT_EQ(dialog.cValidarCD->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.ColDesaparecidos->currentText(), "Data de Morte");
    EXPECT_EQ(dialog.MargemEsq->currentText(), "00 mm");
    EXPECT_EQ(dialog.MargemTop->currentText(), "00 mm");
    EXPECT_EQ(dialog.cModelo->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog.cModeloINGA->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog.cLivroPaginas->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.cPartosInvalidos->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.IntPartos->text(), "280");
    EXPECT_EQ(dialog.cControloProducao->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog.IdadeParir->text(), "15");
    EXPECT_EQ(dialog.cManterNumCasa->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog.cVerSangue->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog.cVerSangue->text(), "Verificação de Consanguinidade");
    EXPECT_TRUE(dialog.NivelSangue->isHidden());
    EXPECT_TRUE(dialog.Label5->isHidden());
    EXPECT_TRUE(dialog.LocalSangue->isHidden());
    EXPECT_EQ(dialog.NivelSangue->text(), "4");
    EXPECT_EQ(dialog.LocalSangue->currentText(), "Parques");
    EXPECT_EQ(dialog.cPremios->checkState(), Qt::Checked);

    // Closing first shows that bGravar opens the data files by itself, even when the location has
    // not changed.
    Arranque::Dados().close();
    dialog.bGravar->click();

    EXPECT_TRUE(allOpen()) << "saving reopens the data files even at the same location";
    EXPECT_EQ(LerSetting("ConfiguracaoLocal", "DriveTrabalho", ""), location);
    // This order is the order the keys must have in the file. Boxes save 0 or 1 when checked or
    // unchecked. The combos save a number: "00 mm" saves 0, "Data de Morte" saves 1, and "Parques"
    // saves 0 for VerSangueL.
    const QList<std::pair<QString, QString>> expected = {
        {"ValidarCD", "1"}, {"LivrosColDesap", "1"}, {"PartosInvalidos", "1"}, {"IntervaloPartos", "280"},
        {"IdadeParir", "15"}, {"MargemEsq", "0"}, {"MargemTop", "0"}, {"Modelo", "0"},
        {"ModeloINGA", "0"}, {"TotalPaginas", "1"}, {"ControloProducao", "0"}, {"ManterNumCasa", "0"},
        {"VerSangue", "0"}, {"VerSangueN", "4"}, {"VerSangueL", "0"}, {"Premios", "1"},
    };
    QStringList order;
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(LerIni(section, key, "<none>"), value) << key.toStdString();
        order << key;
    }
    EXPECT_EQ(keysInFile(CaminhoIni()), order);
}

// Clicking the box lengthens its label and shows the level box, its label and the place combo.
TEST_F(ConfiguraTest, TickingTheConsanguinityCheckShowsLevelAndPlace)
{
    fConfigura dialog;
    dialog.cVerSangue->click();
    EXPECT_EQ(dialog.cVerSangue->text(), "Verificação de Consanguinidade até ao nível");
    EXPECT_FALSE(dialog.NivelSangue->isHidden());
    EXPECT_FALSE(dialog.Label5->isHidden());
    EXPECT_FALSE(dialog.LocalSangue->isHidden());
}

// One row: the text stored under key, and the ValoresConfigura field, reached through a member
// pointer, that LerConfigura must set to shown.
struct StoredValue {
    const char* key;
    const char* stored;
    int ValoresConfigura::*field;
    int shown;
};

class ConfiguraStoredValue : public DataFolderFixture, public ::testing::WithParamInterface<StoredValue> {};

TEST_P(ConfiguraStoredValue, SelectsWhatTheValueReadsAs)
{
    const StoredValue& c = GetParam();
    GravarIni(section, c.key, c.stored);
    // The member pointer picks the one field this row checks from the freshly read values.
    EXPECT_EQ(ConfiguraValores::LerConfigura().*(c.field), c.shown);
}

// Worked rows: MargemEsq "5" selects 1, "100" selects 2 and "7", which matches no item, selects
// -1. MargemTop " 2 5" selects 5. VerSangueL "5", "-1" and "abc" all give 0, while "1" gives 1.
// LivrosColDesap "9" gives -1. ValidarCD "1.5" reads as 2, the greyed state. Premios "7" reads as
// 0.
INSTANTIATE_TEST_SUITE_P(
    Values, ConfiguraStoredValue,
    ::testing::Values(StoredValue{"MargemEsq", "7", &ValoresConfigura::MargemEsq, -1},
                      StoredValue{"MargemEsq", "5", &ValoresConfigura::MargemEsq, 1},
                      StoredValue{"MargemEsq", "100", &ValoresConfigura::MargemEsq, 2},
                      StoredValue{"MargemTop", " 2 5", &ValoresConfigura::MargemTop, 5},
                      StoredValue{"VerSangueL", "5", &ValoresConfigura::LocalSangue, 0},
                      StoredValue{"VerSangueL", "-1", &ValoresConfigura::LocalSangue, 0},
                      StoredValue{"VerSangueL", "1", &ValoresConfigura::LocalSangue, 1},
                      StoredValue{"VerSangueL", "abc", &ValoresConfigura::LocalSangue, 0},
                      StoredValue{"LivrosColDesap", "2", &ValoresConfigura::ColDesaparecidos, 2},
                      StoredValue{"LivrosColDesap", "9", &ValoresConfigura::ColDesaparecidos, -1},
                      StoredValue{"ValidarCD", "0", &ValoresConfigura::cValidarCD, 0},
                      StoredValue{"ValidarCD", "2", &ValoresConfigura::cValidarCD, 2},
                      StoredValue{"ValidarCD", "1.5", &ValoresConfigura::cValidarCD, 2},
                      StoredValue{"Premios", "7", &ValoresConfigura::cPremios, 0}));

// A stored margin with no matching item leaves the combo at index -1, and saving then writes 0.
// MargemTop at index 1 saves 5.
TEST_F(ConfiguraTest, AMarginWithoutItemIsSavedAsZero)
{
    GravarIni(section, "MargemEsq", "7");
    ScriptedMessages messages;
    fConfigura dialog;
    EXPECT_EQ(dialog.MargemEsq->currentIndex(), -1);
    dialog.MargemTop->setCurrentIndex(1);
    dialog.bGravar->click();
    EXPECT_EQ(LerIni(section, "MargemEsq", ""), "0");
    EXPECT_EQ(LerIni(section, "MargemTop", ""), "5");
}

// IdadeParir falls back to 15 on text with no number and drops spaces and trailing letters, so "1
// 8x" gives 18, yet it keeps "-3". IntPartos falls back to 0. NivelSangue drops leading zeros,
// cuts "2.5" to 2, and gives 4 both for "x" and for "99999".
TEST(ConfiguraBoxes, LeavingANumberBoxCorrectsIt)
{
    EXPECT_EQ(ConfiguraValores::SairIdadeParir("abc"), "15");
    EXPECT_EQ(ConfiguraValores::SairIdadeParir(""), "15");
    EXPECT_EQ(ConfiguraValores::SairIdadeParir("-3"), "-3");
    EXPECT_EQ(ConfiguraValores::SairIdadeParir("1 8x"), "18");
    EXPECT_EQ(ConfiguraValores::SairIntPartos("abc"), "0");
    EXPECT_EQ(ConfiguraValores::SairIntPartos("300"), "300");
    EXPECT_EQ(ConfiguraValores::SairNivelSangue("07"), "7");
    EXPECT_EQ(ConfiguraValores::SairNivelSangue("2.5"), "2");
    EXPECT_EQ(ConfiguraValores::SairNivelSangue("x"), "4");
    EXPECT_EQ(ConfiguraValores::SairNivelSangue("99999"), "4");
}

// A level typed grouped, as the lists show numbers, reads as its value.
TEST(ConfiguraBoxes, AGroupedLevelReadsAsItsValue)
{
    // For each locale from the test support, every listed number, as shown and as typed with its
    // grouping, must read as its rounded value, or as 4 when it is above 32767, as with 99999
    // above.
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        for (const NumeroMostrado& m : NumerosMostrados) {
            const QString nivel = m.valor <= 32767 ? QString::number(std::lround(m.valor)) : QStringLiteral("4");
            for (const QString& texto : {m.texto(), m.digitado()})
                EXPECT_EQ(ConfiguraValores::SairNivelSangue(texto), nivel) << local << " " << texto.toStdString();
        }
    }
}

// An empty folder has no data folder, so bDados shows the information message and LocDados keeps
// the current location.
TEST_F(ConfiguraTest, ALocationWithoutADataFolderIsRefused)
{
    const QString empty = temp.filePath("vazia");
    QDir().mkpath(empty);
    pickFolder(empty);
    ScriptedMessages messages;
    messages.expect("Não existe um ficheiro de dados na drive indicada...")
        .exactly()
        .withTitle("Ficheiro Não Existe")
        .withIcon(msg::Information);
    fConfigura dialog;
    dialog.bDados->click();
    EXPECT_EQ(dialog.LocDados->text(), location);
}

// prepareLocation builds a second complete location. Picking it changes only the text box; bGravar
// then switches DriveTrabalhoActual, reopens HXR.db under the new data folder and writes the ini
// there rather than in the old folder.
TEST_F(ConfiguraTest, ALocationWithAWorkFileIsShownAndSavedAsTheWorkDrive)
{
    const QString other = prepareLocation("outra");
    pickFolder(other);
    ScriptedMessages messages;
    fConfigura dialog;
    dialog.bDados->click();
    EXPECT_EQ(dialog.LocDados->text(), other);
    EXPECT_EQ(Arranque::DriveTrabalhoActual, location) << "nothing changes before the save";
    dialog.bGravar->click();
    EXPECT_EQ(Arranque::DriveTrabalhoActual, other);
    EXPECT_EQ(Arranque::Dados().connection().path(), QDir(Arranque::PastaDados(other)).filePath("HXR.db"));
    EXPECT_EQ(LerIni(section, "ValidarCD", ""), "1") << "the keys go to the new data folder";
    EXPECT_TRUE(QFile::exists(Arranque::PastaDados(other) + "HXR.ini"));
    EXPECT_FALSE(QFile::exists(dataFile("HXR.ini")));
}

// After a change and bSair, no ini exists and the DriveTrabalho setting, seeded here with
// "/antes/", is unchanged.
TEST_F(ConfiguraTest, LeavingWithSairWritesNothing)
{
    GravarSetting("ConfiguracaoLocal", "DriveTrabalho", "/antes/");
    ScriptedMessages messages;
    fConfigura dialog;
    dialog.cModelo->click();
    dialog.bSair->click();
    EXPECT_FALSE(QFile::exists(CaminhoIni()));
    EXPECT_EQ(LerSetting("ConfiguracaoLocal", "DriveTrabalho", ""), "/antes/");
}

// The data folder exists but holds no files. The question about the missing work file is answered
// No and opening fails with the critical message. GravarConfigura then returns false, leaves the
// drive as it was and writes no ini in either folder.
TEST_F(ConfiguraTest, ASaveWhoseFilesCannotBeOpenedWritesNothing)
{
    const QString broken = temp.filePath("sem-dados") + u'/';
    QDir().mkpath(Arranque::PastaDados(broken));
    ValoresConfigura values = ConfiguraValores::LerConfigura();
    values.LocDados = broken;
    ScriptedMessages messages;
    messages.expect("O ficheiro de Trabalho não existe...", msg::Answer::No);
    messages.expect("Não foi possível abrir as bases de dados\r\nem: " + broken)
        .exactly()
        .withTitle("Abertura de Dados")
        .withIcon(msg::Critical);
    EXPECT_FALSE(ConfiguraValores::GravarConfigura(values));
    EXPECT_EQ(Arranque::DriveTrabalhoActual, location);
    EXPECT_FALSE(QFile::exists(CaminhoIni()));
    EXPECT_FALSE(QFile::exists(Arranque::PastaDados(broken) + "HXR.ini"));
}

// A stored 2 shows a box partly checked, and saving keeps 2 for a box that was never clicked.
// Clicks cycle only between checked and unchecked, so Modelo ends at 0.
TEST_F(ConfiguraTest, AGreyedBoxKeepsItsStateUntilClicked)
{
    GravarIni(section, "ValidarCD", "2");
    GravarIni(section, "Modelo", "2");
    ScriptedMessages messages;
    fConfigura dialog;
    EXPECT_EQ(dialog.cValidarCD->checkState(), Qt::PartiallyChecked);
    dialog.cModelo->click();
    EXPECT_EQ(dialog.cModelo->checkState(), Qt::Checked);
    dialog.cModelo->click();
    EXPECT_EQ(dialog.cModelo->checkState(), Qt::Unchecked) << "a click never greys a box";
    dialog.bGravar->click();
    EXPECT_EQ(LerIni(section, "ValidarCD", ""), "2");
    EXPECT_EQ(LerIni(section, "Modelo", ""), "0");
}

// A FocusOut sent straight to each line edit runs the same corrections as the Sair functions, with
// no visible window or real focus needed.
TEST_F(ConfiguraTest, LeavingTheBoxesAppliesTheirRules)
{
    fConfigura dialog;
    const struct {
        QLineEdit* box;
        QString typed;
        QString shown;
    } cases[] = {{dialog.IdadeParir, "abc", "15"}, {dialog.IntPartos, "abc", "0"}, {dialog.NivelSangue, "07", "7"}};
    for (const auto& c : cases) {
        c.box->setText(c.typed);
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(c.box, &out);
        EXPECT_EQ(c.box->text(), c.shown) << c.box->objectName().toStdString();
    }
}
