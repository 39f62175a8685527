/*
 * Fixture for the pen transfer tests. It works on a fixed clock of 9 March 2026, and every row it
 * inserts is owned by 7. Pen 3 exists only on EXP2, as "Alheio". Situation codes 1, 2 and 77 are
 * deleted before 1 and 2 are inserted, so their meaning does not depend on rows already in the
 * table. run() and valor() send SQL through the program's database connection. animal() inserts
 * one animal with a fixed birth date and breed.
 */
#pragma once
// A holding with pens and animals for the pen transfer tests: owner 7,
// holding "EXP1" with pens 1 "Norte" and 2 "Sul"; owner 7 also holds "EXP2"
// whose pen 1 is "Outro"; situation 1 is valid, 2 is not, 77 has no row.

#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Database.h"
#include "tests/support/PastaDadosTeste.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

class ParquesFixture : public ::testing::Test {
protected:
    static constexpr qint32 prop = 7;
    static inline const QString exp = QStringLiteral("EXP1");

    PastaDadosTeste pasta;

    static void run(const QString& sql, const QVariantList& valores = {})
    {
        // Executes on the same connection the code under test uses, so rows inserted here are
        // visible to it at once.
        Arranque::DBase().connection().execute(sql, valores);
    }
    static QVariant valor(const QString& sql, const QVariantList& valores = {})
    {
        return Arranque::DBase().connection().scalar(sql, valores);
    }

    void SetUp() override
    {
        Relogio::Fixar(QDate(2026, 3, 9));
        run("INSERT INTO Proprietarios (Numero, Nome, Contribuinte) VALUES (7, 'Ana Lopes', '123456789')");
        run("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, LocProducao) "
            "VALUES (7, 'EXP1', 'Herdade do Monte', 'Évora'), (7, 'EXP2', 'Monte Novo', 'Beja')");
        run("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES "
            "(7, 'EXP1', 1, 'Norte'), (7, 'EXP1', 2, 'Sul'), (7, 'EXP2', 1, 'Outro'), (7, 'EXP2', 3, 'Alheio')");
        run("INSERT INTO TbRacas (Codigo, Designacao) VALUES (901, 'Mertolenga')");
        // Deleting first keeps the insert below from clashing with existing codes, and leaves 77
        // with no row at all.
        run("DELETE FROM TbSituacoes WHERE Codigo IN (1, 2, 77)");
        run("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (1, 'Presente', 1), (2, 'Vendido', 0)");
    }
    void TearDown() override { Relogio::Fixar(QDate()); }

    struct Animal {
        QString auricular;
        qint32 parque = 1;
        qint32 situacao = 1;
        QString sexo = QStringLiteral("F");
        // Defaults to EXP1. Override this to put an animal on another holding.
        QString exploracao = exp;
        // Left as a null QVariant, this stores NULL as the dam.
        QVariant mae;
    };
    static void animal(const Animal& a)
    {
        // Every animal is owned by 7, born on 2020-05-17 and of breed 901 (Mertolenga).
        run("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao, Sexo, DtNascimento, Raca, "
            "AuricularMae) VALUES (?, 7, ?, ?, ?, ?, '2020-05-17', 901, ?)",
            {a.auricular, a.exploracao, a.parque, a.situacao, a.sexo, a.mae});
    }
};
