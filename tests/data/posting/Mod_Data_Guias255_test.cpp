/*
 * Tests the posting of a Mod.255 declaration, which lists births and exits for a holding over a
 * period. CriarGuia255 writes the header into Guias255 and the lines into Guias255L, and records
 * an occurrence for each exit kind through GravarOcorrencia. Other routines create calf cards,
 * update the cards of dead or missing animals, open book lines for calves and close book lines on
 * exit. GravarGuia255 runs all of these for one declaration and returns a ResultadoGravacao. The
 * fixture's cards and book lines belong to owner 1 and holding M'ONTE, the same as the
 * declaration.
 */
#include "data/posting/Mod_Data_Guias255.h"

#include "core/ProgramState.h"
#include "data/posting/GravarDocumento.h"
#include "platform/db/Transaction.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

const QDate diaGuia255(2026, 5, 20);

// The birth day equals the line number, so calf n is born on 2026-05-n. That date is the expected
// DtEntrada and EntDataEntrada.
DadosGuia255Nascimento nascimento(int linha, const QString& auricular)
{
    DadosGuia255Nascimento n;
    n.Linha = linha;
    n.Auricular = auricular;
    n.DtNascimento = QDate(2026, 5, linha);
    n.Nome = "Bonita";
    n.Sexo = "F";
    n.Raca = 1;
    n.AuricularMae = "PTMAE";
    n.Parque = 3;
    n.PesoEntrada = 40;
    n.PesoOrigem = 40;
    n.PrecoCompra = 100;
    n.Obs = "gémeo";
    return n;
}

// Fields are given in the order line, ear tag, date, occurrence. The date defaults to the
// declaration's emission day.
DadosGuia255Saida saida(int linha, const QString& auricular, int ocorrencia, const QDate& data = diaGuia255)
{
    return {linha, auricular, data, ocorrencia};
}

DadosGuia255 declaracao(const QString& numero = "N000001")
{
    DadosGuia255 d;
    d.Numero = numero;
    d.DtEmissao = diaGuia255;
    d.DtPeriodoInf = QDate(2026, 5, 1);
    d.DtPeriodoSup = QDate(2026, 5, 31);
    d.Proprietario = 1;
    d.Exploracao = "M'ONTE";
    return d;
}

class Guias255 : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    // Every card starts with Obs 'antiga' and Cor 5, so the tests can see which fields a write
    // replaces. A null name is stored as NULL.
    void animal(const QString& auricular, const QString& nome = QString())
    {
        pasta.exec("INSERT INTO Animais (Auricular, Nome, Obs, Situacao, Proprietario, Exploracao, Cor)"
                   " VALUES (?, ?, 'antiga', 1, 1, 'M''ONTE', 5)",
                   {auricular, nome.isNull() ? QVariant() : QVariant(nome)});
    }
    // MorteData starts at 2000-01-01, so the tests can see whether a close writes the death date.
    void livro(int linha, const QString& auricular, int saiTipo = 0, int eliminada = 0, const QString& tabela = "Livros")
    {
        pasta.exec("INSERT INTO " + tabela
                       + " (Proprietario, Exploracao, Linha, Auricular, SaiDocumentoTipo, LinhaEliminada, MorteData)"
                         " VALUES (1, 'M''ONTE', ?, ?, ?, ?, '2000-01-01')",
                   {linha, auricular, saiTipo, eliminada});
    }
};

TEST_F(Guias255, TheDeclarationStoresItsLinesAndTheOccurrenceOfEachKind)
{
    DadosGuia255 d = declaracao();
    d.Nascimentos[0] = nascimento(1, "PTC1");
    d.Saidas[0] = saida(1, "PTA", PerdaBrinco1);
    d.Saidas[1] = saida(2, "PTB", PerdaBrinco2);
    d.Saidas[2] = saida(3, "PTC", Morte);
    d.Saidas[3] = saida(4, "PTD", Desaparecimento);
    d.Saidas[4] = saida(5, "PTE", 9);
    ASSERT_TRUE(pasta.dentro([&] { return CriarGuia255(d, true); }));
    EXPECT_EQ(pasta.linhas("SELECT DtEmissao, Proprietario, Exploracao, DtPeriodoInf, DtPeriodoSup, TipoB, Impressa"
                           " FROM Guias255"),
              QStringList{"2026-05-20|1|M'ONTE|2026-05-01|2026-05-31|0|<null>"});
    // Births are stored as TipoMovimento 0, with Peso and Obs. Exits are stored as 1, with the
    // occurrence value as given, including 9.
    EXPECT_EQ(pasta.linhas("SELECT TipoMovimento, Linha, Auricular, Peso, Obs, Ocorrencia FROM Guias255L"
                           " ORDER BY TipoMovimento, Linha"),
              (QStringList{"0|1|PTC1|40|gémeo|<null>", "1|1|PTA|<null>|<null>|0", "1|2|PTB|<null>|<null>|1",
                           "1|3|PTC|<null>|<null>|2", "1|4|PTD|<null>|<null>|3", "1|5|PTE|<null>|<null>|9"}));
    // Both ear-tag losses record code 1, death records 4 and disappearance records 3. The exit
    // with 9 records nothing, and every row gets the note "Guia Mod.255".
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Ocorrencia, NumGuia, DtGuia, Obs FROM AnimaisOcorrencias ORDER BY Auricular"),
              (QStringList{"PTA|1|N000001|2026-05-20|Guia Mod.255", "PTB|1|N000001|2026-05-20|Guia Mod.255",
                           "PTC|4|N000001|2026-05-20|Guia Mod.255", "PTD|3|N000001|2026-05-20|Guia Mod.255"}));
}

