/*
 * Tests ListaAnimais, which opens the animal list for a set of choices (owner, holding, pen, valid
 * only, a filter), names the columns to hide, builds ordering expressions, search conditions with
 * bound values and the printout's notes. The fixture fills a generated data folder under the
 * Portuguese locale, so accented names and dates sort and parse as in use, and it puts the C
 * locale back afterwards. marcas() opens the list and reads the ear tags in order, which most
 * tests compare.
 */
#include "masters/animals/ListaAnimais.h"

#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/QStringPrinter.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace ListaAnimais;

namespace {

// Two owners, two holdings of the first with pens, breeds whose names sort
// by their accents, a valid and an invalid situation and one with no row.
class Lista : public ::testing::Test {
protected:
    // A generated folder per test, which the code under test reaches through Arranque::DBase().
    PastaGerada pasta;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // Emptied so only the rows inserted below exist in these tables.
        for (const char* t : {"TbRacas", "TbSituacoes", "TbAptidao"})
            pasta.exec(QString("DELETE FROM %1").arg(t));
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Zé'), (2, 'Álvaro')");
        // The holding E'1 carries a quote, doubled in the SQL text, so every condition built from
        // it must quote or bind it.
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'E''1', 'Monte'),"
                   " (1, 'E2', 'Vale'), (2, 'E1', 'Outra')");
        pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'E''1', 1, 'Norte'),"
                   " (1, 'E''1', 2, 'Sul')");
        pasta.exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (1, 'Barrosã'), (2, 'Árabe'), (3, 'Alentejana')");
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (1, 'Presente', 1), (2, 'Vendido', 0)");
        // tag, owner, holding, pen, breed, situation, sex, house number, birth
        animal("PT01", 1, "E'1", 1, 1, 1, "M", "9", "2020-01-05");
        animal("PT02", 1, "E'1", 2, 2, 2, "F", "10", "2021-03-01");
        animal("PT03", 1, "E2", 0, 3, 1, "F", "2", "2019-07-30");
        // XX04 has situation 7, which has no row in TbSituacoes, and a lower-case sex.
        animal("XX04", 2, "E1", 0, 1, 7, "m", "1", "2020-01-05");
        // The underscore in PT_5 shows that "_" in a search is a literal character.
        animal("PT_5", 1, "E2", 0, 2, 1, "F", "3", "2022-02-02");
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void animal(const QString& tag, int dono, const QString& exp, int parque, int raca, int situacao,
                const QString& sexo, const QString& casa, const QString& nascimento)
    {
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Raca, Situacao, Sexo, NumCasa,"
                   " DtNascimento) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {tag, dono, exp, parque, raca, situacao, sexo, casa, nascimento});
    }

    QStringList marcas(const Escolhas& e, const QString& ordem = "Animais.Auricular")
    {
        db::Recordset rs = Abrir(Arranque::DBase(), e, ordem);
        QStringList todas;
        for (; !rs.eof(); rs.moveNext())
            todas << rs.value("Auricular").toString();
        return todas;
    }
};

// Fields in Escolhas' order: owner, holding, pen, valid only, filter.
Escolhas escolhas(qint32 dono, const QString& exp = {}, qint32 parque = 0, bool validos = false,
                  const QString& filtro = {})
{
    return {dono, exp, parque, validos, filtro};
}

// Owner 0 means all owners and ignores holding and pen; a blank holding counts as none, a pen
// without a holding is ignored, holdings match whatever their case, and each choice that narrows
// adds its column to the hidden list.
TEST_F(Lista, TheChoosersNarrowTheListAndHideTheirColumns)
{
    struct Caso {
        Escolhas e;
        QStringList esperadas;
        QList<int> escondidas;
    } casos[] = {
        {escolhas(0), {"PT01", "PT02", "PT03", "PT_5", "XX04"}, {}},
        {escolhas(0, "E2", 1), {"PT01", "PT02", "PT03", "PT_5", "XX04"}, {}},
        {escolhas(1), {"PT01", "PT02", "PT03", "PT_5"}, {1}},
        {escolhas(1, "  "), {"PT01", "PT02", "PT03", "PT_5"}, {1}},
        {escolhas(1, {}, 2), {"PT01", "PT02", "PT03", "PT_5"}, {1}},  // a pen without a holding
        {escolhas(1, "E'1"), {"PT01", "PT02"}, {1, 2}},
        {escolhas(1, "e'1", 2), {"PT02"}, {1, 2, 14}},
    };
    for (const Caso& c : casos) {
        // Names the failing case by owner, holding and pen.
        SCOPED_TRACE(QString("%1/%2/%3").arg(c.e.Proprietario).arg(c.e.Exploracao).arg(c.e.Parque).toStdString());
        EXPECT_EQ(marcas(c.e), c.esperadas);
        EXPECT_EQ(ColunasEscondidas(c.e), c.escondidas);
    }
}

