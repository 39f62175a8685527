#include "data/lookups/Mod_Data_Guias.h"

#include "tests/data/lookups/PastaConsultas.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

class Guias : public ::testing::Test {
protected:
    PastaConsultas pasta;
};

TEST_F(Guias, PrintedOnlyWhenImpressaIsOne)
{
    for (const char* tabela : {"Guias253", "Guias255"})
        pasta.exec(QString("INSERT INTO %1 (Numero, Impressa) VALUES ('G''1', 1), ('G2', 0), ('G3', NULL), ('G4', 2)")
                       .arg(tabela));
    EXPECT_TRUE(GuiaImpressa253("G'1"));
    EXPECT_TRUE(GuiaImpressa255("G'1"));
    for (const char* numero : {"G2", "G3", "G4", "G5"}) {
        EXPECT_FALSE(GuiaImpressa253(numero)) << numero;
        EXPECT_FALSE(GuiaImpressa255(numero)) << numero;
    }
}

}  // namespace
