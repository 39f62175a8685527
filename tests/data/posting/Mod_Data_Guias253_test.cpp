/*
 * Tests the posting of a Mod.253 guide. CriarGuia253 writes the header into Guias253 and the
 * animals into Guias253L, either replacing them or appending. Other routines look guides up and
 * mark them printed, create or overwrite animal cards, record slaughter and sale on existing
 * cards, open entry lines in Livros, and close the matching exit line. The guide's Sentido and
 * SaiPara decide which header and book columns are written, and parameterised suites cover those
 * combinations. Most calls run through pasta.dentro, as a caller's save would run them.
 */
#include "data/posting/Mod_Data_Guias253.h"

#include "platform/db/Transaction.h"
#include "core/ProgramState.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

// The guide's date. The other dates derive from it: the certificate is two days earlier, the exit
// is the same day, and entry and death are one day later.
const QDate diaGuia253(2026, 5, 4);

// Fills every field of a line. Birth is on day n of January 2024 and PesoEntrada is 300 + n, so
// PT1 weighs 301 in the expectations.
DadosGuia253Linha linha(int n, const QString& auricular)
{
    DadosGuia253Linha l;
    l.Linha = n;
    l.Auricular = auricular;
    l.DtNascimento = QDate(2024, 1, n);
    l.Sexo = "F";
    l.Raca = 1;
    l.AuricularMae = "PTMAE";
    l.NomeMae = "Mimosa";
    l.Parque = 2;
    l.PesoEntrada = 300 + n;
    l.PrecoCompra = 800;
    l.PesoVivo = 450;
    l.PrecoKg = 4.5;
    l.DtMorte = diaGuia253.addDays(1);
    return l;
}

// A guide of the given kind with animals PT1..PTn in its first lines.
DadosGuia253 guia253(int sentido, int saiPara, int animais = 3, const QString& numero = "E000001")
{
    DadosGuia253 d;
    d.Numero = numero;
    d.DtGuia = diaGuia253;
    d.Sentido = sentido;
    d.SaiPara = saiPara;
    // The padding lets the tests show that the certificate is stored trimmed, as "C-1".
    d.Certificado = "  C-1 ";
    d.DtCertificado = diaGuia253.addDays(-2);
    d.OrigemProp = 7;
    // The quotes in the holding names check that they are bound and not spliced into SQL text.
    d.OrigemExp = "ORI'GEM";
    d.DtSaida = diaGuia253;
    d.DestinoProp = 1;
    d.DestinoExp = "DES'TINO";
    d.DestinoMatadouro = "MAT1";
    d.SaiCliente = 9;
    d.SaiClienteMarca = "CLI9";
    d.EntDataEntrada = diaGuia253.addDays(1);
    d.TranspNumero = 3;
    for (int i = 0; i < animais; ++i) {
        // Linhas already holds entries before any are appended, since a guide built with no
        // animals still has a Linhas[0] to fill. It only grows when more animals are asked for.
        if (i >= d.Linhas.size())
            d.Linhas.append(DadosGuia253Linha());
        d.Linhas[i] = linha(i + 1, "PT" + QString::number(i + 1));
    }
    return d;
}

class Guias253 : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    // Book lines belong to owner 7 and, by default, to ORI'GEM, which is the origin of guia253.
    // This lets the exit routine find them.
    void livro(const QString& tabela, int linha, const QString& auricular, int saiTipo = 0, int eliminada = 0,
               const QString& exploracao = "ORI'GEM")
    {
        pasta.exec("INSERT INTO " + tabela
                       + " (Proprietario, Exploracao, Linha, Auricular, SaiDocumentoTipo, LinhaEliminada)"
                         " VALUES (7, ?, ?, ?, ?, ?)",
                   {exploracao, linha, auricular, saiTipo, eliminada});
    }
    QStringList cabecalho() { return pasta.linhas("SELECT DestinoProp, DestinoExp, DestinoMatadouro FROM Guias253"); }
};

// One Sentido/SaiPara combination, with the DestinoProp|DestinoExp|DestinoMatadouro text expected
// for it.
struct Destino {
    int sentido;
    int saiPara;
    QString esperado;
};

class DestinoDoCabecalho : public Guias253, public ::testing::WithParamInterface<Destino> {};

