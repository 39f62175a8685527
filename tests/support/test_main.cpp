// Every test program starts here: offscreen platform, per-workstation
// settings kept in a private folder so that no test touches the user's own,
// and no message allowed under a write lock.
#include "data/lookups/Relogio.h"
#include "data/schema/PasswordHash.h"
#include "platform/print/Devices.h"
#include "platform/print/Printer.h"
#include "tests/launcher/ForkServer.h"
#include "tests/support/WriteLockGuard.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A test that sets the program's clock leaves the next one on the system's.
class RelogioDoSistema : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        Relogio::FixarMomento(QDateTime());
        Relogio::Fixar(QDate());
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // Under the test launcher, each test runs in a child forked from here.
    launcher::serveIfAsked(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    QApplication app(argc, argv);
    // Printouts stay recorded: no test prints on a real printer.
    prn::FixedDeviceCatalogue printers({{"Impressora de Testes", "", "", QPageSize(QPageSize::A4),
                                         QMarginsF(5, 5, 5, 5), 600}},
                                       "Impressora de Testes");
    prn::setDeviceCatalogue(&printers);
    prn::currentPrinter().setOutput(prn::Output::Keep);
    WriteLockGuard::install();
    password::useLowestCost();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RelogioDoSistema);
    return RUN_ALL_TESTS();
}