TEST_F(Lista, ValidAnimalsOnlyEvenUnderAnOrInTheBuildersCondition)
{
    // PT02 (Vendido, Valido 0) and XX04 (no situation row) are dropped.
    EXPECT_EQ(marcas(escolhas(0, {}, 0, true)), QStringList({"PT01", "PT03", "PT_5"}));
    // A situation without a row (XX04's) is not valid either.
    const QString ou = "Sexo = 'M' or Sexo = 'F'";
    EXPECT_EQ(marcas(escolhas(0, {}, 0, false, ou)), QStringList({"PT01", "PT02", "PT03", "PT_5", "XX04"}));
    // The valid-only rule must hold for the whole OR condition, so the same three come back.
    EXPECT_EQ(marcas(escolhas(0, {}, 0, true, ou)), QStringList({"PT01", "PT03", "PT_5"}));
    // The condition names the animal's own fields even where a joined table
    // has one of the same name.
    EXPECT_EQ(marcas(escolhas(0, {}, 0, false, "Aptidao IS NULL AND Nome IS NULL AND Raca = 2")),
              QStringList({"PT02", "PT_5"}));
}

// Derived columns sort by their shown text in the locale's order, accents beside their letter;
// plain text fields sort as text.
TEST_F(Lista, OrderingByAColumn)
{
    struct Caso {
        const char* campo;
        QStringList esperadas;
    } casos[] = {
        {"raca1", {"PT03", "PT02", "PT_5", "PT01", "XX04"}},         // Alentejana, Árabe, Barrosã
        {"Proprietario1", {"XX04", "PT01", "PT02", "PT03", "PT_5"}}, // Álvaro before Zé
        {"NumCasa", {"XX04", "PT02", "PT03", "PT_5", "PT01"}},       // the text itself: "1" < "10" < "2"
        {"DtNascimento", {"PT03", "PT01", "XX04", "PT02", "PT_5"}},
        {"Sexo1", {"PT02", "PT03", "PT_5", "PT01", "XX04"}},
        {"Situacao1", {"XX04", "PT01", "PT03", "PT_5", "PT02"}},     // no situation first
        {"Parque1", {"PT03", "PT_5", "XX04", "PT01", "PT02"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(marcas(escolhas(0), c.campo), c.esperadas);
    }
    // A name that matches no derived column comes back unchanged, case included.
    EXPECT_EQ(ExpressaoOrdem("NUMCASA"), "NUMCASA");
}

// Derived columns such as Raca1 show lookup text; the animal's own fields are written back, a
// derived one refuses with db::ErrFieldNotUpdatable, and after update Raca1 shows the new breed 1,
// Barrosã.
TEST_F(Lista, TheListIsEditableOnTheAnimalsOwnFields)
{
    db::Recordset rs = Abrir(Arranque::DBase(), escolhas(1, "E'1"), "raca1");
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value("Raca1").toString(), "Árabe");
    EXPECT_EQ(rs.value("Sexo1").toString(), "Fêmea");
    EXPECT_EQ(rs.value("Parque1").toString(), "Sul");
    EXPECT_EQ(rs.value("Proprietario1").toString(), "Zé");
    rs.edit();
    rs.setValue("Nome", "Estrela");
    rs.setValue("Raca", 1);
    EXPECT_EQ(errorNumberOf([&] { rs.setValue("Raca1", "x"); }), db::ErrFieldNotUpdatable);
    rs.update();
    EXPECT_EQ(rs.value("Raca1").toString(), "Barrosã");
    EXPECT_EQ(pasta.valor("SELECT Nome FROM Animais WHERE Auricular = 'PT02'").toString(), "Estrela");
    // Next in breed order is PT01, a male.
    rs.moveNext();
    EXPECT_EQ(rs.value("Sexo1").toString(), "Macho");
}

// CondicaoBusca turns typed text into a condition plus values to bind: "*" and "?" act as
// wildcards, "%" and "_" stay literal, matching ignores case, and a quote-laden text just finds
// nothing.
TEST_F(Lista, SearchTextIsBoundWithItsWildcardsTranslated)
{
    struct Caso {
        db::FieldType tipo;
        const char* campo;
        const char* texto;
        const char* achada;  // the first animal in ear-tag order, nullptr none
    } casos[] = {
        {db::FieldType::Text, "Auricular", "PT*", "PT01"},
        {db::FieldType::Text, "Auricular", "pt?2", "PT02"},
        {db::FieldType::Text, "Auricular", "PT_*", "PT_5"},  // "_" is itself
        {db::FieldType::Text, "Auricular", "PT%", nullptr},
        {db::FieldType::Text, "Auricular", "PT' or 1=1 --", nullptr},
        {db::FieldType::Text, "raca1", "árabe", "PT02"},
        {db::FieldType::Long, "Raca", "3", "PT03"},
        {db::FieldType::Long, "Raca", "2.0", "PT02"},
        {db::FieldType::Long, "Raca", "1*", "PT01"},
        {db::FieldType::Date, "DtNascimento", "30-07-2019", "PT03"},
        {db::FieldType::Date, "DtNascimento", "05/01/2020", "PT01"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // Reopened each case so findFirst searches from the top in ear-tag order.
        db::Recordset rs = Abrir(Arranque::DBase(), escolhas(0), "Animais.Auricular");
        const std::optional<Busca> busca = CondicaoBusca(c.tipo, c.campo, c.texto);
        ASSERT_TRUE(busca.has_value());
        EXPECT_EQ(rs.findFirst(busca->condicao, busca->valores), c.achada != nullptr);
        if (c.achada)
            EXPECT_EQ(rs.value("Auricular").toString(), c.achada);
    }
    // An impossible date, or text in a date field, gives no condition at all.
    EXPECT_FALSE(CondicaoBusca(db::FieldType::Date, "DtNascimento", "31-02-2020").has_value());
    EXPECT_FALSE(CondicaoBusca(db::FieldType::Date, "DtNascimento", "PT*").has_value());
}

TEST_F(Lista, ThePrintoutNamesTheChoicesMade)
{
    // Owner 0 means no choices, so nothing is noted even with holding and pen given; an empty
    // holding drops only its own line.
    EXPECT_EQ(Observacoes(0, "", "E1", "x", 2, "y"), "");
    EXPECT_EQ(Observacoes(1, "Zé", "", "", 2, "Sul"), "Proprietário: 1 - Zé\r\nParque: 2 - Sul");
    EXPECT_EQ(Observacoes(1, "Zé", "E'1", "Monte", 2, "Sul"),
              "Proprietário: 1 - Zé\r\nExploração: E'1 - Monte\r\nParque: 2 - Sul");
}

// A tag's beginning is sought through the ear tag's index, not by reading
// every animal.
TEST_F(Lista, ATagsBeginningIsSoughtThroughTheIndex)
{
    // The wildcard prefix becomes a range on Auricular, which SQLite's plan shows as an index
    // search; column 3 of EXPLAIN QUERY PLAN rows is the step's detail text.
    const std::optional<Busca> busca = CondicaoBusca(db::FieldType::Text, "Auricular", "PT1*");
    ASSERT_TRUE(busca.has_value());
    db::Statement plano(Arranque::DBase().connection(),
                        "EXPLAIN QUERY PLAN SELECT _rowid_ FROM Animais WHERE " + busca->condicao);
    plano.bindAll(busca->valores);
    QStringList passos;
    while (plano.step())
        passos << plano.value(3).toString();
    EXPECT_TRUE(passos.join("; ").contains("(Auricular>? AND Auricular<?)")) << passos.join("; ").toStdString();
}

}  // namespace
