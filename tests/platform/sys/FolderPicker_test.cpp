/*
 * Checks that an installed folder picker takes the place of the dialog. pickFolder hands the
 * picker the title and the start folder and returns its answer. setFolderPicker returns the picker
 * it replaced, so the test can put it back.
 */
#include "platform/sys/FolderPicker.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(FolderPicker, InstalledPickerAnswersWithWhatTheTestScripts)
{
    QStringList asked;
    const sys::FolderPicker before = sys::setFolderPicker([&](const QString& title, const QString& start) {
        asked << title << start;
        // Answers a folder only on the first call (when two entries have been gathered) and an
        // empty string afterwards, like a cancelled choice.
        return asked.size() == 2 ? QStringLiteral("/media/pen/Copias") : QString();
    });

    EXPECT_EQ(sys::pickFolder(QStringLiteral("Indique a localização:"), QStringLiteral("/home/ana/")),
              QStringLiteral("/media/pen/Copias"));
    EXPECT_EQ(sys::pickFolder(QStringLiteral("Indique a Drive dos Dados:"), QString()), QString());
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Indique a localização:"), QStringLiteral("/home/ana/"),
                                  QStringLiteral("Indique a Drive dos Dados:"), QString()}));

    const sys::FolderPicker mine = sys::setFolderPicker(before);
    EXPECT_TRUE(bool(mine));
    // No picker was installed before the test, so the one handed back at the end is empty.
    EXPECT_FALSE(bool(before));
}
