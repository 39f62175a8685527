#pragma once
// A data folder opened as at start-up (structure steps run), the
// administrator logged in, with helpers to put partners in and read them
// back, and a second connection standing for another workstation.

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "tests/support/DataFolderFixture.h"

#include <QLocale>
#include <QStringList>
#include <QVariant>

class PartnerFixture : public DataFolderFixture {
protected:
    void SetUp() override
    {
        DataFolderFixture::SetUp();
        Arranque::NomeUtilizador = "Administrador";
    }
    void TearDown() override
    {
        Arranque::NomeUtilizador.clear();
        DataFolderFixture::TearDown();
    }

    static db::Database& base() { return Arranque::DBase(); }

    static void run(const QString& sql, const QVariantList& valores = {})
    {
        Arranque::Dados().connection().execute(sql, valores);
    }
    static QVariant value(const QString& sql, const QVariantList& valores = {})
    {
        return Arranque::Dados().connection().scalar(sql, valores);
    }

    // A partner with the required fields (clients, suppliers, transporters).
    static void partner(const QString& tabela, int numero, const QString& nome = "Parceiro")
    {
        run("INSERT INTO " + tabela + " (Numero, Nome, Contribuinte) VALUES (?, ?, ?)",
            {numero, nome + ' ' + QString::number(numero), QString::number(500000000 + numero)});
        if (tabela != "Transportadores")
            run("UPDATE " + tabela + " SET Marca = 'PT' || Numero, Pais = 1 WHERE Numero = ?", {numero});
    }

    // The other workstation, on the same work file.
    void openOther()
    {
        other.open(dataFile("HXR.db"));
    }

    db::Connection other;
};

// The same with dates and decimals as a Portuguese desktop shows them.
class PartnerFixturePortugal : public PartnerFixture {
protected:
    void SetUp() override
    {
        PartnerFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        PartnerFixture::TearDown();
    }
};
