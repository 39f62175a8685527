/*
 * Tests the dam, sire and ancestor list reads: which animals each list takes, how a tag mask
 * filters the dams, how ages in months are counted, and the fields each row carries. Each test
 * inserts rows through the fixture and calls LP::Ler for a list, owner and holding, optionally
 * with a mask. The test then reads the answer through two helpers. One helper takes each row's tag
 * from column 1. The other finds a field by its key in LP::Colunas for the same list.
 */
#include "herd/parentpickers/LeituraProgenitores.h"

#include "tests/herd/parentpickers/PickerProgenitoresFixture.h"

#include <gtest/gtest.h>

namespace {

namespace LP = LeituraProgenitores;
using LP::Lista;

class LeituraProgenitores_ : public PickerProgenitoresFixture {
protected:
    // Collects column 1 of every row as text. All tests below expect the tag in that column and
    // the rows in ascending tag order.
    static QStringList tags(const QList<LP::Linha>& linhas)
    {
        QStringList r;
        for (const LP::Linha& l : linhas)
            r << l[1].toString();
        return r;
    }
    // Finds the position of `chave` among the list's columns and returns the row's value at that
    // position, so a test reads a field by key rather than by index.
    static QVariant campo(Lista lista, const LP::Linha& l, const char* chave)
    {
        const QList<LP::Coluna> colunas = LP::Colunas(lista);
        for (int c = 0; c < colunas.size(); ++c)
            if (QLatin1String(colunas[c].chave) == QLatin1String(chave))
                return l[c];
        // An unknown key records a non-fatal failure naming the key and returns an invalid
        // QVariant, so the test goes on.
        ADD_FAILURE() << chave;
        return {};
    }
};

TEST_F(LeituraProgenitores_, DamsArePresentFemalesOfTheHoldingSiresAllItsMales)
{
    res({.auricular = "F-ACTIVA"});
    res({.auricular = "F-VENDIDA", .situacao = 2});
    res({.auricular = "F-SEM-SITUACAO", .situacao = 99});
    res({.auricular = "F-OUTRA", .exploracao = "E2"});
    res({.auricular = "F-MINUSCULA", .sexo = "f"});
    res({.auricular = "M-ACTIVO", .sexo = "M"});
    res({.auricular = "M-ABATIDO", .sexo = "M", .situacao = 3});
    res({.auricular = "M-SEM-SITUACAO", .sexo = "M", .situacao = 99});
    res({.auricular = "M-OUTRA", .sexo = "M", .exploracao = "E2"});
    // Dams need situation 1 and the holding E'1. F-VENDIDA (2), F-SEM-SITUACAO (99) and F-OUTRA
    // (E2) drop out, while the lower-case "f" of F-MINUSCULA still counts as female.
    EXPECT_EQ(tags(LP::Ler(Lista::Femeas, 1, "E'1")), QStringList({"F-ACTIVA", "F-MINUSCULA"}));
    // Sires are all the holding's males whatever their situation, so only M-OUTRA, held on E2, is
    // left out.
    const QList<LP::Linha> machos = LP::Ler(Lista::Machos, 1, "E'1");
    EXPECT_EQ(tags(machos), QStringList({"M-ABATIDO", "M-ACTIVO", "M-SEM-SITUACAO"}));
    // Situation 3 shows its name. Code 99 has no name and shows blank, but its animal is still
    // listed.
    EXPECT_EQ(campo(Lista::Machos, machos[0], "Situacao"), "Abatido");
    EXPECT_EQ(campo(Lista::Machos, machos[2], "Situacao"), "");
    // Owner 0 with an empty holding matches no animal and gives an empty list, not an error.
    EXPECT_TRUE(LP::Ler(Lista::Femeas, 0, "").isEmpty());
}

TEST_F(LeituraProgenitores_, AMaskNarrowsTheDamsWithOnlyStarAndQuestionMarkWild)
{
    // The tags hold the LIKE characters % and _ and an apostrophe. The cases below show that these
    // match only themselves, that * and ? are the only wildcards, and that case is ignored.
    for (const char* tag : {"PT1234", "PT1299", "PT9234", "PT%34", "PT_X", "O'NEIL"})
        res({.auricular = tag});
    struct Caso {
        QString mascara;
        QStringList tags;
    };
    // An empty mask and "*" both give the whole list. The order is plain character order, so
    // "O'NEIL" sorts before "PT%34" and '%' sorts before the digits, which sort before '_'.
    const QList<Caso> casos = {
        {"", {"O'NEIL", "PT%34", "PT1234", "PT1299", "PT9234", "PT_X"}},
        {"*", {"O'NEIL", "PT%34", "PT1234", "PT1299", "PT9234", "PT_X"}},
        {"PT12*", {"PT1234", "PT1299"}},
        {"*234", {"PT1234", "PT9234"}},
        {"PT?234", {"PT1234", "PT9234"}},
        {"pt12*", {"PT1234", "PT1299"}},
        {"PT%*", {"PT%34"}},
        {"PT_*", {"PT_X"}},
        {"O'*", {"O'NEIL"}},
        {"XX*", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(tags(LP::Ler(Lista::Femeas, 1, "E'1", c.mascara)), c.tags) << c.mascara.toStdString();
}

TEST_F(LeituraProgenitores_, TheAgeCountsMonthNumbersOnly)
{
    struct Caso {
        QDate nascimento;
        QDate hoje;
        QVariant idade;
    };
    // Only year and month numbers count, and the day is ignored. 31 Jan to 1 Feb gives 1. 1 Mar to
    // 31 Mar gives 0. Dec 2020 to Jan 2024 gives 4*12 + (1-12) = 37. An invalid birth date gives
    // an invalid QVariant, not 0.
    const QList<Caso> casos = {
        {QDate(2024, 1, 31), QDate(2024, 2, 1), 1},
        {QDate(2024, 3, 1), QDate(2024, 3, 31), 0},
        {QDate(2020, 12, 31), QDate(2024, 1, 1), 37},
        {QDate(), QDate(2024, 1, 1), QVariant()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LP::Idade(c.nascimento, c.hoje), c.idade) << c.nascimento.toString().toStdString();
    // A female stored without a birth date still appears, with both her age and her date invalid.
    res({.auricular = "SEM-DATA"});
    const QList<LP::Linha> linhas = LP::Ler(Lista::Femeas, 1, "E'1");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_FALSE(campo(Lista::Femeas, linhas[0], "Idade").isValid());
    EXPECT_FALSE(campo(Lista::Femeas, linhas[0], "DtNascimento").toDate().isValid());
}

TEST_F(LeituraProgenitores_, TheLastCalvingIsTheLatestCalfWhereverItIsNow)
{
    // VACA's calves are males, so they never join the female list. C2 is sold (situation 4) and
    // held on another holding, yet its date is still the latest calving. C3 has no date.
    res({.auricular = "VACA", .nascimento = QDate(2015, 1, 1), .nome = "Mimosa"});
    res({.auricular = "SEM-CRIAS", .nascimento = QDate(2016, 1, 1)});
    res({.auricular = "C1", .sexo = "M", .nascimento = QDate(2020, 5, 5), .mae = "VACA"});
    res({.auricular = "C2", .sexo = "M", .situacao = 4, .nascimento = QDate(2022, 7, 7), .mae = "VACA",
         .exploracao = "LONGE"});
    res({.auricular = "C3", .sexo = "M", .mae = "VACA"});  // no date
    const QList<LP::Linha> linhas = LP::Ler(Lista::Femeas, 1, "E'1");
    // SEM-CRIAS has no calf, so her last calving is an invalid date.
    ASSERT_EQ(tags(linhas), QStringList({"SEM-CRIAS", "VACA"}));
    EXPECT_FALSE(campo(Lista::Femeas, linhas[0], "UltimoParto").toDate().isValid());
    const LP::Linha& vaca = linhas[1];
    EXPECT_EQ(campo(Lista::Femeas, vaca, "UltimoParto").toDate(), QDate(2022, 7, 7));
    EXPECT_EQ(campo(Lista::Femeas, vaca, "Nome"), "Mimosa");
    // Breed code 97 and pen 3 come from the fixture's rows and show as names. The father tag is
    // the fixture's fixed PAI1.
    EXPECT_EQ(campo(Lista::Femeas, vaca, "Raca"), "Mertolenga");
    EXPECT_EQ(campo(Lista::Femeas, vaca, "Parque"), "Sobreiro");
    EXPECT_EQ(campo(Lista::Femeas, vaca, "AuricularPai"), "PAI1");
    // Born 2015-01, today fixed at 2024-02: 9*12 + (2-1) = 109 months.
    EXPECT_EQ(campo(Lista::Femeas, vaca, "Idade"), 109);
}

TEST_F(LeituraProgenitores_, AncestorsBySexAndABlankSexInNeither)
{
    // Bulls are the ancestors with sex "M" and cows those with "F". X1 (empty) and X2 (a space)
    // fall into neither list.
    ascendente("T2", "M", "Bravo", QDate(2010, 1, 2));
    ascendente("T1", "M");
    ascendente("V1", "F", "Estrela");
    ascendente("X1", "");
    ascendente("X2", " ");
    const QList<LP::Linha> touros = LP::Ler(Lista::Touros, 0, "");
    // Ancestors sort by SIA, so T1 comes before T2 although it was inserted after.
    EXPECT_EQ(tags(touros), QStringList({"T1", "T2"}));
    EXPECT_EQ(campo(Lista::Touros, touros[0], "Nome"), "");  // a Null name, still listed
    EXPECT_EQ(campo(Lista::Touros, touros[0], "NumCasa"), "");
    EXPECT_EQ(campo(Lista::Touros, touros[0], "Origem"), "França");
    EXPECT_EQ(campo(Lista::Touros, touros[1], "DtNascimento").toDate(), QDate(2010, 1, 2));
    EXPECT_EQ(tags(LP::Ler(Lista::VacasAsc, 0, "")), QStringList({"V1"}));
}

}  // namespace
