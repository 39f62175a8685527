/*
 * A test fixture that gives each test a filled data folder, opened through the program's own
 * start-up code, plus helpers to query the open databases and to script the folder picker. SetUp
 * sets the application name, fills a temporary working location and opens the databases there.
 * TearDown removes any installed picker, closes the databases and clears the working location, so
 * no test leaves these globals set for the next.
 */
#include "tests/support/DataFolderFixture.h"

#include "core/ProgramState.h"
#include "app/start/Arranque_BasesDados.h"
#include "platform/sys/FolderPicker.h"
#include "tests/support/TestDataFolder.h"

#include <QCoreApplication>

void DataFolderFixture::SetUp()
{
    QCoreApplication::setApplicationName(QStringLiteral("HXR"));
    ASSERT_TRUE(temp.isValid());
    location = prepareLocation(QStringLiteral("trabalho"));
    // The global working location is set to the prepared folder before the databases are opened
    // there.
    Arranque::DriveTrabalhoActual = location;
    // Through the start's own opening, whose first pass stamps the files: the
    // windows reopen them that way, and a test may compare their bytes.
    ASSERT_TRUE(Arranque::AbrirBasesDados(location));
}

void DataFolderFixture::TearDown()
{
    sys::setFolderPicker({});
    Arranque::Dados().close();
    Arranque::DriveTrabalhoActual.clear();
}

QString DataFolderFixture::prepareLocation(const QString& name) const
{
    // The trailing slash lets callers append file and folder names directly.
    const QString where = temp.filePath(name) + u'/';
    TestDataFolder::fill(where, TestDataFolder::Opened);
    return where;
}

QString DataFolderFixture::dataFile(const QString& name) const
{
    // Resolves a name inside the data folder that the start code derives from the working
    // location.
    return Arranque::PastaDados(location) + name;
}

void DataFolderFixture::pickFolder(const QString& folder)
{
    // Captures the folder by value, so the picker answers with it at every prompt until TearDown
    // removes it.
    sys::setFolderPicker([folder](const QString&, const QString&) { return folder; });
}

QVariant DataFolderFixture::scalar(const QString& sql)
{
    return Arranque::Dados().connection().scalar(sql);
}

void DataFolderFixture::execute(const QString& sql)
{
    Arranque::Dados().connection().executeScript(sql);
}

bool DataFolderFixture::allOpen()
{
    const db::Workspace& workspace = Arranque::Dados();
    // True only when all three databases (work, users, globals) are open.
    return workspace.isOpen(db::Workspace::Work) && workspace.isOpen(db::Workspace::Users)
           && workspace.isOpen(db::Workspace::Globals);
}
