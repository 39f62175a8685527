/*
 * Tests for the owner-tree data functions, run against the records the fixture writes. LerArvore
 * builds the ordered node list and its counts. AmbitoDe maps an owner, mark and pen key to a scope
 * level. ContarEfectivos, CalcularArea and ValorEstimado take the same three keys and return the
 * animal counts, area and cost value of that scope. Each test fills the fixture first, then
 * compares flattened results against expected values.
 */
#include "masters/owners/fProprietarioLDados.h"

#include "tests/masters/owners/ProprietarioLFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace ProprietarioL;

class DadosArvore : public ProprietarioLFixture {};

QString linha(const No& no)
{
    // Flattens a node to level|designation|owner|mark|pen, so a whole tree can be compared as one
    // string list.
    return QStringLiteral("%1|%2|%3|%4|%5").arg(no.nivel).arg(no.designacao).arg(no.nProp).arg(no.sExplora).arg(no.nParque);
}

TEST_F(DadosArvore, AnEmptyFileHoldsOnlyTheRoot)
{
    const Arvore a = LerArvore();
    ASSERT_EQ(a.nos.size(), 1u);
    // Even with no records the tree holds the root node, and each aggregate over the root scope is
    // zero.
    EXPECT_EQ(linha(a.nos[0]), "0|Geral|0||0");
    EXPECT_EQ(a.proprietarios + a.exploracoes + a.parques, 0);
    const Contagens c = ContarEfectivos(0, "", 0);
    EXPECT_EQ(c.ContarAnimais(0), 0);
    EXPECT_EQ(CalcularArea(0, "", 0), 0.0);
    EXPECT_EQ(ValorEstimado(0, "", 0), 0.0);
}

TEST_F(DadosArvore, OwnersByNumberEachFollowedByItsHoldingsAndTheirPens)
{
    quinta();
    // A holding and a pen of an owner that is not in the file stay out.
    exploracao(9, "ORFA");
    parque(9, "ORFA", 1, "Perdido");
    const Arvore a = LerArvore();
    QStringList linhas;
    for (const No& no : a.nos)
        linhas << linha(no);
    // Owners come in number order. Each is followed by its holdings, with E2 before PT'01, and
    // each holding by its pens. The orphan holding of owner 9 is absent.
    EXPECT_EQ(linhas, QStringList({"0|Geral|0||0", "1|Ana|1||0", "2|E2|1|E2|0", "2|PT'01|1|PT'01|0",
                                   "3|Norte|1|PT'01|1", "3|Sul|1|PT'01|2", "1|Bruno|2||0", "2|X9|2|X9|0",
                                   "1|Carla|3||0"}));
    // The counts leave out the root and the orphan: three owners, three holdings and two pens.
    EXPECT_EQ(a.proprietarios, 3);
    EXPECT_EQ(a.exploracoes, 3);
    EXPECT_EQ(a.parques, 2);
}

TEST_F(DadosArvore, ScopeFollowsTheKeys)
{
    // Owner 0 means the whole file whatever the other keys hold. A mark of blanks counts as no
    // mark, and a pen number only matters once there is a mark.
    EXPECT_EQ(AmbitoDe(0, "X", 3), Ambito::Geral);
    EXPECT_EQ(AmbitoDe(4, "   ", 0), Ambito::Proprietario);
    EXPECT_EQ(AmbitoDe(4, "E1", 0), Ambito::Exploracao);
    EXPECT_EQ(AmbitoDe(4, "E1", 7), Ambito::Parque);
}

// Males, females and all animals, each by milk, beef, dual and total.
using Doze = std::array<qint32, 12>;

// Fills the twelve slots in the order M, F, then all. Each uses aptitudes 1, 2, 3 and then 0 for
// the total, so index 3 is all males and index 11 is all animals.
Doze doze(const Contagens& c)
{
    Doze d{};
    int i = 0;
    for (const QString& sexo : {QStringLiteral("M"), QStringLiteral("F"), QString()})
        for (int aptidao : {1, 2, 3, 0})
            d[i++] = sexo.isEmpty() ? c.ContarAnimais(aptidao) : c.ContarAnimaisSexo(sexo, aptidao);
    return d;
}

TEST_F(DadosArvore, TwelveCountsOfValidAnimalsPerScope)
{
    quinta();
    struct Caso {
        qint32 prop;
        QString marca;
        qint32 parque;
        Doze esperado;
    };
    // Sex "m" is a male, "X" counts only among all animals, aptitude 4 or
    // none only in the totals; sold animals and situations without a row
    // count nowhere; a mark in another case is the same holding.
    const Caso casos[] = {
        {0, "", 0, {1, 1, 1, 3, 0, 1, 1, 4, 2, 2, 2, 8}},
        {1, "", 0, {1, 0, 1, 2, 0, 1, 0, 3, 2, 1, 1, 6}},
        {1, "PT'01", 0, {1, 0, 1, 2, 0, 1, 0, 2, 2, 1, 1, 5}},
        {1, "pt'01", 1, {1, 0, 0, 1, 0, 1, 0, 1, 2, 1, 0, 3}},
        {1, "PT'01", 2, {0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 2}},
        {1, "E2", 0, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}},
        {3, "", 0, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(doze(ContarEfectivos(c.prop, c.marca, c.parque)), c.esperado)
            << c.prop << ' ' << c.marca.toStdString() << ' ' << c.parque;
    // A sex matching neither male nor female counts nothing, even for the total aptitude.
    EXPECT_EQ(ContarEfectivos(0, "", 0).ContarAnimaisSexo("x", 0), 0);
}

TEST_F(DadosArvore, AreaOfEachScope)
{
    quinta();
    struct Caso {
        qint32 prop;
        QString marca;
        qint32 parque;
        double area;
    };
    const Caso casos[] = {
        {0, "", 0, 15.5}, {1, "", 0, 12.5}, {1, "pt'01", 0, 12.5}, {1, "PT'01", 1, 0},
        {1, "E2", 0, 0},  {3, "", 0, 0},    {2, "X9", 0, 3},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(CalcularArea(c.prop, c.marca, c.parque), c.area) << c.prop << ' ' << c.marca.toStdString();
}

TEST_F(DadosArvore, ValueCountsCostsAtTheCurrentHoldingAndPenOnly)
{
    quinta();
    custos();
    struct Caso {
        qint32 prop;
        QString marca;
        qint32 parque;
        double valor;
    };
    const Caso casos[] = {
        {0, "", 0, 16.75}, {1, "", 0, 16.75}, {1, "PT'01", 0, 16.75}, {1, "PT'01", 1, 15.75},
        {1, "PT'01", 2, 1}, {2, "", 0, 0},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(ValorEstimado(c.prop, c.marca, c.parque), c.valor) << c.prop << ' ' << c.parque;
}

}  // namespace
