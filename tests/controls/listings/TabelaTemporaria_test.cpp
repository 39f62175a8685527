/*
 * Checks listagens::TabelaTemporaria on the program's database connection. Its name is built from
 * the listing name and the computer name, and it is created fresh even over a leftover table of
 * that name. It must be dropped however the code that fills it ends. Statements reach the table
 * through Executar, where {T} stands for the table, while outside queries use Sql() or Nome(). The
 * parameterised suite runs one build for each way of ending and then looks for any table left in
 * SQLite's temp schema.
 */
#include "controls/listings/TabelaTemporaria.h"

#include "core/Mod_DataGeral.h"
#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QDialog>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using listagens::TabelaTemporaria;

db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

// Four columns, one of each kind. The text column holds at most 16 characters, the limit that the
// 17-character insert below goes past.
QList<db::Field> colunas()
{
    return {listagens::Texto("Auricular", 16), listagens::Inteiro("Proprietario"), listagens::Data("DtNascimento"),
            listagens::Real("Peso")};
}

class TabelaTemporariaTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
};

TEST_F(TabelaTemporariaTest, NamedAfterTheListingAndThisComputer)
{
    // For a computer named PC1 this gives _TMP_EfectivoData_PC1. The pattern then requires the
    // name to hold only letters, digits, underscores and hyphens.
    const QString nome = listagens::NomeTabelaTemporaria("EfectivoData");
    EXPECT_EQ(nome, "_TMP_EfectivoData_" + Mod_Geral::NomeComputador());
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9_-]+$").match(nome).hasMatch()) << nome.toStdString();
}

// How a listing's build ends; the table must be gone after every one.
enum class Fim { Concluida, ErroDaBase, OutroErro, Cancelada, JanelaFechada };

struct Caso {
    const char* nome;
    Fim fim;
};

class TabelaTemporariaFim : public TabelaTemporariaTest, public ::testing::WithParamInterface<Caso> {
protected:
    // Makes the table, fills it, and ends as the case says.
    void construir(Fim fim)
    {
        // t lives only inside this function, so every way out of it destroys the table object
        // before the test looks for the table: a return, an exception or reaching the end.
        TabelaTemporaria t(ligacao(), "EfectivoData", colunas());
        t.Executar("INSERT INTO {T} (Auricular, Proprietario, DtNascimento, Peso) VALUES (?, ?, ?, ?)",
                   {"PT001", 7, QDate(2023, 5, 1), 350.5});
        ASSERT_TRUE(TabelaTemporaria::Existe(ligacao(), t.Nome()));
        ASSERT_EQ(t.Registos(), 1);
        switch (fim) {
        case Fim::Concluida:
            break;
        case Fim::ErroDaBase:
            // No such column exists, so Executar throws, and the test expects to catch the
            // exception as a std::exception.
            t.Executar("INSERT INTO {T} (Inexistente) VALUES (1)");
            break;
        case Fim::OutroErro:
            throw std::runtime_error("interrompida");
        case Fim::Cancelada:
            // The test scripts the answer No, so this path returns before the final update.
            if (msg::MsgBox("Continuar a listagem?", msg::YesNo | msg::Question) != msg::Answer::Yes)
                return;
            break;
        case Fim::JanelaFechada: {
            // The handler rejects the dialog once it shows, so exec returns and the build goes on
            // to the final update.
            QuandoModal<QDialog> resultado([](QDialog& d) { d.reject(); });
            QDialog janela;
            janela.exec();
            break;
        }
        }
        t.Executar("UPDATE {T} SET Peso = Peso + 1");
    }
};

TEST_P(TabelaTemporariaFim, TheTableIsDroppedOnEveryPath)
{
    const Fim fim = GetParam().fim;
    // The answer must be scripted before construir, because the question is asked inside it.
    if (fim == Fim::Cancelada)
        mensagens.expect("Continuar a listagem?", msg::Answer::No);
    bool falhou = false;
    try {
        construir(fim);
    } catch (const std::exception&) {
        falhou = true;
    }
    // Only the database error and the thrown runtime_error escape; the cancelled and closed cases
    // end normally.
    EXPECT_EQ(falhou, fim == Fim::ErroDaBase || fim == Fim::OutroErro);
    const QString nome = listagens::NomeTabelaTemporaria("EfectivoData");
    EXPECT_FALSE(TabelaTemporaria::Existe(ligacao(), nome));
    // Counting every table in temp.sqlite_master catches a leftover under any name, not only the
    // expected one.
    EXPECT_EQ(ligacao().scalar("SELECT COUNT(*) FROM temp.sqlite_master WHERE type = 'table'").toInt(), 0);
    // Nothing ever reached the shared work file.
    EXPECT_FALSE(Mod_DataGeral::ExisteTabela(Arranque::DBase(), nome));
}

INSTANTIATE_TEST_SUITE_P(Fins, TabelaTemporariaFim,
                         ::testing::Values(Caso{"Concluida", Fim::Concluida}, Caso{"ErroDaBase", Fim::ErroDaBase},
                                           Caso{"OutroErro", Fim::OutroErro}, Caso{"Cancelada", Fim::Cancelada},
                                           Caso{"JanelaFechada", Fim::JanelaFechada}),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

TEST_F(TabelaTemporariaTest, ColumnsKeepTheirTypesAndATooLongTextIsRefused)
{
    TabelaTemporaria t(ligacao(), "Permanencias1", colunas());
    // All four values are given as text. The typeof check shows that 42 is stored as an integer
    // and 12.35 as a real, and 2024-02-29, a leap day, is accepted as a date.
    t.Executar("INSERT INTO {T} VALUES (?, ?, ?, ?)", {"pt002", "42", "2024-02-29", "12.35"});
    EXPECT_EQ(ligacao().scalar("SELECT typeof(Proprietario) || typeof(Peso) FROM " + t.Sql()).toString(),
              "integerreal");
    // Marks compare as the work file's text does: without regard to case.
    EXPECT_EQ(ligacao().scalar("SELECT COUNT(*) FROM " + t.Sql() + " WHERE Auricular = 'PT002'").toInt(), 1);
    EXPECT_THROW(t.Executar("INSERT INTO {T} (Auricular) VALUES (?)", {QString(17, u'X')}), db::Error);
    // February 30th does not exist, so this date is refused.
    EXPECT_THROW(t.Executar("INSERT INTO {T} (DtNascimento) VALUES ('2024-02-30')"), db::Error);

    // The column is added to a table that already holds a row, and the update fills it in that
    // row.
    t.AdicionarColuna(listagens::Real("AcumAlim"));
    t.Executar("UPDATE {T} SET AcumAlim = ?", {7.25});
    EXPECT_DOUBLE_EQ(ligacao().scalar("SELECT AcumAlim FROM " + t.Sql()).toDouble(), 7.25);
}

TEST_F(TabelaTemporariaTest, ATableLeftUnderTheNameIsReplaced)
{
    const QString nome = listagens::NomeTabelaTemporaria("ListaFemeas1");
    // A leftover temp table with another column and one row takes the name first. The constructor
    // must replace it, so the new table is empty and accepts the listing's columns.
    ligacao().execute("CREATE TEMP TABLE \"" + nome + "\" (Velha TEXT)");
    ligacao().execute("INSERT INTO temp.\"" + nome + "\" VALUES ('x')");
    TabelaTemporaria t(ligacao(), "ListaFemeas1", colunas());
    EXPECT_EQ(t.Registos(), 0);
    EXPECT_NO_THROW(t.Executar("INSERT INTO {T} (Auricular) VALUES ('PT9')"));
}

}  // namespace