TEST_P(DestinoDoCabecalho, WritesOnlyTheColumnsOfItsKind)
{
    const Destino& c = GetParam();
    ASSERT_TRUE(pasta.dentro([&] { return CriarGuia253(guia253(c.sentido, c.saiPara), true); }));
    EXPECT_EQ(cabecalho(), QStringList{c.esperado});
    // The certificate is trimmed and DtEntrada reads the guide day 2026-05-04, not the +1
    // EntDataEntrada. Impressa stays NULL.
    EXPECT_EQ(pasta.linhas("SELECT Certificado, DtCertificado, DtSaida, DtEntrada, Impressa FROM Guias253"),
              QStringList{"C-1|2026-05-02|2026-05-04|2026-05-04|<null>"});
}

// Sentido 0, and Sentido 1 with SaiPara 2, write the destination owner and holding. SaiPara 0
// writes only the slaughterhouse. SaiPara 1 puts the client and its mark in the destination
// columns. SaiPara 5, and Sentido 4, write none of the three.
INSTANTIATE_TEST_SUITE_P(Tipos, DestinoDoCabecalho,
                         ::testing::Values(Destino{0, 0, "1|DES'TINO|<null>"}, Destino{1, 0, "<null>|<null>|MAT1"},
                                           Destino{1, 1, "9|CLI9|<null>"}, Destino{1, 2, "1|DES'TINO|<null>"},
                                           Destino{1, 5, "<null>|<null>|<null>"}, Destino{4, 0, "<null>|<null>|<null>"}));

TEST_F(Guias253, AnEditedHeaderKeepsWhatItsKindDoesNotWriteAndLosesItsOldLines)
{
    ASSERT_TRUE(pasta.dentro([&] { return CriarGuia253(guia253(1, 0, 3), true); }));
    DadosGuia253 cliente = guia253(1, 1, 1);
    cliente.Certificado = "   ";
    cliente.DtSaida = QDate();
    ASSERT_TRUE(pasta.dentro([&] { return CriarGuia253(cliente, true); }));
    // The client kind overwrote DestinoProp and DestinoExp but left the MAT1 written by the
    // earlier slaughter header.
    EXPECT_EQ(cabecalho(), QStringList{"9|CLI9|MAT1"});
    // A blank certificate is stored as empty text with a NULL date. With DtSaida cleared, both
    // DtSaida and DtEntrada read NULL.
    EXPECT_EQ(pasta.linhas("SELECT Certificado, DtCertificado, DtSaida, DtEntrada FROM Guias253"),
              QStringList{"|<null>|<null>|<null>"});
    // Rewriting with true dropped the three old lines, leaving only the one line of the new guide.
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular FROM Guias253L"), QStringList{"1|PT1"});
    // No animal at all: the header stays, the lines go.
    ASSERT_TRUE(pasta.dentro([&] { return CriarGuia253(guia253(1, 1, 0), true); }));
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias253L").toInt(), 0);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias253").toInt(), 1);
}

TEST_F(Guias253, AddedLinesAppendAndALineNumberTakenFailsWithItsMessage)
{
    ASSERT_TRUE(pasta.dentro([&] { return CriarGuia253(guia253(0, 0, 2), true); }));
    DadosGuia253 mais = guia253(0, 0, 0);
    mais.DestinoExp = "OUTRA";
    mais.Linhas[0] = linha(3, " ");  // a blank ear tag is an animal
    // With false the lines are appended and the header is left alone, so DestinoExp "OUTRA" is
    // never written.
    ASSERT_TRUE(pasta.dentro([&] { return CriarGuia253(mais, false); }));
    EXPECT_EQ(cabecalho(), QStringList{"1|DES'TINO|<null>"});
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular, DtMorte, PesoVivo, PrecoKg FROM Guias253L ORDER BY Linha"),
              (QStringList{"1|PT1|2026-05-05|450|4.5", "2|PT2|2026-05-05|450|4.5", "3| |2026-05-05|450|4.5"}));

    mais.Linhas[0] = linha(2, "PT9");
    mensagens.expect("Foi impossível gravar a Guia 'E000001'.\r\n\r\nErro: 3022\r\n")
        .withTitle("Criar Guia 253")
        .withStyle(msg::OKOnly | msg::Exclamation);
    EXPECT_FALSE(pasta.dentro([&] { return CriarGuia253(mais, false); }));
}

