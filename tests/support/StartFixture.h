#pragma once
// A start fixture: a temporary work location, at first without a data
// folder, with the program-wide state reset, the settings of the workstation
// cleared and the data files closed.

#include "tests/support/TestDataFolder.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

class StartFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString drive() const { return location_.location(); }
    QString folder() const { return location_.folder(); }
    QString file(const QString& name) const { return location_.file(name); }

    // The installer's data folder: the globals file and the two templates.
    void prepareFolder() const { location_.fill(TestDataFolder::Installed); }
    // A folder as after a first start: work and users files from their templates.
    void installFiles() const { location_.fill(TestDataFolder::Started); }

    // Runs one statement on a data file through a connection of the test's own.
    void exec(const QString& name, const QString& sql, const QVariantList& params = {}) const;
    QVariant scalar(const QString& name, const QString& sql, const QVariantList& params = {}) const;

    static QString setting(const QString& key);
    static void setSetting(const QString& key, const QString& value);

private:
    TestDataFolder location_;
};
