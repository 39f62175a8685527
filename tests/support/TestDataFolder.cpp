/*
 * Builds test data folders by copying from two reference folders made once per test program. The
 * pristine one is the installer set-up's folder plus work and users files copied from its
 * templates; the opened one is a pristine copy opened once by the start. fill copies only the
 * files a Contents level lists that the destination lacks. openWorkspace attaches the three files
 * to the program's workspace. makeCurrent points the program's work location here, and the
 * destructor restores the earlier one.
 */
#include "tests/support/TestDataFolder.h"

#include "app/start/Arranque_BasesDados.h"
#include "core/ProgramState.h"
#include "data/schema/DataFolderSetup.h"
#include "tests/support/MadeOnce.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Makes the set-up's data folder with the work and users files made from
// its templates: everything a test folder may hold.
void makePristine(const QString& location)
{
    datafolder::prepare(location);
    const QDir made(datafolder::dataFolder(location));
    QFile::copy(made.filePath("Bases/HXR.db"), made.filePath("HXR.db"));
    QFile::copy(made.filePath("Bases/Users.db"), made.filePath("Users.db"));
}

// The pristine data folder, made once (its set-up costs more than most tests).
const QDir& pristine()
{
    static const QDir folder(datafolder::dataFolder(madeOnce(QStringLiteral("pristine"), makePristine)));
    return folder;
}

// The pristine folder's files after the start's first opening: its
// structure steps take most of a start, so most tests begin from here.
void makeOpened(const QString& location)
{
    // Filled from the pristine reference, then opened once by the start, which brings the
    // structure up to date; closing releases the files before tests copy them.
    TestDataFolder::fill(location, TestDataFolder::Started);
    ASSERT_TRUE(Arranque::AbrirBasesDados(location));
    Arranque::Dados().close();
}

const QDir& opened()
{
    static const QDir folder(datafolder::dataFolder(madeOnce(QStringLiteral("opened"), makeOpened)));
    return folder;
}

QStringList filesOf(TestDataFolder::Contents contents)
{
    QStringList files;
    // Levels compare as enum values: Opened lists the same five files as Started, while
    // EmptyFolder and NoFolder list none.
    if (contents >= TestDataFolder::Installed)
        files << "Globais.db" << "Bases/HXR.db" << "Bases/Users.db";
    if (contents >= TestDataFolder::Started)
        files << "HXR.db" << "Users.db";
    return files;
}

}  // namespace

TestDataFolder::TestDataFolder(Contents contents)
{
    EXPECT_TRUE(dir_.isValid());
    fill(contents);
}

TestDataFolder::~TestDataFolder()
{
    // Only a folder that was made current puts back the location it replaced.
    if (current_)
        Arranque::DriveTrabalhoActual = previous_;
}

QString TestDataFolder::location() const
{
    return dir_.path();
}

QString TestDataFolder::folder() const
{
    return datafolder::dataFolder(location());
}

QString TestDataFolder::file(const QString& name) const
{
    return folder() + u'/' + name;
}

void TestDataFolder::fill(Contents contents) const
{
    fill(location(), contents);
}

void TestDataFolder::fill(const QString& workLocation, Contents contents)
{
    // NoFolder leaves the work location empty; EmptyFolder makes only the data folder.
    if (contents == NoFolder)
        return;
    const QDir folder(datafolder::dataFolder(workLocation));
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    if (contents >= Installed) {
        ASSERT_TRUE(folder.mkpath("Bases"));
    }
    // Only Opened copies from the opened reference. Because existing files are kept, fill(Started)
    // followed by fill(Opened) copies nothing, and the files stay unopened.
    const QDir& source = contents == Opened ? opened() : pristine();
    for (const QString& name : filesOf(contents)) {
        if (!folder.exists(name)) {
            ASSERT_TRUE(QFile::copy(source.filePath(name), folder.filePath(name))) << name.toStdString();
        }
    }
}

void TestDataFolder::openWorkspace() const
{
    openWorkspace(location());
}

void TestDataFolder::openWorkspace(const QString& workLocation)
{
    const QString folder = Arranque::PastaDados(workLocation);
    db::Workspace& workspace = Arranque::Dados();
    workspace.openWork(folder + "HXR.db");
    workspace.attach(db::Workspace::Users, folder + "Users.db");
    workspace.attach(db::Workspace::Globals, folder + "Globais.db");
}

void TestDataFolder::makeCurrent()
{
    // previous_ is taken only on the first call, so a second call still restores the location from
    // before the first.
    if (!current_)
        previous_ = Arranque::DriveTrabalhoActual;
    current_ = true;
    Arranque::DriveTrabalhoActual = location();
}
