/*
 * Checks that clicking the BackupLocation browse button opens the scripted folder picker on the
 * work drive and emits Picked with the root of the chosen folder. Picked is not emitted when the
 * picker is cancelled or the root is refused. Each parameter row gives the picker's answer, the
 * locations expected and whether the invalid-drive warning must be shown. The line edit is filled
 * before the click so the test can show that the widget leaves its text to the window.
 */
#include "app/maintenance/BackupLocation.h"

#include "core/ProgramState.h"
#include "platform/sys/FolderPicker.h"
#include "tests/support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// One parameter row; caso also names the generated test case, so each row needs a distinct name
// made of characters gtest accepts.
struct Escolha {
    const char* caso;
    QString escolhida;  // what the folder picker answers; empty: cancelled
    QStringList esperado;  // the locations raised
    bool recusada;  // the root is not valid and the user is told
};

class BackupLocationTest : public ::testing::TestWithParam<Escolha> {
protected:
    // The picker's start folder comes from this global: the test expects "/dados/trabalho/", which
    // is this value with a slash added.
    void SetUp() override { Arranque::DriveTrabalhoActual = QStringLiteral("/dados/trabalho"); }
    void TearDown() override
    {
        // The picker lambda captures locals of the test body by reference, so it is replaced here
        // before those locals are gone. The drive is cleared so the global does not carry into the
        // next test.
        sys::setFolderPicker({});
        Arranque::DriveTrabalhoActual.clear();
    }
};

// The picker opens on the work drive; the location raised is the root of
// the folder picked, shown as the windows show locations.
TEST_P(BackupLocationTest, RaisesTheRootOfThePickedFolder)
{
    const Escolha& escolha = GetParam();
    QString titulo;
    QString inicio;
    // Records the title and start folder the widget passes, then answers with the row's folder.
    sys::setFolderPicker([&](const QString& t, const QString& i) {
        titulo = t;
        inicio = i;
        return escolha.escolhida;
    });
    BackupLocation local(nullptr);
    QStringList escolhidas;
    // Every emitted location is collected, so an empty list means Picked was never emitted.
    QObject::connect(&local, &BackupLocation::Picked, [&](const QString& l) { escolhidas << l; });
    ScriptedMessages mensagens;
    // Only refused rows script exactly one invalid-drive warning, with its title and an
    // exclamation icon.
    if (escolha.recusada) {
        mensagens.expect(QStringLiteral("A drive seleccionada não parece válida..."))
            .exactly()
            .withTitle(QStringLiteral("Drive Inválida"))
            .withIcon(msg::Exclamation);
    }
    local.LocCopia->setText(QStringLiteral("antes"));

    local.bLocCopia->click();
    EXPECT_EQ(titulo, QStringLiteral("Indique a localização:"));
    EXPECT_EQ(inicio, QStringLiteral("/dados/trabalho/"));
    EXPECT_EQ(escolhidas, escolha.esperado);
    EXPECT_EQ(local.LocCopia->text(), QStringLiteral("antes")) << "the window decides what to show";
}

// Worked rows: "/copias/Sub/pasta" is raised whole with a trailing slash. The share
// "\\SERVIDOR\DADOS\copias" is cut to its server and share, lowercased, as "\\servidor\dados\". A
// relative path is refused. The last lambda turns caso into the test name.
INSTANTIATE_TEST_SUITE_P(
    Escolhas, BackupLocationTest,
    ::testing::Values(Escolha{"Cancelada", QString(), {}, false},
                      Escolha{"PastaLocal", QStringLiteral("/copias/Sub/pasta"), {QStringLiteral("/copias/Sub/pasta/")},
                              false},
                      Escolha{"Partilha", QStringLiteral("\\\\SERVIDOR\\DADOS\\copias"),
                              {QStringLiteral("\\\\servidor\\dados\\")}, false},
                      Escolha{"RaizInvalida", QStringLiteral("relativa\\pasta"), {}, true}),
    [](const ::testing::TestParamInfo<Escolha>& info) { return std::string(info.param.caso); });

}  // namespace
