/*
 * Tests the partner lookups for clients, suppliers, slaughterhouses and carriers: single fields by
 * key, defaults when the key is missing, and the one-line address. Clients and slaughterhouses are
 * fed the same address fields and must format them alike, while suppliers take the stored postal
 * line as it is. Only postal code 4700123 has a name in TbCPO.
 */
#include "data/lookups/Mod_Data_Parceiros.h"

#include "tests/data/lookups/PastaConsultas.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

class Parceiros : public ::testing::Test {
protected:
    PastaConsultas pasta;

    void SetUp() override { pasta.exec("INSERT INTO TbCPO (Codigo, Designacao) VALUES (4700123, 'BRAGA')"); }

    void cliente(const QVariant& morada, const QVariant& localidade, const QVariant& pais, const QVariant& cpo,
                 const QVariant& cpoInt = QVariant())
    {
        // Both tables are cleared and refilled with the same address, so each case compares the
        // two formatters on identical input.
        pasta.exec("DELETE FROM Clientes");
        pasta.exec("DELETE FROM Matadouros");
        pasta.exec("INSERT INTO Clientes (Numero, Nome, Morada, Localidade, Pais, CPO, CPOInt) VALUES (1, 'C', ?, ?, ?, ?, ?)",
                   {morada, localidade, pais, cpo, cpoInt});
        pasta.exec("INSERT INTO Matadouros (Codigo, Nome, Morada, Localidade, Pais, CPO, CPOInt) "
                   "VALUES ('M''1', 'M', ?, ?, ?, ?, ?)",
                   {morada, localidade, pais, cpo, cpoInt});
    }
};

TEST_F(Parceiros, FieldsByKey)
{
    pasta.exec("INSERT INTO Clientes (Numero, Nome, Contribuinte, Marca, Morada, Localidade, CPO) "
               "VALUES (1, 'Ana', NULL, 'AB''1', 'Rua', 'Braga', 4700123)");
    pasta.exec("INSERT INTO Fornecedores (Numero, Nome, Contribuinte, Marca) VALUES (2, 'Rui', '501', ' mk ')");
    pasta.exec("INSERT INTO Matadouros (Codigo, Nome, Contribuinte, Morada, Localidade, CPO) "
               "VALUES ('M''1', 'Mat', '502', 'Av', 'Porto', NULL)");
    pasta.exec("INSERT INTO Transportadores (Numero, Nome, Contribuinte, Matricula, Aprovacao) "
               "VALUES (3, 'Trans', '503', '00-AA-00', 'AP7')");
    EXPECT_EQ(NomeDoCliente(1), "Ana");
    // A NULL taxpayer number comes back empty.
    EXPECT_EQ(ContribuinteDoCliente(1), "");
    EXPECT_EQ(MarcaDoCliente(1), "AB'1");
    EXPECT_EQ(MoradaDoCliente(1), "Rua");
    EXPECT_EQ(LocalidadeDoCliente(1), "Braga");
    EXPECT_EQ(CPODoCliente(1), 4700123);
    EXPECT_EQ(NomeDoFornecedor(2), "Rui");
    EXPECT_EQ(ContribuinteDoFornecedor(2), "501");
    // The mark is returned with its spaces kept.
    EXPECT_EQ(MarcaDoFornecedor(2), " mk ");
    // The slaughterhouse code matches in lowercase, quote included.
    EXPECT_EQ(NomeDoMatadouro("m'1"), "Mat");
    EXPECT_EQ(ContribuinteDoMatadouro("M'1"), "502");
    EXPECT_EQ(MoradaDoMatadouro("M'1"), "Av");
    EXPECT_EQ(LocalidadeDoMatadouro("M'1"), "Porto");
    // A NULL postal code reads as 0.
    EXPECT_EQ(CPODoMatadouro("M'1"), 0);
    EXPECT_EQ(NomeDoTransportador(3), "Trans");
    EXPECT_EQ(ContribuinteDoTransportador(3), "503");
    EXPECT_EQ(MatriculaDoTransportador(3), "00-AA-00");
    EXPECT_EQ(AprovacaoDoTransportador(3), "AP7");

    EXPECT_EQ(NomeDoCliente(9), "");
    EXPECT_EQ(CPODoCliente(9), 0);
    EXPECT_EQ(EnderecoDoCliente(9), "");
    EXPECT_EQ(NomeDoFornecedor(9), "");
    EXPECT_EQ(EnderecoDoFornecedor(9), "");
    EXPECT_EQ(NomeDoMatadouro(""), "");
    EXPECT_EQ(CPODoMatadouro("X"), 0);
    EXPECT_EQ(EnderecoDoMatadouro("X"), "");
    EXPECT_EQ(AprovacaoDoTransportador(9), "");
}

