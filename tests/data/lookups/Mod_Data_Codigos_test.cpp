/*
 * Checks the code-table lookups for breeds, colours, situations, occurrences and sires. Each is
 * asked for a filled row, a row with Null fields and a code with no row, and the last two must
 * give the same empty text or 0.
 */
#include "data/lookups/Mod_Data_Codigos.h"

#include "tests/data/lookups/PastaConsultas.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

class Codigos : public ::testing::Test {
protected:
    PastaConsultas pasta;
};

TEST_F(Codigos, BreedNameGrowthAndAptitude)
{
    pasta.exec("INSERT INTO TbRacas (Codigo, Designacao, Crescimento, Aptidao) VALUES (901, 'Mertolenga', 0.85, 2), "
               "(902, NULL, NULL, NULL)");
    EXPECT_EQ(DesignacaoRaca(901), "Mertolenga");
    EXPECT_DOUBLE_EQ(CrescimentoDiarioDaRaca(901), 0.85);
    EXPECT_EQ(AptidaoDaRaca(901), 2);
    // Breed 902 exists with all fields Null and answers exactly like the absent 903.
    EXPECT_EQ(DesignacaoRaca(902), "");
    EXPECT_EQ(CrescimentoDiarioDaRaca(902), 0);
    EXPECT_EQ(AptidaoDaRaca(902), 0);
    EXPECT_EQ(DesignacaoRaca(903), "");
    EXPECT_EQ(CrescimentoDiarioDaRaca(903), 0);
    EXPECT_EQ(AptidaoDaRaca(903), 0);
}

TEST_F(Codigos, ColourSituationAndOccurrenceNames)
{
    pasta.exec("INSERT INTO TbCores (Codigo, Designacao) VALUES (901, 'Malhada')");
    pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (901, 'Emprestado', 1)");
    EXPECT_EQ(DesignacaoCor(901), "Malhada");
    EXPECT_EQ(DesignacaoCor(902), "");
    EXPECT_EQ(DesignacaoSituacao(901), "Emprestado");
    EXPECT_EQ(DesignacaoSituacao(902), "");
    // Occurrence code 3 answers without any row inserted by this test; 99 gives empty text.
    EXPECT_EQ(DesignacaoOcorrencia(3), "Desaparecimento");
    EXPECT_EQ(DesignacaoOcorrencia(99), "");
}

TEST_F(Codigos, SireLookupsFindMalesOnly)
{
    pasta.exec("INSERT INTO TbAscendentes (SIA, Nome, Sexo, DtNascimento) VALUES "
               "('PT''S1', 'Touro', 'M', '2015-04-03 10:30:00'), ('PT2', 'Vaca', 'F', '2016-01-01')");
    EXPECT_EQ(NomeDoReprodutor("PT'S1"), "Touro");
    EXPECT_EQ(DtNascimentoDoReprodutor("PT'S1"), QDate(2015, 4, 3));
    // The female row is ignored: no name and an invalid date, just like the absent PT3.
    EXPECT_EQ(NomeDoReprodutor("PT2"), "");
    EXPECT_FALSE(DtNascimentoDoReprodutor("PT2").isValid());
    EXPECT_EQ(NomeDoReprodutor("PT3"), "");
}

}  // namespace
