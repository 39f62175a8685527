#pragma once
// A work location in a temporary folder with the three data files made from
// the installer's templates and opened as at start-up, for the maintenance
// windows that copy, replace and reopen them.

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

class DataFolderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A work location <temp>/<name>/ whose data folder holds the three files.
    QString prepareLocation(const QString& name) const;

    QString dataFile(const QString& name) const;

    // The folder picker answers this folder from now on.
    static void pickFolder(const QString& folder);

    static QVariant scalar(const QString& sql);
    static void execute(const QString& sql);
    static bool allOpen();

    QTemporaryDir temp;
    QString location;
};
