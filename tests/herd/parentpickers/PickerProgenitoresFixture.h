/*
 * Fixture for the parent-picker tests. SetUp fixes the clock and inserts the owner, holding, pen 3
 * and breed 97 that every animal row refers to. TearDown releases the clock before the base
 * teardown. res() adds an animal whose unset fields default to a present female in pen 3 of E'1.
 * ascendente() adds an ancestor row. Each helper stores an invalid date as NULL and any other date
 * as ISO text.
 */
#pragma once
// A holding (owner 1, "E'1") with its pens and breeds, animals put in with
// the fields the parent pickers show, and ancestors of the ancestors table;
// today fixed on 1 February 2024.

#include "data/lookups/Relogio.h"
#include "tests/masters/animals/AnimalFixture.h"

#include <QDate>

class PickerProgenitoresFixture : public AnimalFixture {
protected:
    void SetUp() override
    {
        AnimalFixture::SetUp();
        // Every age and "today" default in the picker tests depends on this fixed date.
        Relogio::Fixar(QDate(2024, 2, 1));
        run("INSERT INTO Proprietarios (Numero, Nome, Contribuinte) VALUES (1, 'Ana Lopes', '123456789')");
        // The quote in E'1 is doubled inside the SQL literal. Helpers that bind values pass the
        // plain E'1.
        run("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, LocProducao) VALUES "
            "(1, 'E''1', 'Herdade do Monte', 'Évora')");
        run("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'E''1', 3, 'Sobreiro')");
        run("INSERT INTO TbRacas (Codigo, Designacao) VALUES (97, 'Mertolenga')");
    }
    void TearDown() override
    {
        // An invalid date releases the clock, so later tests do not inherit 1 February 2024.
        Relogio::Fixar(QDate());
        AnimalFixture::TearDown();
    }

    // Defaults give a present (situation 1) female on the fixture's holding and pen, with no birth
    // date, dam or name.
    struct Res {
        QString auricular;
        QString sexo = "F";
        int situacao = 1;
        QDate nascimento{};
        QString mae{};
        QString exploracao = "E'1";
        QString nome{};
        int parque = 3;
    };
    static void res(const Res& r)
    {
        // Owner 1, breed 97, father PAI1, NumCasa N1 and Sigla S1 are fixed for every animal. Only
        // the struct's fields vary.
        run("INSERT INTO Animais (Auricular, Sexo, Situacao, DtNascimento, Proprietario, Exploracao, Parque, Raca,"
            " AuricularMae, AuricularPai, Nome, NumCasa, Sigla) VALUES (?, ?, ?, ?, 1, ?, ?, 97, ?, 'PAI1', ?, 'N1', 'S1')",
            {r.auricular, r.sexo, r.situacao,
             r.nascimento.isValid() ? QVariant(r.nascimento.toString(Qt::ISODate)) : QVariant(), r.exploracao,
             r.parque, r.mae, r.nome});
    }
    static void ascendente(const QString& sia, const QString& sexo, const QVariant& nome = QVariant(),
                           const QDate& nascimento = {})
    {
        // NumCasa is always NULL and Origem always 'França', which the ancestor tests check.
        run("INSERT INTO TbAscendentes (SIA, Sexo, Nome, NumCasa, Origem, Criador, Obs, DtNascimento)"
            " VALUES (?, ?, ?, NULL, 'França', 'Criador', 'Obs', ?)",
            {sia, sexo, nome, nascimento.isValid() ? QVariant(nascimento.toString(Qt::ISODate)) : QVariant()});
    }
};
