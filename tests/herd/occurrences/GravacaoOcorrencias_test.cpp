/*
 * Tests the writing of occurrences for owner 7 and holding ORI. It covers the batch save, the
 * reading of a grid row with a fixed today, the search for a row without a type, and the
 * single-record insert and correction. Results are read back through the fixture's ocorrencias():
 * one pipe-joined string per row, ordered by tag, date and type, with <null> for a null column.
 * Batch cases cover a repeated key within a batch, a second save, apostrophes, an engine refusal,
 * an over-long document number, and a key stored meanwhile through another connection.
 */
#include "herd/occurrences/GravacaoOcorrencias.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "tests/herd/occurrences/OcorrenciasFixture.h"

#include <QDate>

namespace {

using GravacaoOcorrencias::Ocorrencia;

// Passed to Ler as today, so the dates that fall back to today can be checked exactly.
const QDate hojeFixo(2026, 6, 30);

// Builds an occurrence in the order tag, type, date, document, document date, observation. Omitted
// trailing fields stay empty or null.
Ocorrencia oc(const QString& tag, qint32 tipo, const QDate& dia, const QString& guia = {}, const QDate& dtGuia = {},
              const QString& obs = {})
{
    return {tag, tipo, dia, guia, dtGuia, obs};
}

class GravarOcorrenciasTest : public OcorrenciasFixture {};

TEST_F(GravarOcorrenciasTest, ABatchEndsInOneRowPerKey)
{
    struct Caso {
        const char* nome;
        QList<QList<Ocorrencia>> gravacoes;  // saved one after the other
        QStringList esperado;
    };
    const QDate d(2026, 5, 2);
    // The key is tag, date and type. In the first case the second row's document, null date and
    // observation are what remain.
    const QList<Caso> casos = {
        {"two rows of one key keep the lower one",
         {{oc("OC01", 1, d, "G1", d, "primeira"), oc("OC01", 1, d, "G2", {}, "segunda")}},
         {"OC01|2026-05-02|1|7|ORI|G2|<null>|segunda"}},
        {"the same grid saved twice adds nothing",
         {{oc("OC01", 1, d), oc("OC03", 2, d)}, {oc("OC01", 1, d), oc("OC03", 2, d)}},
         {"OC01|2026-05-02|1|7|ORI||<null>|", "OC03|2026-05-02|2|7|ORI||<null>|"}},
        {"another type or date is another occurrence",
         {{oc("OC01", 1, d), oc("OC01", 2, d), oc("OC01", 1, d.addDays(1))}},
         {"OC01|2026-05-02|1|7|ORI||<null>|", "OC01|2026-05-02|2|7|ORI||<null>|",
          "OC01|2026-05-03|1|7|ORI||<null>|"}},
        {"apostrophes are kept as typed",
         {{oc("OC'9", 1, d, "G'1", d, "o 'boi'")}},
         {"OC'9|2026-05-02|1|7|ORI|G'1|2026-05-02|o 'boi'"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Cleared before each case so that no case sees rows left by the previous one.
        pasta.exec("DELETE FROM AnimaisOcorrencias");
        for (const QList<Ocorrencia>& linhas : caso.gravacoes)
            EXPECT_TRUE(GravacaoOcorrencias::GravarOcorrencias(7, "ORI", linhas));
        EXPECT_EQ(ocorrencias(), caso.esperado);
    }
}

TEST_F(GravarOcorrenciasTest, AStoredOccurrenceIsOverwrittenWithoutAQuestion)
{
    pasta.exec("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao, NumGuia,"
               " DtGuia, Obs) VALUES ('OC01', '2026-05-02', 1, 8, 'DES', 'X', '2026-01-01', 'antes')");
    // The stored row had owner 8, holding DES and other document values. All of them are replaced
    // by the new values, and no message is scripted.
    EXPECT_TRUE(GravacaoOcorrencias::GravarOcorrencias(7, "ORI", {oc("OC01", 1, QDate(2026, 5, 2), "G1", {}, "depois")}));
    EXPECT_EQ(ocorrencias(), QStringList{"OC01|2026-05-02|1|7|ORI|G1|<null>|depois"});
}

TEST_F(GravarOcorrenciasTest, ARowReadFromTheGridTakesTodayAndADocumentDateOnlyWithItsDocument)
{
    struct Caso {
        GravacaoOcorrencias::Linha linha;
        QDate dtOcorrencia;
        QDate dtGuia;
    };
    // An empty date, or one with only separators, or an impossible one like 31/02 becomes today. A
    // document date is kept only with a document number: row one has none and loses 02/05. An
    // unreadable one like "xx" is dropped.
    const QList<Caso> casos = {
        {{"OC01", 1, "", "", "02/05/2026", ""}, hojeFixo, {}},
        {{"OC01", 1, "  /  /    ", "G1", "02/05/2026", ""}, hojeFixo, QDate(2026, 5, 2)},
        {{"OC01", 1, "31/02/2026", "G1", "", ""}, hojeFixo, {}},
        {{"OC01", 1, "03/05/2026", "G1", "xx", ""}, QDate(2026, 5, 3), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.linha.dtOcorrencia + " " + c.linha.guia + " " + c.linha.dtGuia).toStdString());
        const Ocorrencia o = GravacaoOcorrencias::Ler(c.linha, hojeFixo);
        EXPECT_EQ(o.dtOcorrencia, c.dtOcorrencia);
        EXPECT_EQ(o.dtGuia, c.dtGuia);
    }
}

TEST_F(GravarOcorrenciasTest, ARowWithoutATypeIsFound)
{
    const auto linha = [](const QString& tag, qint32 tipo) {
        GravacaoOcorrencias::Linha l;
        l.auricular = tag;
        l.ocorrencia = tipo;
        return l;
    };
    // The index is zero-based, so B, the second row, gives 1 even though C also has no type. -1
    // means every row has a type.
    EXPECT_EQ(GravacaoOcorrencias::PrimeiraSemTipo({linha("A", 1), linha("B", 0), linha("C", 0)}), 1);
    EXPECT_EQ(GravacaoOcorrencias::PrimeiraSemTipo({linha("A", 1)}), -1);
}

// A refusal of the engine on the last row undoes the rows before it, and
// the message shows with the write lock free.
TEST_F(GravarOcorrenciasTest, AFailingRowUndoesTheWholeBatchAndIsToldAfterTheRollback)
{
    // The trigger makes the engine abort only the insert of OC05, the last row of the batch.
    pasta.exec("CREATE TRIGGER recusa BEFORE INSERT ON AnimaisOcorrencias WHEN NEW.Auricular = 'OC05'"
               " BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    mensagens.expect("Ocorreu o Erro: ").withTitle("Gravar Ocorrências");
    const QDate d(2026, 5, 2);
    EXPECT_FALSE(GravacaoOcorrencias::GravarOcorrencias(7, "ORI", {oc("OC01", 1, d), oc("OC03", 1, d), oc("OC05", 1, d)}));
    // Empty because OC01 and OC03, written before the refusal, were undone with it.
    EXPECT_TRUE(ocorrencias().isEmpty());
    ASSERT_EQ(mensagens.shown().size(), 1);
    // The text ends with the cancellation line and carries the engine's own reason.
    EXPECT_TRUE(mensagens.shown()[0].text.endsWith("\r\n\r\nGravação Cancelada !..."));
    EXPECT_TRUE(mensagens.shown()[0].text.contains("recusado"));
}

TEST_F(GravarOcorrenciasTest, ADocumentLongerThanItsFieldStopsTheWholeBatch)
{
    mensagens.expect("Ocorreu o Erro: ").withTitle("Gravar Ocorrências");
    const QDate d(2026, 5, 2);
    // The second row's document number is 11 characters long, and the first row is not kept
    // either.
    EXPECT_FALSE(GravacaoOcorrencias::GravarOcorrencias(7, "ORI", {oc("OC01", 1, d), oc("OC03", 1, d, "12345678901")}));
    EXPECT_TRUE(ocorrencias().isEmpty());
}

// Another workstation stores one of the batch's keys first: the batch
// takes that row over instead of failing on it.
TEST_F(GravarOcorrenciasTest, AKeyAnotherWorkstationStoredMeanwhileEndsAsOneRow)
{
    // A separate connection to the same database file stores OC03 before the batch runs. The batch
    // then overwrites it with G9 and shows no message.
    db::Connection outro;
    outro.open(Arranque::DBase().path());
    outro.execute("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao)"
                  " VALUES ('OC03', '2026-05-02', 1, 7, 'ORI')");
    outro.close();
    const QDate d(2026, 5, 2);
    EXPECT_TRUE(GravacaoOcorrencias::GravarOcorrencias(7, "ORI", {oc("OC01", 1, d), oc("OC03", 1, d, "G9")}));
    EXPECT_EQ(ocorrencias(), (QStringList{"OC01|2026-05-02|1|7|ORI||<null>|", "OC03|2026-05-02|1|7|ORI|G9|<null>|"}));
    EXPECT_EQ(mensagens.shown().size(), 0);
}

// --- the single occurrence ------------------------------------------------------

class GravarOcorrenciaTest : public OcorrenciasFixture {
protected:
    // Tag, document and default observation are padded with spaces to show which fields get
    // trimmed.
    GravacaoOcorrencias::Registo registo(const QString& obs = "  nota  ")
    {
        return {" OC01 ", QDate(2026, 5, 2), 1, 7, "ORI", " G1 ", QDate(), obs};
    }
};

TEST_F(GravarOcorrenciaTest, ANewOneIsStoredTrimmedWithANullDocumentDate)
{
    // Tag, document and observation are stored trimmed, and the invalid document date is stored as
    // NULL.
    EXPECT_EQ(GravacaoOcorrencias::Inserir(registo()), GravacaoOcorrencias::Resultado::Gravado);
    EXPECT_EQ(ocorrencias(), QStringList{"OC01|2026-05-02|1|7|ORI|G1|<null>|nota"});
}

TEST_F(GravarOcorrenciaTest, TheSameKeyAgainIsRefusedAsExisting)
{
    ASSERT_EQ(GravacaoOcorrencias::Inserir(registo()), GravacaoOcorrencias::Resultado::Gravado);
    mensagens.expect("Esta ocorrência já existe nesta data para este Animal!...").withTitle("Registo Já Existe");
    // The same key with another observation is refused, and the stored row keeps "nota".
    EXPECT_EQ(GravacaoOcorrencias::Inserir(registo("outra")), GravacaoOcorrencias::Resultado::JaExiste);
    EXPECT_EQ(ocorrencias(), QStringList{"OC01|2026-05-02|1|7|ORI|G1|<null>|nota"});
}

TEST_F(GravarOcorrenciaTest, ACorrectionKeepsTheObservationAsTypedAndTellsARowGone)
{
    ASSERT_EQ(GravacaoOcorrencias::Inserir(registo()), GravacaoOcorrencias::Resultado::Gravado);
    GravacaoOcorrencias::Registo r = registo("  dita  ");
    r.auricular = "OC01";
    r.dtDocumento = QDate(2026, 5, 3);
    // The correction stores the observation with its spaces and sets the document date, unlike
    // Inserir, which trimmed it.
    EXPECT_EQ(GravacaoOcorrencias::Corrigir(r), GravacaoOcorrencias::Resultado::Gravado);
    EXPECT_EQ(ocorrencias(), QStringList{"OC01|2026-05-02|1|7|ORI|G1|2026-05-03|  dita  "});
    pasta.exec("DELETE FROM AnimaisOcorrencias");
    // With the row deleted, the correction reports NaoExiste and inserts nothing.
    EXPECT_EQ(GravacaoOcorrencias::Corrigir(r), GravacaoOcorrencias::Resultado::NaoExiste);
    EXPECT_TRUE(ocorrencias().isEmpty());
}

}  // namespace
