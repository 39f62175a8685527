#pragma once
// A start fixture: a temporary work location whose data folder comes from
// the installer's set-up (globals file and templates, built once per test
// program and copied), with the program-wide state reset, the settings of
// the workstation cleared and the data files closed.

#include "app/common/ProgramState.h"
#include "data/schema/DataFolderSetup.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class StartFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        pristine_ = new QTemporaryDir;
        datafolder::prepare(pristine_->path());
    }
    static void TearDownTestSuite()
    {
        delete pristine_;
        pristine_ = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(location_.isValid());
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HXR")).clear();
        Arranque::Dados().close();
        Arranque::DriveTrabalhoActual = drive();
        Arranque::NomeUtilizador.clear();
        Arranque::SenhaUtilizador.clear();
        Arranque::UtilizadorAdministrador = false;
        Arranque::PerfilUtilizador = 0;
        Arranque::DadosPersonal = {};
    }

    void TearDown() override { Arranque::Dados().close(); }

    QString drive() const { return location_.path(); }
    QString folder() const { return location_.path() + QStringLiteral("/Lumbrexo/HXR"); }
    QString file(const QString& name) const { return folder() + u'/' + name; }

    // The installer's data folder: the globals file and the two templates.
    void prepareFolder() const
    {
        ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("Bases"))));
        for (const QString& name : {QStringLiteral("Globais.db"), QStringLiteral("Bases/HXR.db"),
                                    QStringLiteral("Bases/Users.db")})
            ASSERT_TRUE(QFile::copy(pristine_->path() + QStringLiteral("/Lumbrexo/HXR/") + name, file(name)));
    }

    // A folder as after a first start: work and users files from their templates.
    void installFiles() const
    {
        prepareFolder();
        ASSERT_TRUE(QFile::copy(file(QStringLiteral("Bases/HXR.db")), file(QStringLiteral("HXR.db"))));
        ASSERT_TRUE(QFile::copy(file(QStringLiteral("Bases/Users.db")), file(QStringLiteral("Users.db"))));
    }

    // Runs one statement on a data file through a connection of the test's own.
    void exec(const QString& name, const QString& sql, const QVariantList& params = {}) const
    {
        db::Connection connection;
        connection.open(file(name));
        connection.execute(sql, params);
    }
    QVariant scalar(const QString& name, const QString& sql, const QVariantList& params = {}) const
    {
        db::Connection connection;
        connection.open(file(name));
        return connection.scalar(sql, params);
    }

    static QString setting(const QString& key)
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HXR"))
            .value(QStringLiteral("ConfiguracaoLocal/") + key)
            .toString();
    }
    static void setSetting(const QString& key, const QString& value)
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HXR"))
            .setValue(QStringLiteral("ConfiguracaoLocal/") + key, value);
    }

private:
    static inline QTemporaryDir* pristine_ = nullptr;
    QTemporaryDir location_;
};