TEST_F(Guias253, NumbersAreFoundWhateverTheirCaseAndMarkedPrintedOrWithTheirExitDocument)
{
    ASSERT_TRUE(pasta.dentro([&] { return CriarGuia253(guia253(0, 0), true); }));
    // The lookup ignores case but matches the whole number, so "E00001" finds nothing.
    EXPECT_TRUE(ExisteGuia253("e000001"));
    EXPECT_FALSE(ExisteGuia253("E00001"));
    // Marking a number that does not exist changes nothing.
    MarcarImpressa253("E00001");
    EXPECT_TRUE(pasta.valor("SELECT Impressa FROM Guias253").isNull());
    MarcarImpressa253("e000001");
    EXPECT_EQ(pasta.valor("SELECT Impressa FROM Guias253").toInt(), 1);
    // An invalid date is replaced by the program's current date, which these expectations fix at
    // 2026-06-30.
    GravarNumeroGuiaSaida("E000001", 55, QDate());
    EXPECT_EQ(pasta.linhas("SELECT GuiaSaida, DtGuiaSaida FROM Guias253"), QStringList{"55|2026-06-30"});
    GravarNumeroGuiaSaida("E000001", 56, QDate(2026, 12, 5));
    EXPECT_EQ(pasta.linhas("SELECT GuiaSaida, DtGuiaSaida FROM Guias253"), QStringList{"56|2026-12-05"});
}

TEST_F(Guias253, AnAnimalThatReturnsIsOverwrittenAndKeepsWhatTheEntryDoesNotName)
{
    // The stored tag is lowercase "pt1", so matching it with the guide's "PT1" shows the lookup
    // ignores case.
    pasta.exec("INSERT INTO Animais (Auricular, Situacao, DtSituacao, PesoSaida, ValorKilo, Nome, Obs, Proprietario,"
               " Exploracao) VALUES ('pt1', 2, '2025-01-01', 500, 4, 'Estrela', 'nota', 5, 'X')");
    DadosGuia253 d = guia253(0, 0, 1);
    d.DtGuia = QDate();
    ASSERT_TRUE(pasta.dentro([&] { return CriarFichasAnimais253(d); }));
    // The card takes the new tag, Situacao 1, the destination owner and holding, the line's
    // parque, dam name and weight. It keeps DtSituacao, PesoSaida, ValorKilo and Nome, and Obs is
    // cleared. With DtGuia cleared, the guide and entry dates are NULL.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Situacao, Proprietario, Exploracao, Parque, DtSituacao, PesoSaida,"
                           " ValorKilo, Nome, Obs, UltimaGuia, UltimaGuiaTipo, DtUltimaGuia, DtEntrada,"
                           " DtEntradaParque, NomeMae, PesoEntrada FROM Animais"),
              QStringList{"PT1|1|1|DES'TINO|2|2025-01-01|500|4|Estrela||E000001|253|<null>|<null>|<null>|Mimosa|301"});
}

TEST_F(Guias253, SlaughterAndSaleSetTheirSituationDateAndExitDataOnTheAnimalsThatExist)
{
    for (const char* a : {"PT1", "PT2"})
        pasta.exec("INSERT INTO Animais (Auricular, Situacao, ValorKilo, Proprietario) VALUES (?, 1, 9, 7)", {a});
    DadosGuia253 abate = guia253(1, 0, 3);
    // A line with no death date leaves DtSituacao NULL on its card.
    abate.Linhas[1].DtMorte = QDate();
    ASSERT_TRUE(pasta.dentro([&] { return GravarAbatidos253(abate); }));
    // Slaughter sets Situacao 3, takes PesoSaida from PesoVivo and ValorKilo from PrecoKg, and
    // keeps owner 7. PT3 has no card and is skipped.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, Situacao, DtSituacao, PesoSaida, ValorKilo, UltimaGuia, Proprietario"
                           " FROM Animais ORDER BY Auricular"),
              (QStringList{"PT1|3|2026-05-05|450|4.5|E000001|7", "PT2|3|<null>|450|4.5|E000001|7"}));
    pasta.exec("UPDATE Animais SET ValorKilo = 9");
    DadosGuia253 venda = guia253(1, 1, 2, "S000002");
    venda.DtSaida = diaGuia253.addDays(-1);
    ASSERT_TRUE(pasta.dentro([&] { return GravarVendidos253(venda); }));
    // Sale sets Situacao 2 with DtSituacao taken from DtSaida (2026-05-03), and leaves ValorKilo
    // at 9.
    EXPECT_EQ(pasta.linhas("SELECT Situacao, DtSituacao, ValorKilo, UltimaGuia FROM Animais ORDER BY Auricular"),
              (QStringList{"2|2026-05-03|9|S000002", "2|2026-05-03|9|S000002"}));
    EXPECT_EQ(mensagens.shown().size(), 0);
}