TEST_F(Guias255, AHeaderRewrittenReplacesTheLinesAndAddedLinesAppend)
{
    DadosGuia255 d = declaracao();
    d.Saidas[0] = saida(1, "PTA", Morte);
    d.Saidas[1] = saida(2, "PTB", Morte);
    ASSERT_TRUE(pasta.dentro([&] { return CriarGuia255(d, true); }));
    DadosGuia255 b = declaracao();
    b.TipoB = 1;
    b.DtPeriodoInf = b.DtPeriodoSup = QDate();
    b.DtEmissao = QDate();
    b.Nascimentos[0] = nascimento(1, "PTC1");
    // Rewriting with true replaces the header, so invalid dates go NULL and TipoB becomes 1. It
    // also drops the earlier exit lines.
    ASSERT_TRUE(pasta.dentro([&] { return CriarGuia255(b, true); }));
    EXPECT_EQ(pasta.linhas("SELECT DtEmissao, DtPeriodoInf, DtPeriodoSup, TipoB FROM Guias255"),
              QStringList{"<null>|<null>|<null>|1"});
    EXPECT_EQ(pasta.linhas("SELECT Auricular FROM Guias255L"), QStringList{"PTC1"});
    DadosGuia255 mais = declaracao();
    mais.Exploracao = "OUTRA";
    mais.Saidas[0] = saida(1, "PTX", Desaparecimento);
    // With false the new line is appended and the header keeps M'ONTE.
    ASSERT_TRUE(pasta.dentro([&] { return CriarGuia255(mais, false); }));
    EXPECT_EQ(pasta.linhas("SELECT Exploracao, TipoB FROM Guias255"), QStringList{"M'ONTE|1"});
    EXPECT_EQ(pasta.linhas("SELECT TipoMovimento, Linha, Auricular FROM Guias255L ORDER BY TipoMovimento"),
              (QStringList{"0|1|PTC1", "1|1|PTX"}));
    mensagens.expect("Foi impossível gravar a Guia 'N000001'.\r\n\r\nErro: 3022\r\n")
        .withTitle("Criar Guia 255")
        .withStyle(msg::OKOnly | msg::Exclamation);
    // The same exit line appended again is a duplicate key, reported with the declaration number.
    EXPECT_FALSE(pasta.dentro([&] { return CriarGuia255(mais, false); }));
}

struct CasoOcorrencia {
    QDate dtOcorrencia;
    QString numGuia;
    QDate dtGuia;
    QString esperado;  // DtOcorrencia|DtGuia
};

class Ocorrencia : public Guias255, public ::testing::WithParamInterface<CasoOcorrencia> {};

TEST_P(Ocorrencia, TakesTodayAndTheGuideDateAsTheDatesAreGiven)
{
    const CasoOcorrencia& c = GetParam();
    ASSERT_TRUE(pasta.dentro([&] { return GravarOcorrencia("PTA", c.dtOcorrencia, 1, c.numGuia, c.dtGuia, 1, "X", "o"); }));
    EXPECT_EQ(pasta.linhas("SELECT DtOcorrencia, DtGuia FROM AnimaisOcorrencias"), QStringList{c.esperado});
}

// Without a guide number DtGuia is NULL. A guide without a date takes the occurrence date. An
// invalid occurrence date becomes the current date, 2026-06-30, which DtGuia then follows.
INSTANTIATE_TEST_SUITE_P(
    Datas, Ocorrencia,
    ::testing::Values(CasoOcorrencia{diaGuia255, "", diaGuia255.addDays(1), "2026-05-20|<null>"},
                      CasoOcorrencia{diaGuia255, "G1", QDate(), "2026-05-20|2026-05-20"},
                      CasoOcorrencia{diaGuia255, "G1", diaGuia255.addDays(1), "2026-05-20|2026-05-21"},
                      CasoOcorrencia{QDate(), "G1", QDate(), "2026-06-30|2026-06-30"}));

