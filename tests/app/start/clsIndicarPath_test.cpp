/*
 * Checks that clsIndicarPath().Executar returns the root of the folder a user picks, and that it
 * asks with the expected title, starting in the application's folder followed by a slash. SetUp
 * installs a picker that records the title and start folder and answers with the case's path.
 * setFolderPicker hands back the picker it replaced, and TearDown puts that one back so later
 * tests see the usual picker.
 */
#include "app/start/clsIndicarPath.h"

#include "platform/sys/FolderPicker.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

struct PickCase {
    const char* picked;
    const char* root;
};

class ClsIndicarPathTest : public ::testing::TestWithParam<PickCase> {
protected:
    void SetUp() override
    {
        previous_ = sys::setFolderPicker([this](const QString& title, const QString& start) {
            title_ = title;
            start_ = start;
            return QString::fromUtf8(GetParam().picked);
        });
    }
    void TearDown() override { sys::setFolderPicker(previous_); }

    QString title_;
    QString start_;

private:
    sys::FolderPicker previous_;
};

// Any folder of a drive or share gives its root; a folder of this system is
// its own root; cancelling, or a path without a root, gives nothing.
TEST_P(ClsIndicarPathTest, GivesTheRootOfTheChosenFolder)
{
    EXPECT_EQ(clsIndicarPath().Executar(QString()), QString::fromUtf8(GetParam().root));
    EXPECT_EQ(title_, QStringLiteral("Indique a Drive dos Dados:"));
    EXPECT_EQ(start_, QCoreApplication::applicationDirPath() + u'/');
}

// Drive and share roots come back lower-cased, so "C:\Dados\HXR" gives "c:\". A local path keeps
// its case and is normalised, so "/srv/Dados//sub/.." gives "/srv/Dados/".
INSTANTIATE_TEST_SUITE_P(Choices, ClsIndicarPathTest,
                         ::testing::Values(PickCase{"", ""}, PickCase{"relativa/pasta", ""},
                                           PickCase{"C:\\Dados\\HXR", "c:\\"},
                                           PickCase{"\\\\Servidor\\Partilha\\Dados", "\\\\servidor\\partilha\\"},
                                           PickCase{"/srv/dados/", "/srv/dados/"},
                                           PickCase{"/srv/Dados//sub/..", "/srv/Dados/"}));

}  // namespace
