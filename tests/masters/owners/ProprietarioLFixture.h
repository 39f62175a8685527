#pragma once
// A work file with two owners, three holdings (one mark with an apostrophe,
// kept in another case by some rows), two pens, and animals of mixed sexes,
// aptitudes and situations, with their accumulated costs.

#include "tests/masters/partners/PartnerFixture.h"

#include <QLocale>

class ProprietarioLFixture : public PartnerFixturePortugal {
protected:
    static void proprietario(qint32 numero, const QString& nome)
    {
        run("INSERT INTO Proprietarios (Numero, Nome) VALUES (?, ?)", {numero, nome});
    }
    static void exploracao(qint32 prop, const QString& marca, const QVariant& area = {},
                           const QString& designacao = {})
    {
        run("INSERT INTO Exploracoes (Proprietario, Exploracao, Area, Designacao) VALUES (?, ?, ?, ?)",
            {prop, marca, area, designacao});
    }
    static void parque(qint32 prop, const QString& marca, qint32 numero, const QString& designacao)
    {
        run("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (?, ?, ?, ?)",
            {prop, marca, numero, designacao});
    }
    static void animal(const QString& auricular, const QVariant& sexo, const QVariant& aptidao, int situacao,
                       qint32 prop, const QString& marca, qint32 parque)
    {
        run("INSERT INTO Animais (Auricular, Sexo, Aptidao, Situacao, Proprietario, Exploracao, Parque) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {auricular, sexo, aptidao, situacao, prop, marca, parque});
    }

    // Owner 1 "Ana" with PT'01 (12.5 ha; pens 1 "Norte" and 2 "Sul") and E2
    // (no area), owner 2 "Bruno" with X9 (3 ha), owner 3 "Carla" with none.
    static void quinta()
    {
        proprietario(2, "Bruno");
        proprietario(1, "Ana");
        proprietario(3, "Carla");
        exploracao(1, "PT'01", 12.5, "Herdade");
        exploracao(1, "E2");
        exploracao(2, "X9", 3.0);
        parque(1, "PT'01", 2, "Sul");
        parque(1, "pt'01", 1, "Norte");
        const QVariant nulo;
        animal("a1", "M", 1, 1, 1, "PT'01", 1);
        animal("a2", "F", 2, 1, 1, "PT'01", 1);
        animal("a3", "m", 3, 1, 1, "pt'01", 2);
        animal("a4", "F", 4, 1, 1, "PT'01", 2);
        animal("a5", "X", 1, 1, 1, "PT'01", 1);
        animal("a6", "M", 1, 2, 1, "PT'01", 1);   // sold
        animal("a7", "F", 2, 99, 1, "PT'01", 1);  // a situation without a row
        animal("a8", "F", nulo, 1, 1, "E2", 0);
        animal("a9", "M", 2, 1, 2, "X9", 0);
        animal("a10", "F", 3, 1, 2, "X9", 0);
    }

    // a1 costs 10.50 at its holding and 5.25 in its pen 1; its earlier pen
    // and holding, and the sold a6, add nothing; a3 costs 1 in its pen.
    static void custos()
    {
        run("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, CustoAdmin) VALUES "
            "('a1', 1, 'PT''01', 10.5), ('a1', 1, 'E2', 1000), ('a6', 1, 'PT''01', 100)");
        run("INSERT INTO AnimaisAcumLanc (Auricular, Proprietario, Exploracao, Parque, CustoExtras, CustoAlimentacao) "
            "VALUES ('a1', 1, 'PT''01', 1, 2.25, 3), ('a1', 1, 'PT''01', 2, 50, 50), ('a3', 1, 'PT''01', 2, NULL, 1)");
    }
};
