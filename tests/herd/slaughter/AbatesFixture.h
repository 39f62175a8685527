#pragma once
// Exit guides for the slaughter results tests: "G1" (2026-03-01, owner 7,
// slaughterhouse "M1") with lines A1, A2 and "ZZ" (no animal record); "G2"
// (2026-03-31) without lines, owner and slaughterhouse records; an entry
// guide, an exit to a client and guides just outside March 2026.

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "tests/support/PastaDadosTeste.h"

#include <QLocale>
#include <optional>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

class AbatesFixture : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    static void run(const QString& sql, const QVariantList& valores = {})
    {
        Arranque::DBase().connection().execute(sql, valores);
    }
    static QVariant valor(const QString& sql, const QVariantList& valores = {})
    {
        return Arranque::DBase().connection().scalar(sql, valores);
    }

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        run("INSERT INTO Proprietarios (Numero, Nome, Contribuinte) VALUES (7, 'Ana Lopes', '123456789')");
        run("INSERT INTO Matadouros (Codigo, Nome) VALUES ('M1', 'Matadouro do Sul')");
        run("INSERT INTO Guias253 (Numero, Sentido, SaiPara, OrigemProp, OrigemExp, DtSaida, DestinoMatadouro) VALUES "
            "('G1', 1, 0, 7, 'EXP1', '2026-03-01', 'M1'), ('G2', 1, 0, 99, 'EXP9', '2026-03-31', 'MX'), "
            "('G3', 0, 0, 7, 'EXP1', '2026-03-10', 'M1'), ('G4', 1, 1, 7, 'EXP1', '2026-03-10', 'M1'), "
            "('G5', 1, 0, 7, 'EXP1', '2026-02-28', 'M1'), ('G6', 1, 0, 7, 'EXP1', '2026-04-01', 'M1')");
        run("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES ('G1', 1, 'A1'), ('G1', 2, 'ZZ'), ('G1', 3, 'A2')");
        run("INSERT INTO Animais (Auricular, Proprietario, Exploracao, PesoSaida, ValorKilo, PesoCarcaca, ValorKiloCar, "
            "ClassCarcaca) VALUES ('A1', 7, 'EXP1', 400, 2.5, 250.1234, 4.567, 'U3'), "
            "('A2', 7, 'EXP1', 0, 3, NULL, NULL, 'R2')");
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The current user's level on the results command (none: no access
    // levels for the command at all).
    static void nivel(std::optional<int> n)
    {
        const QString comando = QStringLiteral("Animais_DadosAbates");
        run("DELETE FROM globais.Manutencoes WHERE Comando = ?", {comando});
        run("DELETE FROM users.Perfis1 WHERE Comando = ?", {comando});
        if (!n)
            return;
        run("INSERT INTO globais.Manutencoes (Comando, Manutencao) VALUES (?, 1)", {comando});
        run("INSERT INTO users.Perfis1 (Perfil, Comando, Acede, Nivel) "
            "VALUES (coalesce((SELECT Perfil FROM users.Utilizadores WHERE Nome = ?), 0), ?, 1, ?)",
            {Arranque::NomeUtilizador, comando, *n});
    }
};
