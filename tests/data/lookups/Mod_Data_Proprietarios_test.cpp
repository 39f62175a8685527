/*
 * Tests the owner field lookups, the joined phone text and the summed holding area against rows
 * inserted into Proprietarios and Exploracoes. Null fields and unknown owners are checked to read
 * back as an empty string or 0.
 */
#include "data/lookups/Mod_Data_Proprietarios.h"

#include "tests/data/lookups/PastaConsultas.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

class Proprietarios : public ::testing::Test {
protected:
    PastaConsultas pasta;

    // Replaces owner 2's row, so each phone case starts from a single row.
    void telefones(const QVariant& t1, const QVariant& t2, const QVariant& t3)
    {
        pasta.exec("DELETE FROM Proprietarios WHERE Numero = 2");
        pasta.exec("INSERT INTO Proprietarios (Numero, Telefone1, Telefone2, Telefone3) VALUES (2, ?, ?, ?)", {t1, t2, t3});
    }
};

TEST_F(Proprietarios, FieldsAndDefaults)
{
    pasta.exec("INSERT INTO Proprietarios (Numero, Nome, Contribuinte, BI, Morada, Localidade, CPO, Fax, Movel) "
               "VALUES (1, 'João', '123', 'BI1', 'Rua', 'Vila', 1234567, 'F', 'M'), (3, NULL, NULL, NULL, NULL, NULL, "
               "NULL, NULL, NULL)");
    EXPECT_EQ(NomeDoProprietario(1), "João");
    EXPECT_EQ(ContribuinteDoProprietario(1), "123");
    EXPECT_EQ(BIDoProprietario(1), "BI1");
    EXPECT_EQ(MoradaDoProprietario(1), "Rua");
    EXPECT_EQ(LocalidadeDoProprietario(1), "Vila");
    EXPECT_EQ(CPODoProprietario(1), 1234567);
    EXPECT_EQ(FaxDoProprietario(1), "F");
    EXPECT_EQ(MovelDoProprietario(1), "M");
    // Owner 3 has every field null and owner 9 has no row; both give "" for text and 0 for
    // numbers.
    for (qint32 numero : {3, 9}) {
        for (const QString& texto : {NomeDoProprietario(numero), ContribuinteDoProprietario(numero),
                                     BIDoProprietario(numero), MoradaDoProprietario(numero),
                                     LocalidadeDoProprietario(numero), FaxDoProprietario(numero),
                                     MovelDoProprietario(numero), TelefonesDoProprietario(numero)})
            EXPECT_EQ(texto, "") << numero;
        EXPECT_EQ(CPODoProprietario(numero), 0);
        EXPECT_EQ(AreaDoProprietario(numero), 0);
    }
}

// A null phone is skipped. An empty string counts as a number, but " / " goes in front of a number
// only when the text so far is not empty. So "111", "", "" gives "111 / " then "111 /  / ", while
// "", "222" gives just "222".
TEST_F(Proprietarios, PhonesJoinEveryNumberThatIsNotNull)
{
    struct Caso {
        QVariant t1, t2, t3;
        const char* texto;
    };
    const Caso casos[] = {
        {"111", {}, "333", "111 / 333"}, {{}, "222", {}, "222"}, {{}, {}, {}, ""},
        {"111", "", "", "111 /  / "},    {"", "222", {}, "222"}, {"111", "222", "333", "111 / 222 / 333"},
    };
    for (const Caso& caso : casos) {
        telefones(caso.t1, caso.t2, caso.t3);
        EXPECT_EQ(TelefonesDoProprietario(2), caso.texto) << caso.texto;
    }
}

// Null areas and other owners are left out: 2.5 + 4 = 6.5. Owner 4 has no holdings, so the area is
// 0.
TEST_F(Proprietarios, AreaAddsTheHoldingsThatHaveOne)
{
    pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Area) VALUES (1, 'A', 2.5), (1, 'B', 4), "
               "(1, 'C', NULL), (2, 'D', 7)");
    EXPECT_DOUBLE_EQ(AreaDoProprietario(1), 6.5);
    EXPECT_EQ(AreaDoProprietario(4), 0);
}

}  // namespace