TEST_F(Parceiros, ClientAndSlaughterhouseAddresses)
{
    struct Caso {
        QVariant morada, localidade, pais, cpo, cpoInt;
        const char* endereco;
    };
    // Pais 1, 0 or NULL all print the Portuguese form: 4700123 gives "4700-123 BRAGA", an unknown
    // 4700999 loses the name, and short codes leave the part before the hyphen empty (0 gives "-
    // ", 123 gives "-123 "). With Pais 34 the stored CPOInt line is used as it is, and NULL leaves
    // only the separator.
    const Caso casos[] = {
        {"Rua Direita 5", "Braga", 1, 4700123, {}, "Rua Direita 5 - Braga - 4700-123 BRAGA"},
        {"Rua Direita 5", "Braga", 0, 4700123, {}, "Rua Direita 5 - Braga - 4700-123 BRAGA"},
        {"Rua Direita 5", "Braga", {}, 4700123, {}, "Rua Direita 5 - Braga - 4700-123 BRAGA"},
        {"", "Braga", 1, 4700123, {}, "Braga - 4700-123 BRAGA"},
        {{}, "Braga", 1, 4700123, {}, "Braga - 4700-123 BRAGA"},
        {"Rua Direita 5", "", 1, 4700123, {}, "Rua Direita 5 - 4700-123 BRAGA"},
        {"", "", 1, 4700123, {}, "4700-123 BRAGA"},
        {"Rua Direita 5", "Braga", 1, 0, {}, "Rua Direita 5 - Braga - - "},
        {"Rua Direita 5", "Braga", 1, 4700999, {}, "Rua Direita 5 - Braga - 4700-999 "},
        {"Rua Direita 5", "Braga", 1, 123, {}, "Rua Direita 5 - Braga - -123 "},
        {"Calle Mayor 1", "Madrid", 34, 4700123, "28001 Madrid", "Calle Mayor 1 - Madrid - 28001 Madrid"},
        {"Calle Mayor 1", "Madrid", 34, 4700123, {}, "Calle Mayor 1 - Madrid - "},
    };
    for (const Caso& caso : casos) {
        cliente(caso.morada, caso.localidade, caso.pais, caso.cpo, caso.cpoInt);
        EXPECT_EQ(EnderecoDoCliente(1), caso.endereco) << caso.endereco;
        EXPECT_EQ(EnderecoDoMatadouro("M'1"), caso.endereco) << caso.endereco;
    }
}

TEST_F(Parceiros, SupplierAddressTakesTheStoredPostalLine)
{
    struct Caso {
        QVariant morada, localidade, cpoInt;
        const char* endereco;
    };
    // Unlike clients, an empty street keeps its separator (" - Viseu"); a NULL, empty or blank
    // postal line is dropped with its separator, and any other line is copied with its spaces.
    const Caso casos[] = {
        {"Rua Nova", "Viseu", "3500-001 VISEU", "Rua Nova - Viseu - 3500-001 VISEU"},
        {"", "Viseu", "3500-001 VISEU", " - Viseu - 3500-001 VISEU"},
        {"Rua Nova", "Viseu", {}, "Rua Nova - Viseu"},
        {"Rua Nova", "Viseu", "", "Rua Nova - Viseu"},
        {"Rua Nova", "Viseu", "   ", "Rua Nova - Viseu"},
        {"Rua Nova", "Viseu", " 3500 ", "Rua Nova - Viseu -  3500 "},
    };
    for (const Caso& caso : casos) {
        pasta.exec("DELETE FROM Fornecedores");
        // CPO and Pais are fixed and CPO never appears in the expected text, so the supplier
        // address does not read it.
        pasta.exec("INSERT INTO Fornecedores (Numero, Morada, Localidade, Pais, CPO, CPOInt) VALUES (2, ?, ?, 34, 4700123, ?)",
                   {caso.morada, caso.localidade, caso.cpoInt});
        EXPECT_EQ(EnderecoDoFornecedor(2), caso.endereco) << caso.endereco;
    }
}

}  // namespace