TEST_F(Guias255, ASecondRecordingReplacesTheFirstAndAFailedOneStopsTheDeclaration)
{
    ASSERT_TRUE(pasta.dentro([&] { return GravarOcorrencia("PTA", diaGuia255, 4, "G1", diaGuia255, 1, "X", "primeira"); }));
    // The same animal, matched regardless of case, with the same code replaces the earlier row.
    // The row then holds the newer ear tag "pta".
    ASSERT_TRUE(pasta.dentro([&] { return GravarOcorrencia("pta", diaGuia255, 4, "G2", diaGuia255, 1, "X", "segunda"); }));
    EXPECT_EQ(pasta.linhas("SELECT Auricular, NumGuia, Obs FROM AnimaisOcorrencias"), QStringList{"pta|G2|segunda"});

    DadosGuia255 d = declaracao();
    d.Saidas[0] = saida(1, "PT-COM-UM-BRINCO-LONGO", Morte);  // longer than the occurrence's ear tag
    mensagens.expect("Ocorreu o Erro: 3163\r\n... ao gravar a ocorrência no animal PT-COM-UM-BRINCO-LONGO\r\n\r\n"
                     "Descrição do Erro:\r\n")
        .withTitle("Gravar Ocorrência");
    // The failed occurrence stops the whole declaration, and no header is left.
    EXPECT_FALSE(pasta.dentro([&] { return CriarGuia255(d, true); }));
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias255").toInt(), 0);
}

TEST_F(Guias255, ACalfsRecordIsOverwrittenButKeepsItsNotesAndTakesItsDamsName)
{
    animal("PTMAE", "Mimosa");
    animal("PTC1");
    DadosGuia255 d = declaracao();
    d.Nascimentos[0] = nascimento(1, "PTC1");
    d.Nascimentos[1] = nascimento(2, "PTC2");
    d.Nascimentos[1].AuricularMae = "PTSEM";
    ASSERT_TRUE(pasta.dentro([&] { return CriarFichasAnimais255(d); }));
    // PTC1's card is overwritten with the calf's name, but it keeps Obs 'antiga', while the new
    // card for PTC2 takes the birth note. Cor resets to 0. NomeMae is read from the dam's card and
    // stays empty when the dam has none. DtEntrada is the birth date.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Nome, NomeMae, Obs, Situacao, Parque, UltimaGuia, UltimaGuiaTipo,"
                           " DtUltimaGuia, DtEntrada, Cor FROM Animais WHERE Auricular LIKE 'PTC%' ORDER BY Auricular"),
              (QStringList{"PTC1|Bonita|Mimosa|antiga|1|3|N000001|255|2026-05-20|2026-05-01|0",
                           "PTC2|Bonita||gémeo|1|3|N000001|255|2026-05-20|2026-05-02|0"}));
}

TEST_F(Guias255, DeathsAndDisappearancesChangeTheCardsThatExist)
{
    animal("PTA");
    animal("PTB");
    animal("PTC");
    DadosGuia255 d = declaracao();
    d.Saidas[0] = saida(1, "PTA", Morte);
    d.Saidas[1] = saida(2, "PTB", Desaparecimento, diaGuia255.addDays(-1));
    d.Saidas[2] = saida(3, "PTC", PerdaBrinco1);
    d.Saidas[3] = saida(4, "PTSEMFICHA", Morte, QDate());
    ASSERT_TRUE(pasta.dentro([&] { return GravarMortosDesaparecidos255(d); }));
    // Death sets Situacao 4 and disappearance sets 6, each with its own exit date. An ear-tag loss
    // leaves the card as it was, and an ear tag with no card is skipped.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Situacao, DtSituacao, UltimaGuia FROM Animais ORDER BY Auricular"),
              (QStringList{"PTA|4|2026-05-20|N000001", "PTB|6|2026-05-19|N000001", "PTC|1|<null>|<null>"}));
    // An exit with no date now points at an existing card, and that update fails with its message.
    d.Saidas[3].Auricular = "PTC";
    mensagens.expect("Foi impossível alterar a ficha do animal 'PTC'.\r\n\r\nErro: ")
        .withTitle("Gravação de Abatidos/Desaparecidos (G.255)");
    EXPECT_FALSE(pasta.dentro([&] { return GravarMortosDesaparecidos255(d); }));
}

