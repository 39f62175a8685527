/*
 * Tests FichaAnimal::CarregarOcorrencias, OcorrenciaSeleccionada and EliminarOcorrencia. The
 * fixture stores four occurrences for PT'1 and one for PT. Types 901 and 902 are named in
 * TbOcorrencias, while type 999 and owner 77 have no row, so their grid cells must come out blank.
 * ScriptedMessages supplies the answer to the delete confirmation and counts beeps.
 */
#include "masters/animals/card/OcorrenciasAnimal.h"

#include "masters/animals/card/GrelhaFicha.h"
#include "tests/masters/animals/card/FichaFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedMessages.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

const QString auricular = QStringLiteral("PT'1");

class OcorrenciasAnimalTest : public FichaFixture {
protected:
    void SetUp() override
    {
        FichaFixture::SetUp();
        insert("Proprietarios", {{"Numero", 5}, {"Nome", "Ana"}, {"Contribuinte", "1"}});
        // Zeta has the lower code but Alfa sorts first by name, which lets the order test tell
        // sorting by designation from sorting by code.
        run("INSERT INTO TbOcorrencias (Codigo, Designacao) VALUES (901, 'Zeta'), (902, 'Alfa')");
        ocorrencia(auricular, "2024-01-05", 901, 5, "G1", "2024-01-06", "nota");
        // The unknown type and owner, together with a null DtGuia and Obs, must load as empty
        // cells rather than fail.
        ocorrencia(auricular, "2024-01-05", 999, 77, "", QVariant(), QVariant());
        ocorrencia(auricular, "2024-01-05", 902, 5, "G2", "2024-01-07", "");
        ocorrencia(auricular, "2024-01-01", 901, 5, "G0", "2024-01-02", "primeira");
        ocorrencia("PT", "2024-01-01", 901, 5, "X", "2024-01-02", "alheia");
    }

    static void ocorrencia(const QString& auricular, const QString& dia, int tipo, int dono, const QString& guia,
                           const QVariant& dtGuia, const QVariant& obs)
    {
        insert("AnimaisOcorrencias", {{"Auricular", auricular}, {"DtOcorrencia", dia}, {"Ocorrencia", tipo},
                                      {"Proprietario", dono}, {"Exploracao", "X"}, {"NumGuia", guia},
                                      {"DtGuia", dtGuia}, {"Obs", obs}});
    }
};

TEST_F(OcorrenciasAnimalTest, ByDateThenTypeWithTheUnknownTypeFirst)
{
    GrelhaFicha g;
    QAbstractItemModelTester tester(&g, QAbstractItemModelTester::FailureReportingMode::Fatal);
    FichaAnimal::CarregarOcorrencias(g, base(), auricular);
    // Within 05/01/2024 the rows follow the designation, and 999, having none, comes first. The
    // trailing number on each row is the code held in the hidden nOcorrencia column.
    EXPECT_EQ(linhasGrelha(g), QStringList({"01/01/2024|Zeta|G0|02/01/2024|Ana|X|primeira|901",
                                            "05/01/2024|||||X||999",
                                            "05/01/2024|Alfa|G2|07/01/2024|Ana|X||902",
                                            "05/01/2024|Zeta|G1|06/01/2024|Ana|X|nota|901"}));
    EXPECT_TRUE(g.ColHidden(g.ColIndex("nOcorrencia")));
    // Loading leaves the cursor on the caption row 0, so no occurrence counts as chosen until a
    // data row is set.
    EXPECT_EQ(g.Row(), 0);
}

TEST_F(OcorrenciasAnimalTest, TheChosenRowIdentifiesItsOccurrence)
{
    GrelhaFicha g;
    FichaAnimal::CarregarOcorrencias(g, base(), auricular);
    EXPECT_FALSE(FichaAnimal::OcorrenciaSeleccionada(g).has_value());
    // Row 3 is the Alfa occurrence of 05/01/2024, so its key is that date and type 902.
    g.setRow(3);
    const auto chave = FichaAnimal::OcorrenciaSeleccionada(g);
    ASSERT_TRUE(chave.has_value());
    EXPECT_EQ(chave->DtOcorrencia, QDate(2024, 1, 5));
    EXPECT_EQ(chave->Ocorrencia, 902);
    // Row 5 lies past the four data rows, so no key is returned.
    g.setRow(5);
    EXPECT_FALSE(FichaAnimal::OcorrenciaSeleccionada(g).has_value());
}

TEST_F(OcorrenciasAnimalTest, DeleteAsksWithNoTheDefaultAndDeletesOnlyThatOne)
{
    GrelhaFicha g;
    FichaAnimal::CarregarOcorrencias(g, base(), auricular);
    ScriptedMessages mensagens;
    // Nothing chosen: a beep and no question.
    EXPECT_FALSE(FichaAnimal::EliminarOcorrencia(g, base(), auricular));
    EXPECT_EQ(mensagens.beeps(), 1);

    g.setRow(3);
    const auto pergunta = [&mensagens](msg::Answer resposta) {
        mensagens.expect("Confirma a eliminação da ocorrência seleccionada?", resposta)
            .exactly()
            .withTitle("Eliminar Ocorrência")
            .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    };
    // DefaultButton2 makes No the default button. Answering No keeps all five rows, including the
    // one for PT.
    pergunta(msg::Answer::No);
    EXPECT_FALSE(FichaAnimal::EliminarOcorrencia(g, base(), auricular));
    EXPECT_EQ(value("SELECT count(*) FROM AnimaisOcorrencias").toInt(), 5);

    pergunta(msg::Answer::Yes);
    EXPECT_TRUE(FichaAnimal::EliminarOcorrencia(g, base(), auricular));
    // Yes removes only the 902 row of that tag and date. The grid is then reloaded with the
    // captions plus the three remaining occurrences.
    EXPECT_EQ(value("SELECT count(*) FROM AnimaisOcorrencias").toInt(), 4);
    EXPECT_TRUE(value("SELECT 1 FROM AnimaisOcorrencias WHERE Ocorrencia = 902").isNull());
    EXPECT_EQ(g.Rows(), 4);  // filled again
}

}  // namespace
