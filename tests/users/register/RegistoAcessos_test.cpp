#include "users/register/RegistoAcessos.h"

#include "core/ProgramState.h"
#include "tests/support/PastaDadosTeste.h"

#include <gtest/gtest.h>

namespace {

class RegistoAcessosTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    void SetUp() override
    {
        linha("Técnico", "2024-03-02", "10:00:00", 0);
        linha("TÉCNICO", "2024-03-01", "09:30:00", 0);
        linha("técnico", "2024-03-03", "08:00:00", 1);
        linha("TECNICO", "2024-03-01", "07:00:00", 0);
        linha("O'Neil", "2024-03-01", "07:00:00", 0);
    }
    void linha(const QString& nome, const QString& dia, const QString& hora, int activa)
    {
        pasta.exec("INSERT INTO users.Registo (Utilizador, DtEntrada, HrEntrada, DtSaida, HrSaida, Activa) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {nome, dia, "1899-12-30 " + hora, activa ? QVariant() : QVariant(dia),
                    activa ? QVariant() : QVariant("1899-12-30 18:00:00"), activa});
    }
    int linhas() { return pasta.valor("SELECT COUNT(*) FROM users.Registo").toInt(); }
    const db::Database& users() { return Arranque::DBUsers(); }
};

TEST_F(RegistoAcessosTest, RowsOfTheNameInAnyCaseByEntry)
{
    const auto entradas = RegistoAcessos::CarregarRegisto(users(), "tÉcnico");
    ASSERT_EQ(entradas.size(), 3);
    EXPECT_EQ(entradas[0].dataEntrada, QDate(2024, 3, 1));
    EXPECT_EQ(entradas[0].horaEntrada, QTime(9, 30));
    EXPECT_EQ(entradas[0].dataSaida, QDate(2024, 3, 1));
    EXPECT_EQ(entradas[0].horaSaida, QTime(18, 0));
    EXPECT_TRUE(entradas[2].activa);
    EXPECT_FALSE(entradas[2].dataSaida.isValid());
    EXPECT_EQ(RegistoAcessos::CarregarRegisto(users(), "o'neil").size(), 1);
    EXPECT_TRUE(RegistoAcessos::CarregarRegisto(users(), "").isEmpty());
}

TEST_F(RegistoAcessosTest, DeletingNeverTakesAnActiveRow)
{
    const auto entradas = RegistoAcessos::CarregarRegisto(users(), "Técnico");
    EXPECT_EQ(RegistoAcessos::ApagarEntradas(users(), {entradas[0], entradas[2]}), 1);
    EXPECT_EQ(linhas(), 4);
    EXPECT_EQ(RegistoAcessos::ApagarEntradas(users(), {entradas[0]}), 0) << "already gone";

    EXPECT_EQ(RegistoAcessos::ApagarInactivas(users(), "TÉCNICO"), 1);
    EXPECT_EQ(linhas(), 3);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Registo WHERE Utilizador IN ('TECNICO', 'O''Neil', 'técnico')")
                  .toInt(), 3);
}

}  // namespace
