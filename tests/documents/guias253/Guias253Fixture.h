#pragma once
// A small herd for the guide tests: owner 7 with holding ORI (animals AN01
// to AN30 present, each with an open book line; ABA1 slaughtered), owner 8
// with holding DES (pens 1 and 2, OUT1 present, VEN1 sold), partners of
// every kind, and a dump of every table a save writes.

#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <QLocale>

#include <gtest/gtest.h>

class Guias253Fixture : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    static QString tag(int n) { return QString("AN%1").arg(n, 2, 10, QChar('0')); }

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));  // "1 234,500", a no-break space
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (7, 'Ana'), (8, 'Bruno')");
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, LivroNumero) VALUES"
                   " (7, 'ORI', 'Origem', 'L7'), (7, 'ORI2', 'Outra', 'L72'), (8, 'DES', 'Destino', 'L8')");
        pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES"
                   " (8, 'DES', 1, 'Pasto'), (8, 'DES', 2, 'Estábulo')");
        pasta.exec("INSERT INTO Matadouros (Codigo, Nome) VALUES ('MAT1', 'Matadouro Um')");
        pasta.exec("INSERT INTO Clientes (Numero, Nome, Marca) VALUES (9, 'Cliente Nove', 'CLI9')");
        pasta.exec("INSERT INTO Transportadores (Numero, Nome) VALUES (3, 'Transportes Três')");
        pasta.exec("INSERT INTO Fornecedores (Numero, Nome, Marca) VALUES (5, 'Fornecedor', 'FMARCA')");
        for (int n = 1; n <= 30; ++n) {
            animal(tag(n), 7, "ORI", 1);
            livro("Livros", 7, "ORI", n, tag(n));
        }
        animal("ABA1", 7, "ORI", 3);
        animal("OUT1", 8, "DES", 1);
        animal("VEN1", 8, "DES", 2);
        pasta.exec("UPDATE Animais SET NomeMae = 'Mimosa', NomePai = 'Trovão', AuricularMae = 'MAE1',"
                   " AuricularPai = 'PAI1', Inseminacao = 1, Passaporte = 'PP1', Raca = 2, Aptidao = 2"
                   " WHERE Auricular = 'VEN1'");
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void animal(const QString& t, qint32 prop, const QString& exp, int situacao)
    {
        pasta.exec("INSERT INTO Animais (Auricular, DtNascimento, Sexo, Raca, Aptidao, Proprietario, Exploracao,"
                   " Parque, Situacao) VALUES (?, '2024-03-01', 'F', 1, 1, ?, ?, 1, ?)",
                   {t, prop, exp, situacao});
    }
    void livro(const QString& tabela, qint32 prop, const QString& exp, int linha, const QString& t)
    {
        pasta.exec("INSERT INTO " + tabela
                       + " (Proprietario, Exploracao, Linha, Auricular, SaiDocumentoTipo, LinhaEliminada)"
                         " VALUES (?, ?, ?, ?, 0, 0)",
                   {prop, exp, linha, t});
    }

    // Every row of every table a save writes.
    QStringList tudo()
    {
        QStringList r;
        for (const char* t : {"Guias253", "Guias253L", "Animais", "Livros", "LivrosHST"})
            r << pasta.linhas(QString("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(t));
        return r;
    }
};