TEST_F(Guias255, CalvesOpenLinesAfterTheHighestOverTheBookAndItsHistory)
{
    // Codes 1 and 2 are cleared first so that code 1 maps to a known name here.
    pasta.exec("DELETE FROM TbRacas WHERE Codigo IN (1, 2)");  // names of our own
    pasta.exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (1, 'Mertolenga')");
    livro(12, "PTZ", 253);
    livro(40, "PTY", 253, 0, "LivrosHST");
    DadosGuia255 d = declaracao();
    for (int i = 0; i < 3; ++i)
        d.Nascimentos[i] = nascimento(i + 1, "PTC" + QString::number(i + 1));
    d.Nascimentos[2].Raca = 99;
    // Calves follow the highest Linha over Livros (12) and LivrosHST (40), giving 41 to 43. The
    // unknown breed 99 is stored empty, and EntExploracao is "Nascim.".
    ASSERT_TRUE(pasta.dentro([&] { return AbrirEntradaLivro255(d); }));
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular, Raca, EntDocumento, EntDocumentoData, EntDataEntrada,"
                           " EntDocumentoTipo, EntFornecedor, EntExploracao, SaiDocumentoTipo, LinhaEliminada"
                           " FROM Livros WHERE Linha > 12 ORDER BY Linha"),
              (QStringList{"41|PTC1|Mertolenga|N000001|2026-05-20|2026-05-01|255|0|Nascim.|0|0",
                           "42|PTC2|Mertolenga|N000001|2026-05-20|2026-05-02|255|0|Nascim.|0|0",
                           "43|PTC3||N000001|2026-05-20|2026-05-03|255|0|Nascim.|0|0"}));
}

TEST_F(Guias255, ExitsCloseTheLowestOpenLineOfTheHolding)
{
    livro(1, "PTA", 0, 1);
    livro(2, "PTA");
    livro(3, "PTA");
    livro(4, "PTB");
    livro(5, "PTC");
    livro(6, "PTD");
    DadosGuia255 d = declaracao();
    d.Saidas[0] = saida(1, "PTA", Morte);
    d.Saidas[1] = saida(2, "PTB", Desaparecimento, diaGuia255.addDays(-3));
    d.Saidas[2] = saida(3, "PTC", Morte, QDate());
    d.Saidas[3] = saida(4, "PTD", PerdaBrinco2);
    ASSERT_TRUE(pasta.dentro([&] { return GravarSaidaLivro255(d); }));
    EXPECT_EQ(pasta.linhas("SELECT Linha, SaiDocumento, SaiDocumentoData, MorteData, SaiDataSaida, MortoExploracao,"
                           " Desaparecido, SaiDocumentoTipo, SaiInterno FROM Livros ORDER BY Linha"),
              (QStringList{"1|<null>|<null>|2000-01-01|<null>|<null>|<null>|0|<null>",
                           "2|N000001|2026-05-20|2026-05-20|2026-05-20|1|<null>|255|0",
                           "3|<null>|<null>|2000-01-01|<null>|<null>|<null>|0|<null>",
                           "4|N000001|2026-05-20|2026-05-17|2026-05-17|<null>|1|255|0",
                           "5|N000001|2026-05-20|2000-01-01|<null>|1|<null>|255|0",
                           "6|<null>|<null>|2000-01-01|<null>|<null>|<null>|0|<null>"}));
}

TEST_F(Guias255, ACalfBornAndDeadInOneDeclarationEndsDeadWithItsLineClosed)
{
    DadosGuia255 d = declaracao();
    d.Nascimentos[0] = nascimento(1, "PTC1");
    d.Saidas[0] = saida(1, "PTC1", Morte);
    // GravarGuia255 runs the whole posting without pasta.dentro. The calf gets a card and a book
    // line, and then its death in the same declaration closes both.
    ASSERT_EQ(GravarGuia255(d, true), ResultadoGravacao::Gravado);
    EXPECT_EQ(pasta.linhas("SELECT Situacao, DtSituacao FROM Animais"), QStringList{"4|2026-05-20"});
    EXPECT_EQ(pasta.linhas("SELECT Linha, EntExploracao, SaiDocumentoTipo, MortoExploracao FROM Livros"),
              QStringList{"1|Nascim.|255|1"});
    EXPECT_TRUE(ExisteGuia255("n000001"));
    // Saving again under a number that already exists returns NumeroOcupado instead of Gravado.
    EXPECT_EQ(GravarGuia255(d, true), ResultadoGravacao::NumeroOcupado);
    // Marking matches the whole number, so "N00001" leaves Impressa NULL.
    MarcarImpressa255("N00001");
    EXPECT_TRUE(pasta.valor("SELECT Impressa FROM Guias255").isNull());
    MarcarImpressa255("N000001");
    EXPECT_EQ(pasta.valor("SELECT Impressa FROM Guias255").toInt(), 1);
}

}  // namespace
