#pragma once
// A fresh data folder with an owner, a holding whose mark holds an
// apostrophe, and helpers to write book lines, history lines, change-log
// rows, animal cards and breeds straight into the work file.

#include "tests/support/PastaGerada.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <map>

class LivroFixture : public ::testing::Test {
protected:
    static constexpr qint32 dono = 7;
    static QString marca() { return QStringLiteral("MT D'OURO"); }

    void SetUp() override
    {
        pasta.exec("INSERT INTO Proprietarios (Numero, Contribuinte, Nome) VALUES (?, '123456789', 'Dono Sete')",
                   {dono});
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, LivroNumero) VALUES (?, ?, "
                   "'Herdade', 'L-1')",
                   {dono, marca()});
    }

    // A book line of the holding with the given fields (by name).
    void linha(qint32 numero, const QString& auricular, const std::map<QString, QVariant>& campos = {},
               const QString& tabela = QStringLiteral("Livros"), qint32 proprietario = dono,
               const QString& exploracao = marca())
    {
        QString nomes = "Proprietario, Exploracao, Linha, Auricular";
        QString marcas = "?, ?, ?, ?";
        QVariantList valores{proprietario, exploracao, numero, auricular};
        for (const auto& [nome, valor] : campos) {
            nomes += ", " + nome;
            marcas += ", ?";
            valores << valor;
        }
        pasta.exec("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + marcas + ")", valores);
    }

    void alteracao(qint32 id, qint32 numero, const QString& campo, const QVariant& momento = "2024-01-02 10:00:00",
                   const QVariant& obs = QVariant())
    {
        pasta.exec("INSERT INTO LivrosAlt (ID, Proprietario, Exploracao, Linha, Campo, DtAlteracao, ValorAnt, "
                   "ValorPos, Utilizador, Obs) VALUES (?, ?, ?, ?, ?, ?, 'a', 'b', 'Administrador', ?)",
                   {id, dono, marca(), numero, campo, momento, obs});
    }

    QVariant valor(const QString& sql, const QVariantList& valores = {}) { return pasta.valor(sql, valores); }

    PastaGerada pasta;
};
