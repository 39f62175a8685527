#pragma once
// A work location in a temporary folder with the three data files made from
// the installer's templates and opened as at start-up.

#include "app/common/ProgramState.h"
#include "app/common/Settings.h"
#include "app/start/Arranque_BasesDados.h"
#include "data/schema/DataFolderSetup.h"
#include "platform/sys/FolderPicker.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class DataFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationName(QStringLiteral("HXR"));
        ASSERT_TRUE(temp.isValid());
        location = prepareLocation(QStringLiteral("trabalho"));
        Arranque::DriveTrabalhoActual = location;
        ASSERT_TRUE(Arranque::AbrirBasesDados(location));
    }

    void TearDown() override
    {
        sys::setFolderPicker({});
        Arranque::Dados().close();
        Arranque::DriveTrabalhoActual.clear();
    }

    // A work location <temp>/<name>/ whose data folder holds the three files.
    QString prepareLocation(const QString& name) const
    {
        const QString where = temp.filePath(name) + u'/';
        datafolder::prepare(where);
        const QString folder = Arranque::PastaDados(where);
        for (const char* file : {"HXR.db", "Users.db"})
            QFile::copy(folder + "Bases/" + file, folder + file);
        return where;
    }

    QString dataFile(const QString& name) const { return Arranque::PastaDados(location) + name; }

    // The folder picker answers this folder from now on.
    static void pickFolder(const QString& folder)
    {
        sys::setFolderPicker([folder](const QString&, const QString&) { return folder; });
    }

    static QVariant scalar(const QString& sql)
    {
        return Arranque::Dados().connection().scalar(sql);
    }

    static void execute(const QString& sql)
    {
        Arranque::Dados().connection().executeScript(sql);
    }

    static bool allOpen()
    {
        return Arranque::Dados().isOpen(db::Workspace::Work) && Arranque::Dados().isOpen(db::Workspace::Users)
               && Arranque::Dados().isOpen(db::Workspace::Globals);
    }

    QTemporaryDir temp;
    QString location;
};
