/*
 * Tests GravarGuia376 and its two parts on a fresh generated data folder, reading rows back as
 * pipe-joined strings. The helper registo gives one complete record. The fixture's livro seeds
 * book lines for owner 1. The first test saves a new guide, finds it by number, is refused a
 * second new save, then edits the guide with the second argument false. The second test checks
 * that the animal record and exactly one book line of its holding are closed. The last runs
 * GravarMortoExploracao376 and GravarSaidaLivro376 inside the caller's own transaction, for an ear
 * tag found in neither table.
 */
#include "data/posting/Mod_Data_Guias376.h"

#include "core/ProgramState.h"
#include "data/posting/GravarDocumento.h"
#include "platform/db/Transaction.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

// Every field is filled. The apostrophe in the holding name makes each SQL path quote it. With
// IdAlternativo and Passaporte both 0, the first test shows that NumAlternativo and Motivo are
// stored empty, not null. With both set to 1 they are kept.
DadosGuia376 registo(const QString& auricular = "PTA")
{
    DadosGuia376 d;
    d.Numero = "C000001";
    d.Proprietario = 1;
    d.Exploracao = "M'ONTE";
    d.DtComunicacao = QDate(2026, 5, 2);
    d.HrComunicacao = QTime(9, 15);
    d.CodINGA = "123";
    d.DtMorte = QDate(2026, 5, 1);
    d.HrMorte = QTime(22, 5, 30);
    d.Auricular = auricular;
    d.LocalCarga = "Curral";
    d.IdAlternativo = 0;
    d.NumAlternativo = "ALT";
    d.Passaporte = 0;
    d.Motivo = "perdido";
    d.DtCarga = QDate(2026, 5, 3);
    d.HrCarga = QTime(14, 0);
    d.Matricula = "AA-00-11";
    d.DestinoCarga = "UTS";
    return d;
}

class Guias376 : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    // Adds one book line for owner 1. saiTipo becomes SaiDocumentoTipo and eliminada becomes
    // LinhaEliminada. A non-zero value in either makes the line count as already closed or deleted
    // for the save.
    void livro(int linha, const QString& auricular, int saiTipo = 0, int eliminada = 0,
               const QString& exploracao = "M'ONTE")
    {
        pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, SaiDocumentoTipo, LinhaEliminada)"
                   " VALUES (1, ?, ?, ?, ?, ?)",
                   {exploracao, linha, auricular, saiTipo, eliminada});
    }
};

TEST_F(Guias376, TheRecordKeepsTimesOfDayAndItsDeathAsAnOccurrence)
{
    pasta.exec("INSERT INTO Animais (Auricular, Situacao, Proprietario, Exploracao) VALUES ('PTA', 1, 1, 'M''ONTE')");
    // The animal exists on the guide's holding. The second argument true marks a new guide.
    ASSERT_EQ(GravarGuia376(registo(), true), ResultadoGravacao::Gravado);
    // Dates alone come back as day strings. Times of day come back as timestamps on one fixed base
    // day. An empty alternative number and an empty reason read as empty text.
    EXPECT_EQ(pasta.linhas("SELECT DtComunicacao, HrComunicacao, DtMorte, HrMorte, NumAlternativo, Motivo, DtCarga,"
                           " HrCarga FROM Guias376"),
              QStringList{"2026-05-02|1899-12-30 09:15:00|2026-05-01|1899-12-30 22:05:30|||2026-05-03|"
                          "1899-12-30 14:00:00"});
    // One occurrence is written, dated on the death date, carrying the guide number, the load date
    // as DtGuia and a fixed note.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, DtOcorrencia, Ocorrencia, NumGuia, DtGuia, Obs FROM AnimaisOcorrencias"),
              QStringList{"PTA|2026-05-01|4|C000001|2026-05-03|Guia Mod.376-B"});
    // The number lookup ignores case, so the lower-case form finds the stored guide.
    EXPECT_TRUE(ExisteGuia376("c000001"));
    // A new save under a number already stored is refused rather than overwritten.
    EXPECT_EQ(GravarGuia376(registo(), true), ResultadoGravacao::NumeroOcupado);

    // The editor rewrites the record alone; another date of death moves
    // its death occurrence, so the animal keeps one.
    DadosGuia376 e = registo();
    e.IdAlternativo = 1;
    e.Passaporte = 1;
    e.DtMorte = QDate(2026, 4, 30);
    // An empty QTime is stored as null.
    e.HrMorte = QTime();
    // The second argument false edits the existing guide instead of creating one.
    ASSERT_EQ(GravarGuia376(e, false), ResultadoGravacao::Gravado);
    EXPECT_EQ(pasta.linhas("SELECT DtMorte, HrMorte, NumAlternativo, Motivo FROM Guias376"),
              QStringList{"2026-04-30|<null>|ALT|perdido"});
    // Still one occurrence row, now dated on the new death date, so the edit moved it instead of
    // adding a second one.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, DtOcorrencia, Ocorrencia, NumGuia FROM AnimaisOcorrencias"),
              QStringList{"PTA|2026-04-30|4|C000001"});
}

TEST_F(Guias376, TheAnimalDiesOnItsHoldingAndItsLowestOpenLineIsClosed)
{
    pasta.exec("INSERT INTO Animais (Auricular, Situacao, Proprietario, Exploracao) VALUES ('PTA', 1, 1, 'M''ONTE')");
    livro(1, "PTA", 0, 1);
    livro(2, "PTA", 253);
    livro(3, "PTA");
    livro(4, "PTA");
    livro(5, "PTA", 0, 0, "OUTRA");
    ASSERT_EQ(GravarGuia376(registo(), true), ResultadoGravacao::Gravado);
    // The animal takes situation 4 from the death date, and the guide number, type 376 and load
    // date as its last guide.
    EXPECT_EQ(pasta.linhas("SELECT Situacao, DtSituacao, UltimaGuia, UltimaGuiaTipo, DtUltimaGuia FROM Animais"),
              QStringList{"4|2026-05-01|C000001|376|2026-05-03"});
    EXPECT_EQ(pasta.linhas("SELECT Exploracao, Linha, SaiDocumento, SaiDocumentoData, MorteData, SaiDataSaida,"
                           " MortoExploracao, SaiDocumentoTipo, SaiInterno FROM Livros ORDER BY Exploracao, Linha"),
              (QStringList{"M'ONTE|1|<null>|<null>|<null>|<null>|<null>|0|<null>",
                           "M'ONTE|2|<null>|<null>|<null>|<null>|<null>|253|<null>",
                           "M'ONTE|3|C000001|2026-05-03|2026-05-01|2026-05-01|1|376|0",
                           "M'ONTE|4|<null>|<null>|<null>|<null>|<null>|0|<null>",
                           "OUTRA|5|<null>|<null>|<null>|<null>|<null>|0|<null>"}));
}

TEST_F(Guias376, AnAnimalWithoutARecordOrAnOpenLineIsNoFailure)
{
    const DadosGuia376 d = registo("PTNADA");
    // Both parts run inside one transaction opened on the data connection. Each returns true with
    // nothing to update, and the commit leaves both tables empty.
    db::Transaction t(Arranque::Dados().connection());
    EXPECT_TRUE(GravarMortoExploracao376(d));
    EXPECT_TRUE(GravarSaidaLivro376(d));
    t.commit();
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Animais").toInt() + pasta.valor("SELECT COUNT(*) FROM Livros").toInt(), 0);
}

}  // namespace