TEST_F(Guias253, NewLinesFollowTheHighestOverTheBookAndItsHistory)
{
    // Codes 1 and 2 are cleared first so that code 1 maps to a known name here.
    pasta.exec("DELETE FROM TbRacas WHERE Codigo IN (1, 2)");  // names of our own
    pasta.exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (1, 'Barrosã')");
    DadosGuia253 d = guia253(0, 0, 2);
    d.Linhas[1].Raca = 77;  // no such breed
    d.DestinoProp = 7;
    d.DestinoExp = "ORI'GEM";
    livro("Livros", 40, "PTX", 253);
    livro("LivrosHST", 57, "PTY", 253);
    // New lines follow the highest Linha over Livros (40) and LivrosHST (57), giving 58 and 59.
    // Raca is stored as the breed name, and the unknown code 77 is stored empty. EntFornecedor and
    // EntExploracao come from the origin, and DtControlo is the current date.
    ASSERT_TRUE(pasta.dentro([&] { return AbrirEntradaLivro253(d); }));
    EXPECT_EQ(pasta.linhas("SELECT Linha, Auricular, Raca, EntDocumento, EntDocumentoData, EntDataEntrada,"
                           " EntDocumentoTipo, EntFornecedor, EntExploracao, DtControlo, SaiDocumentoTipo,"
                           " LinhaEliminada FROM Livros WHERE Linha > 40 ORDER BY Linha"),
              (QStringList{"58|PT1|Barrosã|E000001|2026-05-04|2026-05-05|253|7|ORI'GEM|2026-06-30|0|0",
                           "59|PT2||E000001|2026-05-04|2026-05-05|253|7|ORI'GEM|2026-06-30|0|0"}));
    d.DestinoExp = "VAZIA";
    ASSERT_TRUE(pasta.dentro([&] { return AbrirEntradaLivro253(d); }));
    // A holding with no lines yet starts at 1, so numbering is counted per holding.
    EXPECT_EQ(pasta.linhas("SELECT Linha FROM Livros WHERE Exploracao = 'VAZIA'"), (QStringList{"1", "2"}));
}

struct Saida {
    int saiPara;
    QString esperado;
};

class SaidaDoLivro : public Guias253, public ::testing::WithParamInterface<Saida> {};

TEST_P(SaidaDoLivro, ClosesTheLowestOpenLineWithTheColumnsOfItsKind)
{
    livro("Livros", 1, "PT1", 0, 1);  // deleted: never closed
    livro("Livros", 2, "PT1", 255);   // closed already
    livro("Livros", 3, "PT1");
    livro("Livros", 4, "PT1");
    livro("Livros", 5, "PT1", 0, 0, "OUTRA");
    pasta.exec("UPDATE Livros SET MorteData = '2020-01-01', SaiCliente = 4");
    ASSERT_TRUE(pasta.dentro([&] { return GravarSaidaLivro253(guia253(1, GetParam().saiPara, 2)); }));
    EXPECT_EQ(pasta.linhas("SELECT Exploracao, Linha, SaiDocumento, SaiDocumentoData, SaiDataSaida, SaiDocumentoTipo,"
                           " SaiCliente, SaiExploracao, SaiMatadouro, MorteData, SaiInterno FROM Livros"
                           " ORDER BY Exploracao, Linha"),
              (QStringList{"ORI'GEM|1|<null>|<null>|<null>|0|4|<null>|<null>|2020-01-01|<null>",
                           "ORI'GEM|2|<null>|<null>|<null>|255|4|<null>|<null>|2020-01-01|<null>",
                           "ORI'GEM|3|E000001|2026-05-04|2026-05-04|253|" + GetParam().esperado,
                           "ORI'GEM|4|<null>|<null>|<null>|0|4|<null>|<null>|2020-01-01|<null>",
                           "OUTRA|5|<null>|<null>|<null>|0|4|<null>|<null>|2020-01-01|<null>"}));
}

// SaiPara 0 writes client 0, an empty holding, MAT1 and the death date. SaiPara 1 writes client 9
// with its mark as the holding and keeps MorteData. SaiPara 2 writes the destination with
// SaiInterno 1. SaiPara 7 writes only the document columns.
INSTANTIATE_TEST_SUITE_P(Tipos, SaidaDoLivro,
                         ::testing::Values(Saida{0, "0||MAT1|2026-05-05|0"}, Saida{1, "9|CLI9||2020-01-01|0"},
                                           Saida{2, "1|DES'TINO||2020-01-01|1"},
                                           Saida{7, "4|<null>|<null>|2020-01-01|<null>"}));

}  // namespace
