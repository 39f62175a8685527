/*
 * Checks Consulta's generic lookups on a Parques table that has two rows sharing an owner and
 * holding. procurar and procurarCampo find a row by a compound key. primeiraLinha, primeiroCampo
 * and temLinhas run free SQL with bound values and look only at the first row. Errors from the
 * engine are expected to reach the caller as db::Error.
 */
#include "data/lookups/Consulta.h"

#include "platform/db/Error.h"
#include "tests/data/lookups/PastaConsultas.h"

#include <gtest/gtest.h>

namespace {

class ConsultaTeste : public ::testing::Test {
protected:
    PastaConsultas pasta;

    void SetUp() override
    {
        pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao, Telefone) VALUES "
                   "(1, 'O''Neil', 2, 'Norte', NULL), (1, 'O''Neil', 3, 'Sul', '21')");
    }
};

TEST_F(ConsultaTeste, SeekOnACompoundKeyWithValuesAsGiven)
{
    const QStringList chave{"Proprietario", "Exploracao", "Numero"};
    // The lowercase 'o'neil' still finds the row stored as O'Neil, so the key comparison here
    // ignores case.
    auto linha = Consulta::procurar("Parques", chave, {1, "o'neil", 3}, {"Designacao", "Telefone"});
    ASSERT_TRUE(linha);
    EXPECT_EQ(*linha, (QVariantList{"Sul", "21"}));
    EXPECT_TRUE(Consulta::procurarCampo("Parques", chave, {1, "O'Neil", 2}, "Telefone")->isNull());
    EXPECT_FALSE(Consulta::procurarCampo("Parques", chave, {1, "O'Neil", 4}, "Telefone"));
    // The text is compared as a value, so the quote and the SQL fragment inside it match no row.
    EXPECT_FALSE(Consulta::procurarCampo("Parques", chave, {1, "O' OR 1=1 --", 2}, "Designacao"));
}

TEST_F(ConsultaTeste, QueryLooksAtTheFirstRowOnly)
{
    // DESC ordering puts Numero 3 ('Sul') first, so every first-row reader must answer from that
    // row.
    const QString sql = "SELECT Designacao, Numero FROM Parques WHERE Exploracao = ? ORDER BY Numero DESC";
    EXPECT_EQ(*Consulta::primeiraLinha(sql, {"O'Neil"}), (QVariantList{"Sul", 3}));
    EXPECT_EQ(*Consulta::primeiroCampo(sql, {"O'Neil"}), "Sul");
    EXPECT_TRUE(Consulta::temLinhas(sql, {"O'Neil"}));
    EXPECT_FALSE(Consulta::temLinhas(sql, {"X"}));
    EXPECT_FALSE(Consulta::primeiroCampo(sql, {"X"}));
}

TEST_F(ConsultaTeste, EngineErrorsReachTheCaller)
{
    // An unknown column throws instead of giving an empty result.
    EXPECT_THROW(Consulta::primeiroCampo("SELECT Nada FROM Parques"), db::Error);
    EXPECT_THROW(Consulta::procurarCampo("NaoExiste", {"Codigo"}, {1}, "Designacao"), db::Error);
    // After the data file is closed, even a lookup that would succeed must throw.
    Arranque::Dados().close();
    EXPECT_THROW(Consulta::procurarCampo("Parques", {"Numero"}, {2}, "Designacao"), db::Error);
}

}  // namespace
