// Whether a typed tag names an animal of the declaring holding.
#include "documents/comum/AnimalDaExploracao.h"

#include "tests/documents/guias253/Guias253Fixture.h"

namespace {

class AnimalDaExploracaoTest : public Guias253Fixture {};

TEST_F(AnimalDaExploracaoTest, KeptHereWhateverItsSituationElseSaysWhy)
{
    // The lower-case holding code 'ori' is accepted, so the holding is matched whatever its case.
    EXPECT_TRUE(AnimalDaExploracao::VerificarAnimal("AN01", 7, "ori", true));
    EXPECT_TRUE(AnimalDaExploracao::VerificarAnimal("ABA1", 7, "ORI", true));  // slaughtered: not tested here
    // With the last argument false, these refusals show nothing: the final count of 2 holds only
    // the two scripted messages.
    EXPECT_FALSE(AnimalDaExploracao::VerificarAnimal("AN01", 7, "ORI2", false));
    EXPECT_FALSE(AnimalDaExploracao::VerificarAnimal("AN01", 8, "ORI", false));
    mensagens.expect("Não existe um animal com a marca 'NADA'...").exactly().withTitle("Animal Não Existe")
        .withStyle(msg::OKOnly | msg::Exclamation);
    EXPECT_FALSE(AnimalDaExploracao::VerificarAnimal("NADA", 7, "ORI", true));
    // The situation at the end of the message is empty for this animal.
    mensagens.expect("Existe um animal 'VEN1' mas está registado\r\nno Proprietário: Bruno [8]\r\nna Exploração: "
                     "Destino [DES]\r\n\r\nSituação do Animal: ")
        .withTitle("Fora de Efectivo");
    EXPECT_FALSE(AnimalDaExploracao::VerificarAnimal("VEN1", 7, "ORI", true));
    EXPECT_EQ(mensagens.shown().size(), 2);
}

}  // namespace
