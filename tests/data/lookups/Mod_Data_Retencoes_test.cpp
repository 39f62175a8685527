/*
 * Tests the reading of an owner's retention period for a tag and year from AnimaisRetencoes. It
 * uses rows with a start, an end, both or neither, and checks the out-parameter form against
 * FimRetencao.
 */
#include "data/lookups/Mod_Data_Retencoes.h"

#include "tests/data/lookups/PastaConsultas.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

class Retencoes : public ::testing::Test {
protected:
    PastaConsultas pasta;

    // Every period belongs to owner 3 and tag PT'1, with nullable start and end.
    void periodo(qint16 ano, const QVariant& inicio, const QVariant& fim)
    {
        pasta.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano, Inicio, DtRetencao) VALUES (3, 'PT''1', ?, ?, ?)",
                   {ano, inicio, fim});
    }
};

// Each case is traced as follows. For 2005 there is no start, so the start becomes 1 January of
// that year, and the end keeps only the date part. For 2007 the end stays invalid. The 2008 row
// exists with both dates invalid. A missing year or owner answers false. The tag is looked up as
// "pt'1", so the match ignores case.
TEST_F(Retencoes, Periods)
{
    periodo(2005, QVariant(), "2005-06-15 10:20:00");
    periodo(2007, "2007-02-01", QVariant());
    periodo(2008, QVariant(), QVariant());
    periodo(2009, "2009-03-01", "2009-09-30");
    struct Caso {
        qint32 proprietario;
        qint16 ano;
        bool existe;
        QDate inicio, fim;
    };
    const Caso casos[] = {
        {3, 2005, true, {2005, 1, 1}, {2005, 6, 15}},
        {3, 2006, false, {}, {}},
        {4, 2005, false, {}, {}},
        {3, 2007, true, {2007, 2, 1}, {}},
        {3, 2008, true, {}, {}},
        {3, 2009, true, {2009, 3, 1}, {2009, 9, 30}},
    };
    for (const Caso& caso : casos) {
        QDate inicio, fim;
        EXPECT_EQ(LerPeriodoRetencao(caso.proprietario, "pt'1", caso.ano, inicio, fim), caso.existe) << caso.ano;
        EXPECT_EQ(inicio, caso.inicio) << caso.ano;
        EXPECT_EQ(fim, caso.fim) << caso.ano;
        EXPECT_EQ(FimRetencao(caso.proprietario, "PT'1", caso.ano), caso.fim) << caso.ano;
    }
}

}  // namespace
