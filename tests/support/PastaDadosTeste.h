#pragma once
// A data folder of a fresh installation in a temporary work location, with
// the three files open in the program-wide workspace as the start leaves
// them, and the user "Administrador" logged in.

#include "tests/support/TestDataFolder.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class PastaDadosTeste {
public:
    enum Abrir { Todos, Nenhum };

    // contents: Opened for files the start has brought up to date.
    explicit PastaDadosTeste(Abrir abrir = Todos, TestDataFolder::Contents contents = TestDataFolder::Started);
    ~PastaDadosTeste();
    PastaDadosTeste(const PastaDadosTeste&) = delete;
    PastaDadosTeste& operator=(const PastaDadosTeste&) = delete;

    QString local() const { return pasta_.location(); }

    void exec(const QString& sql, const QVariantList& valores = {});
    QVariant valor(const QString& sql, const QVariantList& valores = {});
    // The work file's rows as text, one line each: fields joined by "|",
    // null as "null".
    QStringList linhas(const QString& sql);

    // A profile of its own with the given rights and calculation right.
    void perfil(qint16 numero, const QString& designacao, int calculos);
    void direito(qint16 perfil, const QString& comando, const QVariant& acede, const QVariant& nivel = 2);

private:
    TestDataFolder pasta_;
};
