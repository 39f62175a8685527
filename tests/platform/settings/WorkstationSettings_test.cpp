/*
 * Exercises a per-application store of values kept by section and key. A written value must read
 * back, also through a second instance named for the same application, and each application keeps
 * its own values. A missing key yields the caller's default, while a key written as empty yields
 * the empty string. A write reports failure when the store's file cannot be created.
 */
#include "platform/settings/WorkstationSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// The file behind an application's store (the test's private config folder).
QString storeFile(const QString& application)
{
    // Asks QSettings for the native per-user file of the given application name. The test that
    // blocks writing depends on this being the file the store uses.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, application).fileName();
}

TEST(WorkstationSettings, WrittenValueReadsBack)
{
    const settings::WorkstationSettings store;
    ASSERT_TRUE(store.write(QStringLiteral("ConfiguracaoLocal"), QStringLiteral("DriveTrabalho"), QStringLiteral("C:\\")));
    EXPECT_EQ(store.read(QStringLiteral("ConfiguracaoLocal"), QStringLiteral("DriveTrabalho"), QStringLiteral("x")),
              QStringLiteral("C:\\"));
    // A fresh instance named "HXR" sees the value, so the default store and the one named "HXR"
    // share their values rather than keeping them in one object.
    EXPECT_EQ(settings::WorkstationSettings(QStringLiteral("HXR"))
                  .read(QStringLiteral("ConfiguracaoLocal"), QStringLiteral("DriveTrabalho"), QString()),
              QStringLiteral("C:\\"));
}

TEST(WorkstationSettings, MissingKeyGivesTheDefaultButAnEmptyValueDoesNot)
{
    const settings::WorkstationSettings store;
    EXPECT_EQ(store.read(QStringLiteral("OldPrinter"), QStringLiteral("Nenhuma"), QStringLiteral("omissão")),
              QStringLiteral("omissão"));
    // Writing an empty string creates the key, so the later read must return that empty value, not
    // the fallback.
    ASSERT_TRUE(store.write(QStringLiteral("OldPrinter"), QStringLiteral("Name"), QString()));
    EXPECT_EQ(store.read(QStringLiteral("OldPrinter"), QStringLiteral("Name"), QStringLiteral("omissão")), QString());
}

TEST(WorkstationSettings, ApplicationsKeepTheirOwnValues)
{
    const settings::WorkstationSettings hxr;
    // Uses the same section and key under another application name; the two writes must not
    // overwrite each other.
    const settings::WorkstationSettings other(QStringLiteral("Crivex1"));
    ASSERT_TRUE(hxr.write(QStringLiteral("Tamanhos"), QStringLiteral("pBarraTransPq"), QStringLiteral("4455")));
    ASSERT_TRUE(other.write(QStringLiteral("Tamanhos"), QStringLiteral("pBarraTransPq"), QStringLiteral("100")));
    EXPECT_EQ(hxr.read(QStringLiteral("Tamanhos"), QStringLiteral("pBarraTransPq"), QString()), QStringLiteral("4455"));
    EXPECT_EQ(other.read(QStringLiteral("Tamanhos"), QStringLiteral("pBarraTransPq"), QString()), QStringLiteral("100"));
}

// A folder standing where the store's file belongs: no rights can make
// that writable, so the failure shows for any user.
TEST(WorkstationSettings, WriteReportsAStoreThatCannotBeWritten)
{
    const QString application = QStringLiteral("HXRBloqueado");
    const QString blocker = storeFile(application);
    // mkpath makes the store's file path a folder, so no file can be created there.
    ASSERT_TRUE(QDir().mkpath(blocker));
    EXPECT_FALSE(settings::WorkstationSettings(application)
                     .write(QStringLiteral("ConfiguracaoLocal"), QStringLiteral("uUtilizador"), QStringLiteral("Ana")));
    // The failed write leaves the blocking folder in place; it is then removed so later runs start
    // without it.
    EXPECT_TRUE(QFileInfo(blocker).isDir());
    QDir(blocker).removeRecursively();
}

}  // namespace
