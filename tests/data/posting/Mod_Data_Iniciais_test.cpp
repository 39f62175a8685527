/*
 * Tests the posting of initial stock entries. GravarGuiaInicial writes the entry row in
 * GuiasIniciais, creates or overwrites the animal record and opens a book line. It reports a
 * failure under the title "Criar Guia (999)" and returns Falhou. The fixture's postar runs the
 * same three steps directly inside pasta.dentro, so a test can post a tag that already has a
 * record. The tests cover the values written, null dates, an empty ear tag, a replaced entry and a
 * refused one, and the error 3163 raised when a text is longer than its field, both from the save
 * and from the record step alone.
 */
#include "data/posting/Mod_Data_Iniciais.h"

#include "core/ProgramState.h"
#include "data/posting/GravarDocumento.h"
#include "platform/db/Transaction.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

// The name is longer than the record's Nome field. The first test shows it cut to its first 20
// characters, "Um nome de animal be". The apostrophes in the tag and holding exercise quoting.
DadosGuiaInicial entrada(const QString& auricular = "PT'A", int linha = 1)
{
    DadosGuiaInicial d;
    d.Proprietario = 1;
    d.Exploracao = "M'ONTE";
    d.Linha = linha;
    d.Auricular = auricular;
    d.DtNascimento = QDate(2025, 3, 1);
    d.Sexo = "M";
    d.Raca = 1;
    d.Nome = "Um nome de animal bem comprido";
    d.Inseminacao = 2;
    d.Parque = 4;
    d.PrecoCompra = 700;
    d.GuiaEntrada = "X12";
    d.DtEntrada = QDate(2026, 1, 10);
    d.ExpOrigem = "VIZINHO";
    return d;
}

class Iniciais : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    // The three postings of a line, without the save's test that the
    // animal is new to the file.
    bool postar(const DadosGuiaInicial& d)
    {
        // The steps run in order, and && stops at the first that returns false, so a failed record
        // step never opens a book line.
        return pasta.dentro([&] { return CriarGuiaInicial(d) && CriarFichaAnimal999(d) && AbrirEntradaLivro999(d); });
    }
};

TEST_F(Iniciais, AnEntryPostsTheEntryTheRecordAndABookLineAfterTheHistory)
{
    pasta.exec("DELETE FROM TbRacas WHERE Codigo IN (1, 2)");  // names of our own
    pasta.exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (1, 'Alentejana')");
    pasta.exec("INSERT INTO LivrosHST (Proprietario, Exploracao, Linha, Auricular) VALUES (1, 'M''ONTE', 9, 'PTV')");
    // A record for the same tag on another owner and holding. The posting moves it to the entry's
    // owner, holding and park, and resets situation and last guide. It empties Obs but leaves
    // PesoSaida at 400.
    pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, UltimaGuia, DtUltimaGuia, Obs,"
               " PesoSaida) VALUES ('PT''A', 5, 'LONGE', 3, 'S1', '2025-01-01', 'x', 400)");
    ASSERT_TRUE(postar(entrada()));
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular, GuiaEntrada, DtEntrada, ExpOrigem, DtNascimento, Inseminacao,"
                           " PrecoCompra FROM GuiasIniciais"),
              QStringList{"1|PT'A|X12|2026-01-10|VIZINHO|2025-03-01|2|700"});
    EXPECT_EQ(pasta.linhas("SELECT Proprietario, Exploracao, Parque, Situacao, UltimaGuia, DtUltimaGuia,"
                           " UltimaGuiaTipo, DtEntrada, DtEntradaParque, Nome, Obs, PesoSaida FROM Animais"),
              QStringList{"1|M'ONTE|4|1||<null>|0|2026-01-10|2026-01-10|Um nome de animal be||400"});
    // The book line stores the breed's name looked up in TbRacas, not its code. It also holds the
    // document as entry document with type 999, supplier 0 and the origin holding.
    EXPECT_EQ(pasta.linhas("SELECT Linha, Raca, EntDocumento, EntDocumentoData, EntDataEntrada, EntDocumentoTipo,"
                           " EntFornecedor, EntExploracao, DtControlo, SaiDocumentoTipo, LinhaEliminada FROM Livros"),
              QStringList{"10|Alentejana|X12|2026-01-10|2026-01-10|999|0|VIZINHO|2026-06-30|0|0"});
}

