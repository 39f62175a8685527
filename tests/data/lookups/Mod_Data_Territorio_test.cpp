/*
 * Tests the territory name lookups by district, municipality and parish code, the postal locality
 * and the production type. SetUp replaces TbTerritorio with four rows, so the lookups see only
 * these.
 */
#include "data/lookups/Mod_Data_Territorio.h"

#include "tests/data/lookups/PastaConsultas.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

class Territorio : public ::testing::Test {
protected:
    PastaConsultas pasta;

    void SetUp() override
    {
        pasta.exec("DELETE FROM TbTerritorio");
        pasta.exec("INSERT INTO TbTerritorio (Distrito, Concelho, Freguesia, DesDist, DesConc, DesFreg) VALUES "
                   "(1, 1, 1, 'Aveiro', 'Águeda', 'Aguada'), (1, 1, 2, 'Aveiro', 'Águeda', 'Barrô'), "
                   "(1, 2, 1, 'Aveiro', 'Albergaria', 'Alquerubim'), (3, 1, 1, 'Braga', 'Amares', 'Bico')");
    }
};

// A municipality is found by its district and municipality codes together, and a parish by all
// three codes. Any missing combination gives "".
TEST_F(Territorio, NamesByCode)
{
    EXPECT_EQ(DescricaoDistrito(1), "Aveiro");
    EXPECT_EQ(DescricaoDistrito(2), "");
    EXPECT_EQ(DescricaoConcelho(1, 1), "Águeda");
    EXPECT_EQ(DescricaoConcelho(3, 1), "Amares");
    EXPECT_EQ(DescricaoConcelho(3, 2), "");
    EXPECT_EQ(DescricaoFreguesia(1, 1, 2), "Barrô");
    EXPECT_EQ(DescricaoFreguesia(1, 2, 2), "");
}

// Code 0 and code 8 have no row, so each gives "".
TEST_F(Territorio, PostalLocalityAndProductionType)
{
    pasta.exec("INSERT INTO TbCPO (Codigo, Designacao) VALUES (1234567, 'LISBOA')");
    pasta.exec("INSERT INTO TbTiposProducao (Codigo, Designacao) VALUES (7, 'Leite')");
    EXPECT_EQ(DesignacaoCodPostal(1234567), "LISBOA");
    EXPECT_EQ(DesignacaoCodPostal(0), "");
    EXPECT_EQ(DesignacaoTipoProducao(7), "Leite");
    EXPECT_EQ(DesignacaoTipoProducao(8), "");
}

}  // namespace
