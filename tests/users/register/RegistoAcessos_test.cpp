/*
 * Tests of RegistoAcessos over users.Registo. CarregarRegisto returns a user's rows matched by
 * name in any case but with accents kept, ordered by entry. ApagarEntradas and ApagarInactivas
 * delete only rows that are not active. Every date and time column is read as Qt's ISO reading
 * reads the stored text. Times are stored after "1899-12-30 ".
 */
#include "users/register/RegistoAcessos.h"

#include "core/ProgramState.h"
#include "tests/support/PastaDadosTeste.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

namespace {

// Qt's ISO reading of a stored date and of the hour after "1899-12-30 ".
QDate dataIso(const QString& texto)
{
    // The first 10 characters read as an ISO date; a malformed text gives a null QDate.
    return QDate::fromString(texto.left(10), Qt::ISODate);
}

QTime horaIso(const QString& texto)
{
    // Only a text of 19 characters or more has a time: characters 11 to 18, "hh:mm:ss". For
    // example, "1899-12-30 07:05" has 16 characters and gives a null QTime.
    return texto.size() < 19 ? QTime() : QTime::fromString(texto.mid(11, 8), Qt::ISODate);
}

class RegistoAcessosTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    void SetUp() override
    {
        // Three spellings that differ only in case, one without the accent, and one name with an
        // apostrophe.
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
    // The mixed-case query finds the three accented spellings, ordered 03-01, 03-02, 03-03; the
    // unaccented TECNICO is left out.
    const auto entradas = RegistoAcessos::CarregarRegisto(users(), "tÉcnico");
    ASSERT_EQ(entradas.size(), 3);
    EXPECT_EQ(entradas[0].dataEntrada, QDate(2024, 3, 1));
    EXPECT_EQ(entradas[0].horaEntrada, QTime(9, 30));
    EXPECT_EQ(entradas[0].dataSaida, QDate(2024, 3, 1));
    EXPECT_EQ(entradas[0].horaSaida, QTime(18, 0));
    EXPECT_TRUE(entradas[2].activa);
    EXPECT_FALSE(entradas[2].dataSaida.isValid());
    // The apostrophe in the name matches as a plain character.
    EXPECT_EQ(RegistoAcessos::CarregarRegisto(users(), "o'neil").size(), 1);
    EXPECT_TRUE(RegistoAcessos::CarregarRegisto(users(), "").isEmpty());
}

TEST_F(RegistoAcessosTest, DeletingNeverTakesAnActiveRow)
{
    const auto entradas = RegistoAcessos::CarregarRegisto(users(), "Técnico");
    // Of the two, entries[2] is active, so only one row goes, and the table drops from 5 rows to
    // 4.
    EXPECT_EQ(RegistoAcessos::ApagarEntradas(users(), {entradas[0], entradas[2]}), 1);
    EXPECT_EQ(linhas(), 4);
    // A row already deleted counts 0.
    EXPECT_EQ(RegistoAcessos::ApagarEntradas(users(), {entradas[0]}), 0) << "already gone";

    // Deletes the remaining inactive accented row; the active "técnico" row stays, so 3 rows
    // remain.
    EXPECT_EQ(RegistoAcessos::ApagarInactivas(users(), "TÉCNICO"), 1);
    EXPECT_EQ(linhas(), 3);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Registo WHERE Utilizador IN ('TECNICO', 'O''Neil', 'técnico')")
                  .toInt(), 3);
}

// The stored form and every other text in the date columns read as Qt's
// ISO reading reads them; "Activa" is active only at 1.
TEST_F(RegistoAcessosTest, StoredTextsReadAsQtsIsoReading)
{
    const QStringList textos = {
        "2024-03-01",          "2024-03-01 10:20:30", "1899-12-30 23:59:59", "1899-12-30 00:00:00",
        "1899-12-30 24:00:00", "1899-12-30 12:60:00", "1899-12-30 12:00:60", "1899-12-30 07:05",
        "1899-12-30 7:05:09x", "2024-03-01T10:20:30", "2024-03-01 10:20:30.500", "1899-12-30 10-20-30",
        "1899-12-30 ab:cd:ef", "1899-12-30 -1:20:30", "2024-02-30",          "2024-02-29",
        "2023-02-29",          "2024-13-01",          "2024-00-10",          "0000-01-01",
        "9999-12-31",          "2024/03/01",          "2024-3-1",            "24-03-01",
        "abcd-ef-gh",          "2024-03-1x",          "",                    " 2024-03-01",
        "2024-03-011",         "+024-03-01",          "-024-03-01",          "２０２４-03-01 １０:２０:３０",
    };
    // Activa values cycle with the text index; only 1 should read as active, not -1, 2 or null.
    const QVariantList activas = {1, 0, -1, 2, QVariant()};
    // As a file made before the date columns checked their texts.
    pasta.exec("PRAGMA ignore_check_constraints = ON");
    for (int i = 0; i < textos.size(); ++i)
        pasta.exec("INSERT INTO users.Registo (Utilizador, DtEntrada, HrEntrada, DtSaida, HrSaida, Activa) "
                   "VALUES ('Ana', ?1, ?1, ?1, ?1, ?2)",
                   {textos[i], activas[i % activas.size()]});

    const auto entradas = RegistoAcessos::CarregarRegisto(users(), "Ana");
    ASSERT_EQ(entradas.size(), textos.size());
    for (const RegistoAcessos::Entrada& e : entradas) {
        // dtEntrada keeps the raw stored text, which identifies the row being checked.
        const QString texto = e.dtEntrada.toString();
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(e.hrEntrada.toString(), texto);
        EXPECT_EQ(e.dataEntrada, dataIso(texto));
        EXPECT_EQ(e.dataSaida, dataIso(texto));
        EXPECT_EQ(e.horaEntrada, horaIso(texto));
        EXPECT_EQ(e.horaSaida, horaIso(texto));
        // The texts are all distinct, so indexOf finds the row's index and thus the Activa value
        // it was given.
        EXPECT_EQ(e.activa, activas[textos.indexOf(texto) % activas.size()] == 1);
    }
}

}  // namespace
