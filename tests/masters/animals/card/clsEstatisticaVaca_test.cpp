/*
 * Checks the calving figures clsEstatisticaVaca derives for a cow from the birth dates of the
 * animals whose dam tag is hers. Each case plants its calves plus one calf of another dam, then
 * compares the count, first and last calving, last interval and mean interval.
 */
#include "masters/animals/card/clsEstatisticaVaca.h"

#include "tests/masters/animals/card/FichaFixture.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nome;
    QStringList nascimentos;  // "" for a calf without a birth date
    qint32 filhos;
    QDate primeiro;
    QDate ultimo;
    // With fewer than two distinct dates both stay 0; twins born the same day count as one
    // calving.
    qint32 ultimoIntervalo;
    qint32 medio;
};

class EstatisticaVaca : public FichaFixture, public ::testing::WithParamInterface<Caso> {};

TEST_P(EstatisticaVaca, FromTheCalvesOfTheCow)
{
    const Caso& c = GetParam();
    const QString vaca = QStringLiteral("PT'VACA");
    int n = 0;
    for (const QString& dia : c.nascimentos)
        animal("CRIA" + QString::number(++n),
               {{"AuricularMae", vaca}, {"DtNascimento", dia.isEmpty() ? QVariant() : QVariant(dia)}});
    // A calf of another dam, never to be counted.
    animal("ALHEIA", {{"AuricularMae", "PT'OUTRA"}, {"DtNascimento", "2000-01-01"}});
    clsEstatisticaVaca e;
    e.CalcularEstatistica(vaca, base());
    EXPECT_EQ(e.NumeroFilhos(), c.filhos);
    EXPECT_EQ(e.DtPrimeiroParto(), c.primeiro);
    EXPECT_EQ(e.DtUltimoParto(), c.ultimo);
    EXPECT_EQ(e.IntervaloUltimoParto(), c.ultimoIntervalo);
    EXPECT_EQ(e.IntervaloMedioEntrePartos(), c.medio);
    EXPECT_FALSE(e.DtUltimaCobricao().isValid());
}

INSTANTIATE_TEST_SUITE_P(
    Calvings, EstatisticaVaca,
    ::testing::Values(
        Caso{"NoCalf", {}, 0, {}, {}, 0, 0},
        Caso{"OneCalf", {"2020-05-06"}, 1, {2020, 5, 6}, {2020, 5, 6}, 0, 0},
        Caso{"TwinsOnly", {"2020-05-06", "2020-05-06"}, 2, {2020, 5, 6}, {2020, 5, 6}, 0, 0},
        Caso{"LastTwoTwins", {"2020-01-10", "2021-01-15", "2021-01-15"}, 3, {2020, 1, 10}, {2021, 1, 15}, 371, 371},
        Caso{"LeapYears", {"2019-03-01", "2020-03-01", "2021-03-02"}, 3, {2019, 3, 1}, {2021, 3, 2}, 366, 366},
        Caso{"HalfToEvenUp", {"2021-01-01", "2022-01-01", "2023-01-02"}, 3, {2021, 1, 1}, {2023, 1, 2}, 366, 366},
        Caso{"HalfToEvenDown", {"2019-03-01", "2020-03-01", "2021-03-03"}, 3, {2019, 3, 1}, {2021, 3, 3}, 367, 366},
        Caso{"UndatedFirst", {"", "2020-01-01", "2020-12-31"}, 3, {}, {2020, 12, 31}, 365, 365}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FichaFixture, AnApostropheInTheTagIsMatchedLiterally)
{
    animal("C1", {{"AuricularMae", "PT'1' OR '1'='1"}, {"DtNascimento", "2020-01-01"}});
    animal("C2", {{"AuricularMae", "PT'1"}, {"DtNascimento", "2020-01-01"}});
    clsEstatisticaVaca e;
    e.CalcularEstatistica("PT'1", base());
    EXPECT_EQ(e.NumeroFilhos(), 1);
}

}  // namespace
