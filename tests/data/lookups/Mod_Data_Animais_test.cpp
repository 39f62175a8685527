/*
 * Checks the per-animal lookups, each of which reads one field of Animais by ear tag. The fixture
 * inserts one full record with quoted values (PT'1, H'1) and one with every field Null. Each
 * lookup is checked for the full record, for a lowercase tag, for the Null record and for an
 * absent tag. Text lookups give "" and numeric lookups give 0 when there is no value. Age is
 * worked out against the day fixed through Relogio.
 */
#include "data/lookups/Mod_Data_Animais.h"

#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Error.h"
#include "tests/data/lookups/PastaConsultas.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Mod_Data;

namespace {

class Animais : public ::testing::Test {
protected:
    PastaConsultas pasta;

    void SetUp() override
    {
        // A full record and one whose fields are all Null.
        pasta.exec("INSERT INTO Animais (Auricular, Nome, Sigla, NumCasa, Passaporte, Sexo, DtNascimento, Raca, "
                   "Aptidao, AuricularMae, AuricularPai, NomeMae, NomePai, Inseminacao, Transferencia, Dadora, "
                   "Proprietario, Exploracao, Parque, Situacao, PesoEntrada, GanhoDiario, PrecoCompra) VALUES "
                   "('PT''1', 'Estrela', 'ES', '12', 'P9', 'f', '2020-01-31 08:15:00', 7, 2, 'PTM', 'PTP', 'Mãe', "
                   "'Pai', 1, 1, 'PTD', 44, 'H''1', 3, 1, 250.5, 0.85, 500)");
        pasta.exec("INSERT INTO Animais (Auricular) VALUES ('NUL')");
    }
    // The fixed day is set back to an empty QDate after each test, so a day fixed in
    // BirthDateAndAge does not carry into later tests.
    void TearDown() override { Relogio::Fixar(QDate()); }
};

// One table row per text lookup: the field name for the failure message, the function under test
// and the value expected for PT'1.
struct Texto {
    const char* nome;
    std::function<QString(const QString&)> ler;
    const char* valor;
};

TEST_F(Animais, TextLookups)
{
    const Texto casos[] = {
        {"Nome", NomeDoAnimal, "Estrela"},
        {"Sigla", SiglaDoAnimal, "ES"},
        {"NumCasa", NumCasaDoAnimal, "12"},
        {"Passaporte", PassaporteDoAnimal, "P9"},
        {"AuricularMae", AuricularMaeDoAnimal, "PTM"},
        {"AuricularDaMae", AuricularDaMae, "PTM"},
        {"AuricularPai", AuricularPaiDoAnimal, "PTP"},
        {"AuricularDoPai", AuricularDoPai, "PTP"},
        {"NomeMae", NomeMaeDoAnimal, "Mãe"},
        {"NomePai", NomePaiDoAnimal, "Pai"},
        {"Dadora", DadoraDoAnimal, "PTD"},
        {"Exploracao", ExploracaoDoAnimal, "H'1"},
    };
    for (const Texto& caso : casos) {
        EXPECT_EQ(caso.ler("PT'1"), caso.valor) << caso.nome;
        EXPECT_EQ(caso.ler("pt'1"), caso.valor) << caso.nome << " (tags compare without regard to case)";
        // A Null field and a missing animal both read as empty text, with no distinction between
        // them.
        EXPECT_EQ(caso.ler("NUL"), "") << caso.nome;
        EXPECT_EQ(caso.ler("NONE"), "") << caso.nome;
    }
}

// The same table shape for numeric lookups; both GanhoDiario readers return the stored 0.85.
struct Numero {
    const char* nome;
    std::function<double(const QString&)> ler;
    double valor;
};

TEST_F(Animais, NumberLookups)
{
    const Numero casos[] = {
        {"Raca", RacaDoAnimal, 7},
        {"Aptidao", AptidaoDoAnimal, 2},
        {"Transferencia", TransferenciaDoAnimal, 1},
        {"Proprietario", ProprietarioDoAnimal, 44},
        {"Parque", ParqueDoAnimal, 3},
        {"Situacao", SituacaoDoAnimal, 1},
        {"PesoEntrada", PesoEntradaDoAnimal, 250.5},
        {"GanhoDiario", GanhoDiarioDoAnimal, 0.85},
        {"GanhoDiarioRegistado", GanhoDiarioRegistado, 0.85},
        {"PrecoCompra", PrecoCompraDoAnimal, 500},
    };
    for (const Numero& caso : casos) {
        EXPECT_DOUBLE_EQ(caso.ler("PT'1"), caso.valor) << caso.nome;
        EXPECT_EQ(caso.ler("NUL"), 0) << caso.nome;
        EXPECT_EQ(caso.ler("NONE"), 0) << caso.nome;
    }
}

TEST_F(Animais, SexCountsEmptyAsMale)
{
    pasta.exec("INSERT INTO Animais (Auricular, Sexo) VALUES ('E', ''), ('M', 'm')");
    // The stored lowercase 'f' is returned as "F".
    EXPECT_EQ(SexoDoAnimal("PT'1"), "F");
    EXPECT_EQ(SexoDoAnimal("M"), "M");
    // An empty or Null sex counts as male, but an animal that does not exist gives an empty
    // answer.
    EXPECT_EQ(SexoDoAnimal("E"), "M");
    EXPECT_EQ(SexoDoAnimal("NUL"), "M");
    EXPECT_EQ(SexoDoAnimal("NONE"), "");
}

TEST_F(Animais, InseminationFlagIsExactlyOne)
{
    // 0 and -1 are both stored here to show that only exactly 1 reads as inseminated.
    pasta.exec("INSERT INTO Animais (Auricular, Inseminacao) VALUES ('Z', 0), ('N', -1)");
    EXPECT_TRUE(InseminacaoDoAnimal("PT'1"));
    for (const char* auricular : {"Z", "N", "NUL", "NONE"})
        EXPECT_FALSE(InseminacaoDoAnimal(auricular)) << auricular;
}

TEST_F(Animais, BirthDateAndAge)
{
    EXPECT_EQ(DtNascimentoDoAnimal("PT'1"), QDate(2020, 1, 31));
    EXPECT_FALSE(DtNascimentoDoAnimal("NUL").isValid());
    EXPECT_FALSE(DtNascimentoDoAnimal("NONE").isValid());

    pasta.exec("INSERT INTO Animais (Auricular, DtNascimento) VALUES ('JAN1', '2020-01-01')");
    struct Caso {
        const char* auricular;
        QDate hoje;
        const char* intervalo;
        qint32 idade;
    };
    // PT'1, born 2020-01-31, is one month old on 2020-02-01, because months count calendar
    // boundaries and not elapsed length. JAN1, born 2020-01-01, is 0 months old on 2020-01-31 but
    // 30 days old. The intervals "y", "Y", "w" and "" all give 30 here, the same as "d". A day
    // before birth gives -1, and a Null or missing birth date gives 0.
    const Caso casos[] = {
        {"PT'1", {2020, 2, 1}, "m", 1},  {"PT'1", {2020, 2, 1}, "M", 1},   {"PT'1", {2020, 2, 1}, "d", 1},
        {"JAN1", {2020, 1, 31}, "m", 0}, {"JAN1", {2020, 1, 31}, "d", 30}, {"JAN1", {2020, 1, 31}, "y", 30},
        {"JAN1", {2020, 1, 31}, "Y", 30}, {"JAN1", {2020, 1, 31}, "w", 30}, {"JAN1", {2020, 1, 31}, "", 30},
        {"JAN1", {2019, 12, 31}, "d", -1}, {"NUL", {2020, 1, 31}, "m", 0},  {"NONE", {2020, 1, 31}, "d", 0},
    };
    for (const Caso& caso : casos) {
        // Each case fixes "today" before the age is asked for.
        Relogio::Fixar(caso.hoje);
        EXPECT_EQ(IdadeDoAnimal(caso.auricular, caso.intervalo), caso.idade)
            << caso.auricular << " " << caso.intervalo << " " << caso.hoje.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(Animais, EmptyTagAndClosedFile)
{
    Arranque::Dados().close();
    EXPECT_EQ(PesoEntradaDoAnimal(""), 0);
    EXPECT_THROW(NomeDoAnimal("PT'1"), db::Error);
}

}  // namespace
