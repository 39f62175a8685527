/*
 * Extends AnimalFixture with two static helpers that insert rows through run() with bound
 * parameters: bicho adds an animal to Animais, and ascendente adds a record to TbAscendentes. A
 * default Bicho is a female of exploration E1 with no parents, name, birth date or donor. An
 * invalid QDate is bound as a null value, while a valid one is bound as ISO text.
 */
#pragma once
// A data folder opened as at start-up, in Portugal's locale, with helpers
// that put animals with their parentage and ancestors of the ancestors
// table in.

#include "tests/masters/animals/AnimalFixture.h"

#include <QDate>
#include <QString>

class GenealogiaFixture : public AnimalFixture {
protected:
    struct Bicho {
        QString auricular;
        QString sexo = "F";
        QString mae{};
        QString pai{};
        QString nome{};
        QDate nascimento{};
        int inseminacao = 0;
        int transferencia = 0;
        QString dadora{};
        QString numCasa{};
        QString exploracao = "E1";
    };
    static void bicho(const Bicho& b)
    {
        // Every animal gets Situacao 1, Proprietario 1 and Raca 1. A test that opens owner or
        // exploration cards must insert owner 1 and a matching Exploracoes row itself.
        run("INSERT INTO Animais (Auricular, Situacao, Sexo, DtNascimento, Proprietario, Exploracao, Raca,"
            " AuricularMae, AuricularPai, Nome, Inseminacao, Transferencia, Dadora, NumCasa)"
            " VALUES (?, 1, ?, ?, 1, ?, 1, ?, ?, ?, ?, ?, ?, ?)",
            {b.auricular, b.sexo, b.nascimento.isValid() ? QVariant(b.nascimento.toString(Qt::ISODate)) : QVariant(),
             b.exploracao, b.mae, b.pai, b.nome, b.inseminacao, b.transferencia, b.dadora, b.numCasa});
    }
    static void ascendente(const QString& sia, const QString& sexo, const QString& nome, const QString& mae = {},
                           const QString& pai = {}, const QDate& nascimento = {})
    {
        // Mae and Pai are bound as given, so default empty strings go in as they are rather than
        // as nulls.
        run("INSERT INTO TbAscendentes (SIA, Sexo, Nome, Mae, Pai, DtNascimento) VALUES (?, ?, ?, ?, ?, ?)",
            {sia, sexo, nome, mae, pai,
             nascimento.isValid() ? QVariant(nascimento.toString(Qt::ISODate)) : QVariant()});
    }
};
