/*
 * Tests ValidarParto, AnimalEstavaNaExploracao and DtUltimoPartoDaFemea on a generated folder with
 * scripted message boxes. Each check is driven by the IntervaloPartos, IdadeParir and
 * PartosInvalidos settings, and every dialog must match its text, title, style and count exactly.
 * PartosInvalidos decides whether a failed check only informs and refuses or asks and accepts on
 * Yes. SetUp stores the dam MAE'1, born 31 January 2020, and her calf V1, born 1 April 2021.
 */
#include "data/lookups/Mod_Data_Partos.h"

#include "core/Settings.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

// %1 takes the last calving date as dd-MM-yyyy and %2 the calf's tag; lines end in \r\n.
const QString kIntervalo = "Este animal não deverá ter sido a mãe, uma vez que ainda\r\n"
                           "não decorreram 280 dias desde o último parto.\r\n\r\n"
                           "Último parto em: %1\r\nVitelo Nascido: %2";
const QString kGemeos = "Este animal já tem partos registados nesta data!...\r\n\r\nConsiderar a existência de gémeos?";
const QString kIdade = "O animal <%1> em %2 não tinha\r\na idade mínima de %3 meses para poder parir...";

class Partos : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    void SetUp() override
    {
        // The dam, born 31 January 2020, and her first calf.
        animal("MAE'1", QDate(2020, 1, 31));
        animal("V1", QDate(2021, 4, 1), "MAE'1");
    }
    void animal(const QString& auricular, const QVariant& nascimento, const QString& mae = QString())
    {
        pasta.exec("INSERT INTO Animais (Auricular, DtNascimento, AuricularMae) VALUES (?, ?, ?)",
                   {auricular, nascimento, mae});
    }
    void regras(const QString& intervalo, const QString& idade, bool recusar)
    {
        GravarIni("Configuracao", "IntervaloPartos", intervalo);
        GravarIni("Configuracao", "IdadeParir", idade);
        // "1" refuses with an OK-only warning; "0" asks Yes/No and accepts only on Yes.
        GravarIni("Configuracao", "PartosInvalidos", recusar ? "1" : "0");
    }
    void espera(const QString& texto, const QString& titulo, int estilo, msg::Answer resposta = msg::Answer::OK)
    {
        // exactly() requires the message once; the pending() checks then confirm none were left
        // unshown.
        mensagens.expect(texto, resposta).exactly().withTitle(titulo).withStyle(estilo);
    }
};

TEST_F(Partos, NoIntervalNoChecks)
{
    // An interval of 0 skips every check, even for an animal that is not registered.
    regras("0", "15", true);
    animal("NOVA", QDate(2022, 1, 1));
    EXPECT_TRUE(ValidarParto("NOVA", QDate(2022, 1, 8)));
    EXPECT_TRUE(ValidarParto("NONE", QDate(2022, 1, 8)));
}

TEST_F(Partos, IntervalSinceThePreviousCalving)
{
    const QDate ultimo(2021, 4, 1);
    const QString aviso = kIntervalo.arg("01-04-2021", "V1");
    struct Caso {
        int dias;
        bool recusar;
        msg::Answer resposta;  // OK: no message
        bool aceite;
    };
    // The warning fires when fewer than 280 days have passed: 279 after 1 April 2021 is refused,
    // 280 and 300 pass.
    const Caso casos[] = {
        {100, true, msg::Answer::OK, false}, {100, false, msg::Answer::No, false}, {100, false, msg::Answer::Yes, true},
        {280, true, msg::Answer::OK, true},  {279, true, msg::Answer::OK, false},  {300, true, msg::Answer::OK, true},
    };
    for (const Caso& caso : casos) {
        regras("280", "15", caso.recusar);
        const bool avisa = caso.dias < 280;
        if (avisa && caso.recusar)
            espera(aviso, "Auricular da Mãe", msg::OKOnly | msg::Exclamation);
        else if (avisa)
            espera(aviso + "\r\n\r\nPretende assumir esta marca como mãe?", "Auricular da Mãe",
                   msg::YesNo | msg::Exclamation | msg::DefaultButton2, caso.resposta);
        EXPECT_EQ(ValidarParto("MAE'1", ultimo.addDays(caso.dias)), caso.aceite) << caso.dias;
        EXPECT_EQ(mensagens.pending(), 0) << caso.dias;
    }
    // Later calves do not count, and a saved calf is not its own previous calving.
    animal("V3", QDate(2022, 6, 1), "MAE'1");
    EXPECT_TRUE(ValidarParto("MAE'1", QDate(2022, 5, 1)));
    // Naming V1 as the calf being saved stops it from counting as a previous calving on its own
    // birth date.
    EXPECT_TRUE(ValidarParto("MAE'1", ultimo, "V1"));
}

