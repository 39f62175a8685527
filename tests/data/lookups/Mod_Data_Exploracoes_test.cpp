/*
 * Tests the holding and pen lookups against a folder seeded with one full holding (owner 1, mark
 * O'N, with a quote inside the mark) and one holding whose fields are mostly NULL (owner 2, mark
 * N). The tests check each field of the full holding, the defaults returned for NULL fields and
 * for a holding that does not exist, the one-line address built from street, locality and postal
 * code, and the pen fields and pen-in-use check.
 */
#include "data/lookups/Mod_Data_Exploracoes.h"

#include "tests/data/lookups/PastaConsultas.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

class Exploracoes : public ::testing::Test {
protected:
    PastaConsultas pasta;

    void SetUp() override
    {
        pasta.exec("INSERT INTO TbCPO (Codigo, Designacao) VALUES (1234567, 'LISBOA')");
        // Both rows have Concelho 2 but different Distrito; holding 1 has Distrito 3, so getting
        // "Barcelos" shows the lookup uses both codes.
        pasta.exec("INSERT INTO TbTerritorio (Distrito, Concelho, Freguesia, DesDist, DesConc, DesFreg) VALUES "
                   "(1, 2, 1, 'Aveiro', 'Anadia', 'F1'), (3, 2, 1, 'Braga', 'Barcelos', 'F2')");
        pasta.exec("INSERT INTO TbTiposProducao (Codigo, Designacao) VALUES (5, 'Carne')");
        // 'O''N' is SQL quoting for the mark O'N; LocProducao is NULL on the first row and an
        // empty string on the second.
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, Morada, Localidade, LocProducao, "
                   "CodPostal, Distrito, Concelho, TipoProducao, Inicio, Mod256, LivroNumero, LivroAnexo, "
                   "LivroDtAbertura, Area) VALUES (1, 'O''N', 'Herdade', 'Rua A 5', 'Vila Nova', NULL, 1234567, 3, 2, "
                   "5, '2010-05-06 10:00:00', 'M256', 'L1', 'AX', '2011-01-02 09:30:00', 12.5), "
                   "(2, 'N', NULL, NULL, NULL, '', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    }
    void endereco(const QVariant& morada, const QVariant& localidade, const QVariant& codigo)
    {
        pasta.exec("UPDATE Exploracoes SET Morada = ?, Localidade = ?, CodPostal = ? WHERE Proprietario = 1",
                   {morada, localidade, codigo});
    }
};

TEST_F(Exploracoes, HoldingFields)
{
    // The lowercase "o'n" still finds the holding, so marks compare without regard to case, and
    // the quote must reach the query intact.
    EXPECT_DOUBLE_EQ(AreaDaExploracao(1, "o'n"), 12.5);
    EXPECT_EQ(CodPostalDaExploracao(1, "O'N"), "1234567");
    EXPECT_EQ(ConcelhoDaExploracao(1, "O'N"), "Barcelos");
    EXPECT_EQ(LocalidadeDaExploracao(1, "O'N"), "Vila Nova");
    EXPECT_EQ(Mod256DaExploracao(1, "O'N"), "M256");
    EXPECT_EQ(MoradaDaExploracao(1, "O'N"), "Rua A 5");
    // Both book-opening lookups return the date alone; the stored time of day is dropped.
    EXPECT_EQ(DtAberturaLivro(1, "O'N"), QDate(2011, 1, 2));
    EXPECT_EQ(LivroDtAberturaDaExploracao(1, "O'N"), QDate(2011, 1, 2));
    EXPECT_EQ(DesignacaoDaExploracao(1, "O'N"), "Herdade");
    EXPECT_EQ(LivroNumeroDaExploracao(1, "O'N"), "L1");
    EXPECT_EQ(NumeroLivro(1, "O'N"), "L1");
    EXPECT_EQ(LivroAnexoDaExploracao(1, "O'N"), "AX");
    // LocProducao is NULL here, so the answer falls back to Localidade; once it is set below, its
    // own value wins.
    EXPECT_EQ(LocProducaoDaExploracao(1, "O'N"), "Vila Nova");
    EXPECT_EQ(InicioDaExploracao(1, "O'N"), QDate(2010, 5, 6));
    EXPECT_EQ(TipoProducaoDaExploracao(1, "O'N"), "Carne");
    pasta.exec("UPDATE Exploracoes SET LocProducao = 'Monte' WHERE Proprietario = 1");
    EXPECT_EQ(LocProducaoDaExploracao(1, "O'N"), "Monte");
}

TEST_F(Exploracoes, NullFieldsAndMissingHoldings)
{
    for (qint32 proprietario : {2, 9}) {
        const QString marca = proprietario == 2 ? "N" : "X";
        EXPECT_EQ(AreaDaExploracao(proprietario, marca), 0);
        // A missing holding and a NULL code both give "0", not an empty string.
        EXPECT_EQ(CodPostalDaExploracao(proprietario, marca), "0");
        EXPECT_EQ(LocProducaoDaExploracao(proprietario, marca), "");
        EXPECT_EQ(TipoProducaoDaExploracao(proprietario, marca), "");
        EXPECT_EQ(DesignacaoDaExploracao(proprietario, marca), "");
        EXPECT_EQ(NumeroLivro(proprietario, marca), "");
        EXPECT_FALSE(DtAberturaLivro(proprietario, marca).isValid());
        EXPECT_FALSE(InicioDaExploracao(proprietario, marca).isValid());
    }
    EXPECT_EQ(ConcelhoDaExploracao(9, "X"), "");
    EXPECT_EQ(EnderecoDaExploracao(9, "X"), "");
    // The 0/0 territory row is added only after the missing holding has been checked, so that
    // check cannot be answered by it.
    pasta.exec("INSERT INTO TbTerritorio (Distrito, Concelho, Freguesia, DesDist, DesConc, DesFreg) VALUES "
               "(0, 0, 0, 'Nenhum', 'Nenhum C', 'Nenhuma F')");
    EXPECT_EQ(ConcelhoDaExploracao(2, "N"), "Nenhum C");  // Null codes count as 0
    EXPECT_TRUE(ProprietarioTemExploracoes(2));
    EXPECT_FALSE(ProprietarioTemExploracoes(9));
}

TEST_F(Exploracoes, OneLineAddress)
{
    struct Caso {
        QVariant morada, localidade, codigo;
        const char* endereco;
    };
    // Code 1234567 prints as "1234-567" followed by its TbCPO name; an empty or NULL street or
    // locality is dropped along with its " - "; 7654321 is not in TbCPO, leaving the trailing
    // space with no name.
    const Caso casos[] = {
        {"Rua A 5", "Vila Nova", 1234567, "Rua A 5 - Vila Nova - 1234-567 LISBOA"},
        {"", "Vila Nova", 1234567, "Vila Nova - 1234-567 LISBOA"},
        {{}, "Vila Nova", 1234567, "Vila Nova - 1234-567 LISBOA"},
        {"Rua A 5", "", 1234567, "Rua A 5 - 1234-567 LISBOA"},
        {"", "", 1234567, "1234-567 LISBOA"},
        {"Rua A 5", "Vila Nova", 7654321, "Rua A 5 - Vila Nova - 7654-321 "},
    };
    for (const Caso& caso : casos) {
        endereco(caso.morada, caso.localidade, caso.codigo);
        EXPECT_EQ(EnderecoDaExploracao(1, "O'N"), caso.endereco) << caso.endereco;
    }
}

TEST_F(Exploracoes, PensAndTheirAnimals)
{
    pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao, Localizacao, Responsavel, Telefone) "
               "VALUES (1, 'O''N', 4, 'Norte', 'Encosta', 'Zé', '219'), (1, 'O''N', 5, NULL, NULL, NULL, NULL)");
    EXPECT_EQ(DesignacaoDoParque(1, "O'N", 4), "Norte");
    EXPECT_EQ(LocalizacaoDoParque(1, "O'N", 4), "Encosta");
    EXPECT_EQ(ResponsavelDoParque(1, "O'N", 4), "Zé");
    EXPECT_EQ(TelefoneDoParque(1, "O'N", 4), "219");
    for (qint32 parque : {5, 6}) {
        EXPECT_EQ(DesignacaoDoParque(1, "O'N", parque), "");
        EXPECT_EQ(LocalizacaoDoParque(1, "O'N", parque), "");
        EXPECT_EQ(ResponsavelDoParque(1, "O'N", parque), "");
        EXPECT_EQ(TelefoneDoParque(1, "O'N", parque), "");
    }
    pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao) VALUES ('PT1', 1, 'O''N', 4, 2)");
    EXPECT_TRUE(ParqueTemAnimais(1, "O'N", 4));  // an animal that has left still names its pen
    EXPECT_FALSE(ParqueTemAnimais(1, "O'N", 5));
    // Owner 2 has no pen 4 under that mark, so the check matches on owner as well as mark and pen.
    EXPECT_FALSE(ParqueTemAnimais(2, "O'N", 4));
}

}  // namespace