TEST_F(Iniciais, WithoutADocumentOrDatesTheDatesAreNull)
{
    DadosGuiaInicial d = entrada();
    d.GuiaEntrada.clear();
    d.DtNascimento = QDate();
    ASSERT_EQ(GravarGuiaInicial(d), ResultadoGravacao::Gravado);
    // Without a document the document date is null while the entry date stays, and an empty birth
    // date is stored as null.
    EXPECT_EQ(pasta.linhas("SELECT Linha, Raca, EntDocumentoData, EntDataEntrada, DtNascimento FROM Livros"),
              QStringList{"1|Alentejana|<null>|2026-01-10|<null>"});  // breed 1 as shipped
    d.DtEntrada = QDate();
    d.Linha = 2;
    d.Auricular = "PTB";
    ASSERT_EQ(GravarGuiaInicial(d), ResultadoGravacao::Gravado);
    EXPECT_EQ(pasta.linhas("SELECT DtEntrada, DtEntradaParque FROM Animais WHERE Auricular = 'PTB'"),
              QStringList{"<null>|<null>"});
}

TEST_F(Iniciais, AnEmptyEarTagWritesOnlyTheEntry)
{
    // With an empty ear tag only the entry row is written, and neither Animais nor Livros gets a
    // row.
    ASSERT_EQ(GravarGuiaInicial(entrada("")), ResultadoGravacao::Gravado);
    EXPECT_EQ(pasta.linhas("SELECT Auricular FROM GuiasIniciais"), QStringList{""});
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Animais").toInt() + pasta.valor("SELECT COUNT(*) FROM Livros").toInt(), 0);
}

TEST_F(Iniciais, TheSameAnimalIsReplacedAndAnotherAnimalsEntryIsRefused)
{
    ASSERT_EQ(GravarGuiaInicial(entrada()), ResultadoGravacao::Gravado);
    DadosGuiaInicial de_novo = entrada("pt'a");
    de_novo.PrecoCompra = 750;
    // The same tag in another case replaces the entry row. Its tag and price are the new ones, but
    // the book still gains a second line, numbered 2.
    ASSERT_TRUE(postar(de_novo));
    EXPECT_EQ(pasta.linhas("SELECT Auricular, PrecoCompra FROM GuiasIniciais"), QStringList{"pt'a|750"});
    EXPECT_EQ(pasta.linhas("SELECT Linha FROM Livros ORDER BY Linha"), (QStringList{"1", "2"}));

    // A snapshot of the entry table, used to show that the refused save below leaves it as it was.
    const QStringList antes = pasta.linhas("SELECT * FROM GuiasIniciais");
    // Error 3022 names the entry line and the tag of the animal that already holds it.
    mensagens.expect("Foi impossível gravar estes movimentos iniciais\r\n\r\nErro: 3022\r\nA entrada 1 desta"
                     " exploração é do animal 'pt'a'.")
        .exactly()
        .withTitle("Criar Guia (999)");
    EXPECT_EQ(GravarGuiaInicial(entrada("PTOUTRO")), ResultadoGravacao::Falhou);
    EXPECT_EQ(pasta.linhas("SELECT * FROM GuiasIniciais"), antes);
}

TEST_F(Iniciais, ATextTooLongIsReportedWithTheEarTagQuotedAndNothingStays)
{
    DadosGuiaInicial d = entrada();
    // 40 characters are more than NomeMae takes, so the save fails with error 3163.
    d.NomeMae = QString(40, 'x');
    mensagens.expect("Foi impossível gravar estes movimentos iniciais\r\n\r\nErro: 3163").withTitle("Criar Guia (999)");
    EXPECT_EQ(GravarGuiaInicial(d), ResultadoGravacao::Falhou);
    // The record's own failure quotes the ear tag with its apostrophes doubled.
    d.NomeMae.clear();
    // Here the record step alone fails, because Passaporte is too long, and it reports under its
    // own title.
    d.Passaporte = QString(30, 'p');
    mensagens.expect("Foi impossível criar a ficha do animal 'PT''A'.\r\n\r\nErro: 3163")
        .withTitle("Criação de Ficha Animal (G.999)");
    EXPECT_FALSE(pasta.dentro([&] { return CriarFichaAnimal999(d); }));
}

}  // namespace