TEST_F(Partos, TwinsAreAskedInBothModes)
{
    for (bool recusar : {true, false}) {
        regras("280", "15", recusar);
        for (msg::Answer resposta : {msg::Answer::Yes, msg::Answer::No}) {
            // A calving on a date that already has one asks about twins whether or not invalid
            // calvings are refused, with Yes as default.
            espera(kGemeos, "Auricular da Mãe", msg::YesNo | msg::Question | msg::DefaultButton1, resposta);
            EXPECT_EQ(ValidarParto("MAE'1", QDate(2021, 4, 1)), resposta == msg::Answer::Yes);
        }
    }
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(Partos, MinimumAgeCountsMonthBoundaries)
{
    // Removing V1 leaves only the age check to run.
    pasta.exec("DELETE FROM Animais WHERE Auricular = 'V1'");
    regras("280", "15", true);
    // From 31 January 2020, 1 April 2021 is only 14 months and a day later yet passes 15 months,
    // while 28 March fails, so the age counts calendar month changes rather than elapsed time.
    EXPECT_TRUE(ValidarParto("MAE'1", QDate(2021, 4, 1)));
    espera(kIdade.arg("MAE'1", "28-03-2021", "15"), "Idade Mínima", msg::OKOnly | msg::Exclamation);
    EXPECT_FALSE(ValidarParto("MAE'1", QDate(2021, 3, 28)));

    regras("280", "0", false);  // 0 counts as 15
    for (msg::Answer resposta : {msg::Answer::Yes, msg::Answer::No}) {
        espera(kIdade.arg("MAE'1", "28-03-2021", "15") + "\r\n\r\nPretende assumir?", "Idade Mínima",
               msg::YesNo | msg::Question | msg::DefaultButton2, resposta);
        EXPECT_EQ(ValidarParto("MAE'1", QDate(2021, 3, 28)), resposta == msg::Answer::Yes);
    }

    regras("280", "15", true);
    animal("SEMDATA", QVariant());
    // With no birth date the age check does not refuse.
    EXPECT_TRUE(ValidarParto("SEMDATA", QDate(2021, 3, 28)));
    espera(kIdade.arg("NONE", "28-03-2021", "15"), "Idade Mínima", msg::OKOnly | msg::Exclamation);
    // An unregistered animal fails the age check, and its tag still appears in the message.
    EXPECT_FALSE(ValidarParto("NONE", QDate(2021, 3, 28)));
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(Partos, PresenceInTheHolding)
{
    auto linha = [&](int numero, const QVariant& entrada, const QVariant& saida, int eliminada = 0) {
        pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, EntDataEntrada, SaiDataSaida, "
                   "LinhaEliminada) VALUES (1, 'H''1', ?, 'MAE''1', ?, ?, ?)",
                   {numero, entrada, saida, eliminada});
    };
    linha(1, "2021-01-10", "2021-02-10");
    // A line with no entry date does not make the animal present; the 1 March check shows this.
    linha(2, QVariant(), QVariant());
    struct Caso {
        QDate dia;
        bool presente;
    };
    // Entry and exit days both count as present, and the lowercase holding mark still matches.
    for (const Caso& caso : {Caso{{2021, 1, 9}, false}, Caso{{2021, 1, 10}, true}, Caso{{2021, 2, 10}, true},
                             Caso{{2021, 2, 11}, false}})
        EXPECT_EQ(AnimalEstavaNaExploracao("MAE'1", 1, "h'1", caso.dia), caso.presente) << caso.dia.toString().toStdString();
    linha(3, "2021-05-01 00:00:00", QVariant(), 1);  // open and annulled: still counts
    EXPECT_TRUE(AnimalEstavaNaExploracao("MAE'1", 1, "H'1", QDate(2030, 1, 1)));
    EXPECT_FALSE(AnimalEstavaNaExploracao("MAE'1", 2, "H'1", QDate(2030, 1, 1)));
    // The open line starts on 1 May 2021, so 1 March 2021 falls in the gap after the first exit.
    EXPECT_FALSE(AnimalEstavaNaExploracao("MAE'1", 1, "H'1", QDate(2021, 3, 1)));
}

TEST_F(Partos, LastCalvingOfAFemale)
{
    EXPECT_FALSE(DtUltimoPartoDaFemea("V1").isValid());
    animal("V0", "2019-03-05", "MAE'1");
    animal("V2", QVariant(), "MAE'1");
    // The latest birth among her calves wins; V0 is earlier and V2's NULL birth is ignored, while
    // V1 has no calves and gets an invalid date.
    EXPECT_EQ(DtUltimoPartoDaFemea("MAE'1"), QDate(2021, 4, 1));
}

}  // namespace
