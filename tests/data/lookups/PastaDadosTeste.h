/*
 * Builds a fresh data folder in a temporary directory for each test and sets the program-wide
 * state the lookups read. The constructor copies the three template files, sets the user and
 * profile globals, and opens the files unless Nenhum is passed. With Nenhum a subclass, such as
 * PastaConsultas, can replace files before calling openWorkspace. The destructor closes the
 * workspace and clears the globals, so the next test starts with nothing open. exec and valor run
 * SQL on the shared connection, and perfil and direito add profile rows.
 */
#pragma once
// A data folder of a fresh installation in a temporary work location, with
// the three files open in the program-wide workspace as the start leaves
// them, and the user "Administrador" logged in. The templates are built once
// per test program and copied for each test.

#include "app/common/ProgramState.h"
#include "app/common/Settings.h"
#include "data/schema/DataFolderSetup.h"
#include "platform/db/Statement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

class PastaDadosTeste {
public:
    // Nenhum copies the files and sets the globals, but leaves the workspace closed.
    enum Abrir { Todos, Nenhum };

    // Any HXR.db, Users.db or Globais.db taken from the templates is copied into this test's own
    // data folder, so tests never share a file.
    explicit PastaDadosTeste(Abrir abrir = Todos)
    {
        const QString pasta = datafolder::dataFolder(local_.path());
        QDir().mkpath(pasta);
        for (const char* nome : {"HXR.db", "Users.db", "Globais.db"})
            QFile::copy(modelos().filePath(nome), pasta + '/' + nome);
        Arranque::DriveTrabalhoActual = local_.path();
        Arranque::NomeUtilizador = QStringLiteral("Administrador");
        Arranque::PerfilUtilizador = 1;
        // Reset so that nothing from an earlier test remains.
        Arranque::DadosPersonal = {};
        if (abrir == Todos)
            abrirFicheiros();
    }

    // The workspace is closed first, so no file in the temporary folder is still open when local_
    // removes it.
    ~PastaDadosTeste()
    {
        Arranque::Dados().close();
        Arranque::NomeUtilizador.clear();
        Arranque::PerfilUtilizador = 0;
        Arranque::DriveTrabalhoActual.clear();
    }

    PastaDadosTeste(const PastaDadosTeste&) = delete;
    PastaDadosTeste& operator=(const PastaDadosTeste&) = delete;

    // The work file is opened first, and the other two are attached to it under the Users and
    // Globals names used by users. and globais. in SQL.
    void abrirFicheiros()
    {
        db::Workspace& w = Arranque::Dados();
        w.openWork(ficheiro("HXR.db"));
        w.attach(db::Workspace::Users, ficheiro("Users.db"));
        w.attach(db::Workspace::Globals, ficheiro("Globais.db"));
    }

    // The name is appended straight to PastaDados' result with no separator added.
    QString ficheiro(const QString& nome) const { return Arranque::PastaDados(local_.path()) + nome; }
    QString local() const { return local_.path(); }

    // Runs on the workspace's connection, so the files must be open.
    void exec(const QString& sql, const QVariantList& valores = {})
    {
        Arranque::Dados().connection().execute(sql, valores);
    }
    QVariant valor(const QString& sql, const QVariantList& valores = {})
    {
        return Arranque::Dados().connection().scalar(sql, valores);
    }

    // A profile of its own with the given rights and calculation right.
    void perfil(qint16 numero, const QString& designacao, int calculos)
    {
        exec("INSERT INTO users.Perfis (Numero, Designacao, Calculos) VALUES (?, ?, ?)",
             {numero, designacao, calculos});
    }
    // Deleting first means a repeated call replaces the right instead of adding a second row. The
    // level defaults to 2.
    void direito(qint16 perfil, const QString& comando, const QVariant& acede, const QVariant& nivel = 2)
    {
        exec("DELETE FROM users.Perfis1 WHERE Perfil = ? AND Comando = ?", {perfil, comando});
        exec("INSERT INTO users.Perfis1 (Perfil, Comando, Acede, Nivel) VALUES (?, ?, ?, ?)",
             {perfil, comando, acede, nivel});
    }

private:
    // Built on first use and kept for the whole test program. The Bases copies of HXR.db and
    // Users.db are placed beside Globais.db, so all three templates sit in one folder.
    static const QDir& modelos()
    {
        // Static, so the templates outlive every test and are removed only at program exit.
        static QTemporaryDir local;
        static const QDir pasta = [] {
            datafolder::prepare(local.path());
            const QDir dados(datafolder::dataFolder(local.path()));
            QFile::copy(dados.filePath("Bases/HXR.db"), dados.filePath("HXR.db"));
            QFile::copy(dados.filePath("Bases/Users.db"), dados.filePath("Users.db"));
            return dados;
        }();
        return pasta;
    }

    // Each fixture has its own temporary directory, removed when the fixture is destroyed.
    QTemporaryDir local_;
};
