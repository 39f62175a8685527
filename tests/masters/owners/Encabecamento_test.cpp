#include "masters/owners/Encabecamento.h"

#include "tests/masters/owners/OwnersFixture.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

class Densidade : public OwnersFixture {
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        OwnersFixture::TearDown();
    }

    // `n` valid animals of owner 1 at "PT'01", born on that day (or without a date).
    void nascidos(int n, const QVariant& dia, const QString& marca = "PT'01", int dono = 1, int situacao = 1)
    {
        for (int i = 0; i < n; ++i)
            animal(QString("A%1").arg(++contador_), dono, marca, situacao, dia);
    }

    static Encabecamento::Resultado calcular(const QDate& hoje, const QString& area, const QString& marca = "PT'01",
                                             const QStringList& coef = {"0.0", "0.6", "1.0"})
    {
        return Encabecamento::CalcularEncabecamento(base(), {1, marca, area, coef[0], coef[1], coef[2], hoje});
    }

    static QStringList contagens(const Encabecamento::Resultado& r)
    {
        return {r.EfectTotal, r.Efect0to6, r.Efect6to24, r.Efect24toN};
    }

private:
    int contador_ = 0;
};

TEST_F(Densidade, EachAnimalFallsInOneAgeClassAtTheBoundaries)
{
    struct Caso {
        QDate hoje;
        QVariant nascimento;
        int classe;  // 0 up to 6 months, 1 from 6 to 24, 2 older
    };
    const QDate dia(2026, 12, 12);
    const QDate fimDeMes(2026, 8, 31);  // 6 months back is 1 March: 31 February does not exist
    const QList<Caso> casos = {
        {dia, QDate(2026, 6, 13), 0},      {dia, QDate(2026, 6, 12), 1},      {dia, QDate(2024, 12, 13), 1},
        {dia, QDate(2024, 12, 12), 2},     {dia, QVariant(), 2},              {dia, QDate(2027, 1, 5), 0},
        {fimDeMes, QDate(2026, 3, 2), 0},  {fimDeMes, QDate(2026, 3, 1), 1},  {fimDeMes, QDate(2026, 2, 28), 1},
        {fimDeMes, QDate(2024, 9, 1), 1},  {fimDeMes, QDate(2024, 8, 31), 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hoje.toString(Qt::ISODate).toStdString() + " / " + c.nascimento.toString().toStdString());
        run("DELETE FROM Animais");
        nascidos(1, c.nascimento);
        QStringList esperado = {"1", "0", "0", "0"};
        esperado[c.classe + 1] = "1";
        EXPECT_EQ(contagens(calcular(c.hoje, "10")), esperado);
    }
}

TEST_F(Densidade, LivestockUnitsAreSummedAsShownAndDividedByTheArea)
{
    const QDate hoje(2026, 12, 12);
    nascidos(4, QDate(2026, 10, 1));
    nascidos(10, QDate(2025, 6, 1));
    nascidos(18, QDate(2020, 1, 1));
    nascidos(2, QVariant());
    Encabecamento::Resultado r = calcular(hoje, "13");
    EXPECT_EQ(contagens(r), QStringList({"34", "4", "10", "20"}));
    EXPECT_EQ(QStringList({r.Valor0to6, r.Valor6to24, r.Valor24toN, r.Cabecas, r.Encabecamento}),
              QStringList({"0.00", "6.00", "20.00", "26.00", "2.00"}));

    run("DELETE FROM Animais");
    nascidos(1, QDate(2025, 6, 1));
    nascidos(1, QDate(2020, 1, 1));
    r = calcular(hoje, "3");
    EXPECT_EQ(r.Cabecas, "1.60");
    EXPECT_EQ(r.Encabecamento, "0.53");

    // An area that is no number above 0 gives no density, the rest stays.
    for (const QString& area : {"", "abc", "0", "-3", "12abc"}) {
        r = calcular(hoje, area);
        EXPECT_EQ(r.Encabecamento, "0.00") << area.toStdString();
        EXPECT_EQ(r.Cabecas, "1.60");
    }

    // In the user's locale: coefficients read and values written with a comma.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    r = calcular(hoje, "3,000", "PT'01", {"0,0", "0,6", "1,0"});
    EXPECT_EQ(r.Cabecas, "1,60");
    EXPECT_EQ(r.Encabecamento, "0,53");
}

TEST_F(Densidade, OnlyTheHoldingsValidAnimalsCount)
{
    const QDate hoje(2026, 12, 12);
    run("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Em trânsito', 1)");
    nascidos(1, QDate(2020, 1, 1));                   // counts
    nascidos(1, QDate(2020, 1, 1), "pt'01", 1, 90);   // the mark in other case, another valid situation
    nascidos(1, QDate(2020, 1, 1), "PT'01", 1, 2);    // sold
    nascidos(1, QDate(2020, 1, 1), "PT'01", 1, 77);   // a situation not in the table
    nascidos(1, QDate(2020, 1, 1), "PT'01", 2);       // another owner's holding of the same mark
    nascidos(1, QDate(2020, 1, 1), "PT01");           // another mark
    EXPECT_EQ(contagens(calcular(hoje, "1")), QStringList({"2", "0", "0", "2"}));
    EXPECT_EQ(contagens(calcular(hoje, "1", "")), QStringList({"0", "0", "0", "0"}));
}

}  // namespace
