/*
 * Tests the fixed situation codes, whether a code is valid according to TbSituacoes, and
 * AnimalValido's warnings. ScriptedMessages expects each warning's exact text, title and style.
 */
#include "data/lookups/Mod_Data_Situacoes.h"

#include "tests/data/lookups/PastaConsultas.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

// These four codes are returned without any database open.
TEST(SituacoesFixas, CodesNeedNoDatabase)
{
    EXPECT_EQ(SituacaoVendido(), 2);
    EXPECT_EQ(SituacaoAbatido(), 3);
    EXPECT_EQ(SituacaoMorto(), 4);
    EXPECT_EQ(SituacaoDesaparecido(), 6);
}

class Situacoes : public ::testing::Test {
protected:
    PastaConsultas pasta;
    ScriptedMessages mensagens;

    // Replaces the table so that Valido takes the values 1, 0, 2, -1 and null.
    void SetUp() override
    {
        pasta.exec("DELETE FROM TbSituacoes");
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (1, 'Activo', 1), (2, 'Vendido', 0), "
                   "(7, 'Dois', 2), (8, 'Menos', -1), (9, 'Nulo', NULL)");
    }
    // Queues one message that must be shown exactly once, with this title and the OK and
    // exclamation style.
    void avisa(const QString& texto, const QString& titulo)
    {
        mensagens.expect(texto).exactly().withTitle(titulo).withStyle(msg::OKOnly | msg::Exclamation);
    }
};

// Only Valido equal to 1 is valid. Code 10 has no row and is refused as well.
TEST_F(Situacoes, OnlyValidoOneIsValid)
{
    EXPECT_TRUE(SituacaoValida(1));
    for (qint16 codigo : {2, 7, 8, 9, 10})
        EXPECT_FALSE(SituacaoValida(codigo)) << codigo;
}

// An unknown tag is reported as missing. An invalid situation names its designation, and a null or
// unknown code leaves the designation empty.
TEST_F(Situacoes, AnimalValidoWarnsOfEachCase)
{
    pasta.exec("INSERT INTO Animais (Auricular, Situacao) VALUES ('PT1', 1), ('PT''2', 2), ('PT3', NULL), ('PT4', 55)");
    EXPECT_TRUE(AnimalValido("PT1", true));

    avisa("Não existe um animal com a marca < PT9 >...", "Animal Não Existe");
    EXPECT_FALSE(AnimalValido("PT9", true));
    avisa("O animal < PT'2 > está numa situação inválida...\r\n\r\nSituação Actual: Vendido", "Animal Inválido");
    EXPECT_FALSE(AnimalValido("PT'2", true));
    for (const char* auricular : {"PT3", "PT4"}) {
        avisa(QString("O animal < %1 > está numa situação inválida...\r\n\r\nSituação Actual: ").arg(auricular),
              "Animal Inválido");
        EXPECT_FALSE(AnimalValido(auricular, true));
    }
    // Every queued warning was shown.
    EXPECT_EQ(mensagens.pending(), 0);

    // With the second argument false the same animals are still refused, and no message is queued
    // for them.
    for (const char* auricular : {"PT9", "PT'2", "PT3"})
        EXPECT_FALSE(AnimalValido(auricular, false));
}

}  // namespace
