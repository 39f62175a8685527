/*
 * Runs ConsultaListagem against a test data folder. The fixture adds one owner with one holding,
 * and a temporary table of five animals with owner, day and holding. Each test builds a query over
 * that table as L, adding fields, a date range, name joins, a filter and an order. It then opens
 * the query on Arranque::DBase() and compares the auricular numbers read. The rows are chosen so
 * that a last-evening time, a day after the range, a missing owner and a missing day each decide a
 * case.
 */
#include "controls/listings/ConsultaListagem.h"

#include "controls/listings/TabelaTemporaria.h"
#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "tests/support/PastaDadosTeste.h"

#include <gtest/gtest.h>

namespace {

using listagens::ConsultaListagem;
using listagens::IntervaloDias;
using listagens::Mestre;

class ConsultaListagemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (7, 'Herdade da Várzea')");
        // The doubled quote is SQL escaping, so the stored holding is D'ALVA. PT1 stores it in
        // lower case and still joins to Monte in the name test.
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (7, 'D''ALVA', 'Monte')");
        linhas.Executar("INSERT INTO {T} VALUES (?, ?, ?, ?)", {"PT1", 7, "2024-03-01", "d'alva"});
        // PT2 falls at the very end of March 31, and PT4 at the end of February 29.
        linhas.Executar("INSERT INTO {T} VALUES (?, ?, ?, ?)", {"PT2", 7, "2024-03-31 23:59:59", "OUTRA"});
        linhas.Executar("INSERT INTO {T} VALUES (?, ?, ?, ?)", {"PT3", 9, "2024-04-01", "D'ALVA"});
        linhas.Executar("INSERT INTO {T} VALUES (?, ?, ?, ?)", {"PT4", 7, "2024-02-29 23:59:59", "D'ALVA"});
        // PT5 has no day and no holding, so no date range selects it. "Exploracao <> ?" is not
        // true for NULL in SQL either.
        linhas.Executar("INSERT INTO {T} (Auricular, Proprietario) VALUES ('PT5', 7)");
    }

    QStringList auriculares(const ConsultaListagem& consulta)
    {
        QStringList out;
        db::Recordset rs = consulta.Abrir(Arranque::DBase());
        for (; !rs.eof(); rs.moveNext())
            out << rs.value("Auricular").toString();
        return out;
    }

    PastaDadosTeste pasta;
    // The temporary table's columns, in the order the four-value inserts fill them.
    listagens::TabelaTemporaria linhas{Arranque::DBase().connection(), "Consulta",
                                       {listagens::Texto("Auricular", 16), listagens::Inteiro("Proprietario"),
                                        listagens::Data("Dia"), listagens::Texto("Exploracao", 10)}};
};

TEST_F(ConsultaListagemTest, DateRangesTakeWholeDays)
{
    struct Caso {
        const char* nome;
        QDate de;
        QDate ate;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"the month, its last evening included", {2024, 3, 1}, {2024, 3, 31}, {"PT1", "PT2"}},
        {"one day", {2024, 3, 31}, {2024, 3, 31}, {"PT2"}},
        {"open start", {}, {2024, 3, 1}, {"PT1", "PT4"}},
        {"open end", {2024, 3, 31}, {}, {"PT2", "PT3"}},
        {"reversed", {2024, 3, 31}, {2024, 3, 1}, {}},
    };
    for (const Caso& c : casos) {
        // A fresh query is built for each case, so no clause carries over from the one before.
        ConsultaListagem consulta(linhas.Sql() + " AS L");
        consulta.Campos("L.Auricular").Entre("L.Dia", IntervaloDias(c.de, c.ate)).Ordem("L.Auricular");
        EXPECT_EQ(auriculares(consulta), c.esperado) << c.nome;
    }
}

TEST_F(ConsultaListagemTest, NamesAreJoinedInTheOneQueryAndRowsWithoutAMasterStay)
{
    ConsultaListagem consulta(linhas.Sql() + " AS L");
    consulta.Campos("L.Auricular")
        .Nome(Mestre::Proprietario, "NomeProprietario", {"L.Proprietario"})
        .Nome(Mestre::Exploracao, "Designacao", {"L.Proprietario", "L.Exploracao"})
        .Onde("L.Exploracao <> ?", {"OUTRA"})
        .Ordem("L.Auricular");
    EXPECT_TRUE(consulta.Sql().contains("LEFT JOIN Proprietarios"));
    // The filter's value is passed as a parameter, so it never appears in the SQL text.
    EXPECT_FALSE(consulta.Sql().contains("ALVA")) << "values are bound, never spliced";
    db::Recordset rs = consulta.Abrir(Arranque::DBase());
    QStringList linhasLidas;
    for (; !rs.eof(); rs.moveNext())
        linhasLidas << rs.value("Auricular").toString() + "|" + rs.value("NomeProprietario").toString() + "|"
                           + rs.value("Designacao").toString();
    // PT3's owner 9 has no Proprietarios row, and the LEFT JOIN keeps it with empty names. PT2 is
    // filtered out by its holding.
    EXPECT_EQ(linhasLidas, (QStringList{"PT1|Herdade da Várzea|Monte", "PT3||", "PT4|Herdade da Várzea|Monte"}));
}

}  // namespace
