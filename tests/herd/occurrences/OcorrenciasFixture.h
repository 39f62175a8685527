#pragma once
// A small herd for the occurrence and retention tests: owner 7 (Ana) with
// holdings ORI and "D'OR", owner 8 (Bruno) with DES; animals OC01..OC05
// present in ORI (OC02 and OC04 males), OUT1 present in DES, MORTA dead in
// ORI; a pen "Pasto" in ORI; today fixed at the generator's reference date.

#include "tests/support/PastaGerada.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedMessages.h"

#include <QLocale>

#include <gtest/gtest.h>

class OcorrenciasFixture : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome, Contribuinte) VALUES (7, 'Ana', '123456789'),"
                   " (8, 'Bruno', '987654321')");
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, LivroNumero) VALUES"
                   " (7, 'ORI', 'Origem', 'L7'), (7, 'D''OR', 'Dourada', 'L72'), (8, 'DES', 'Destino', 'L8')");
        pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (7, 'ORI', 1, 'Pasto')");
        for (int n = 1; n <= 5; ++n)
            animal(QString("OC%1").arg(n, 2, 10, QChar('0')), 7, "ORI", n % 2 ? "F" : "M", 1);
        animal("OUT1", 8, "DES", "F", 1);
        animal("MORTA", 7, "ORI", "F", 3);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void animal(const QString& t, qint32 prop, const QString& exp, const QString& sexo, int situacao)
    {
        pasta.exec("INSERT INTO Animais (Auricular, DtNascimento, Sexo, Raca, Aptidao, Proprietario, Exploracao,"
                   " Parque, Situacao, NumCasa) VALUES (?, '2024-03-01', ?, 1, 1, ?, ?, 1, ?, 'C1')",
                   {t, sexo, prop, exp, situacao});
    }

    QStringList ocorrencias()
    {
        return pasta.linhas("SELECT Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao, NumGuia, DtGuia,"
                            " Obs FROM AnimaisOcorrencias ORDER BY Auricular, DtOcorrencia, Ocorrencia");
    }
    QStringList retencoes()
    {
        return pasta.linhas("SELECT Proprietario, Auricular, Ano, Sexo, DtRetencao, Inicio FROM AnimaisRetencoes"
                            " ORDER BY Proprietario, Auricular, Ano");
    }
};
