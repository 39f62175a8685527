/*
 * Tests the Mod.253 and Mod.255 guide lookups, using quotes and lowercase in guide numbers, tags
 * and marks to check matching. Fixture helpers write book lines for owner 7 and Mod.253 guides
 * addressed to owner 7, holding H'1, so the two meet by default. A second, parameterized suite
 * compares SaidaPosteriorGuia253 on generated folders with a reference query, row by row.
 */
#include "data/lookups/Mod_Data_Guias.h"

#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "core/ProgramState.h"
#include "tests/support/PastaGerada.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

class Guias : public ::testing::Test {
protected:
    PastaGerada pasta;

    // A book line: current (Livros) or history (LivrosHST).
    void linha(const QString& tabela, qint32 numero, const QString& entrada, qint32 tipoEntrada,
               const QVariant& saida = QString(), qint32 tipoSaida = 0, int eliminada = 0,
               const QString& auricular = "PT'1", const QString& exploracao = "H'1")
    {
        // The table name comes in through arg because SQL cannot bind it; the owner is fixed at 7
        // to match guia253's destination.
        pasta.exec(QString("INSERT INTO %1 (Proprietario, Exploracao, Linha, Auricular, EntDocumento, EntDocumentoTipo, "
                           "SaiDocumento, SaiDocumentoTipo, LinhaEliminada) VALUES (7, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(tabela),
                   {exploracao, numero, auricular, entrada, tipoEntrada, saida, tipoSaida, eliminada});
    }
    void guia253(const QString& numero, int sentido, int saiPara)
    {
        pasta.exec("INSERT INTO Guias253 (Numero, Sentido, SaiPara, DestinoProp, DestinoExp) VALUES (?, ?, ?, 7, 'H''1')",
                   {numero, sentido, saiPara});
    }
};

TEST_F(Guias, PrintedAndModelBFlagsAreExactlyOne)
{
    // Impressa is 1, 0, NULL and 2 on the four guides; only the value 1 counts as printed, so 2
    // does not.
    for (const char* tabela : {"Guias253", "Guias255"})
        pasta.exec(QString("INSERT INTO %1 (Numero, Impressa) VALUES ('G''1', 1), ('G2', 0), ('G3', NULL), ('G4', 2)")
                       .arg(tabela));
    // TipoB copies Impressa, so the same guide is the only one expected to be Model B.
    pasta.exec("UPDATE Guias255 SET TipoB = Impressa");
    EXPECT_TRUE(GuiaImpressa253("G'1"));
    EXPECT_TRUE(GuiaImpressa255("g'1"));
    EXPECT_TRUE(Guia255TipoB("G'1"));
    for (const char* numero : {"G2", "G3", "G4", "G5"}) {
        EXPECT_FALSE(GuiaImpressa253(numero)) << numero;
        EXPECT_FALSE(GuiaImpressa255(numero)) << numero;
        EXPECT_FALSE(Guia255TipoB(numero)) << numero;
    }
}

TEST_F(Guias, ExitGuideDocumentNumbers)
{
    EXPECT_EQ(UltimaGuiaSaida(), 0);
    pasta.exec("INSERT INTO Guias253 (Numero, GuiaSaida) VALUES ('A', 12), ('B', NULL), ('C', 3)");
    EXPECT_EQ(UltimaGuiaSaida(), 12);
    // Outside a write transaction the next number is refused; inside one it is the highest stored
    // number plus one, so 12 gives 13 and the NULL row is ignored.
    EXPECT_THROW(ProximaGuiaSaida(), db::Error);
    db::Transaction t(Arranque::DBase().connection());
    EXPECT_EQ(ProximaGuiaSaida(), 13);
}

TEST_F(Guias, OnlyTheHistoryHoldsMovements)
{
    linha("LivrosHST", 1, "E1", 253, "S'1", 255);
    linha("Livros", 2, "E2", 253);
    EXPECT_TRUE(MovimentoEmHistorico("E1", 253, "PT'1"));
    EXPECT_TRUE(MovimentoEmHistorico("S'1", 255, "pt'1"));  // closed by it, none opened by it
    EXPECT_FALSE(MovimentoEmHistorico("S'1", 253, "PT'1"));
    EXPECT_FALSE(MovimentoEmHistorico("E1", 253, "PT2"));
    // E2 is only in the current book, so it is not a movement in the history.
    EXPECT_FALSE(MovimentoEmHistorico("E2", 253, "PT'1"));
}

TEST_F(Guias, LaterExitOfAnAnimalAMod253GuideBroughtIn)
{
    // Sentido/SaiPara pairs (0,0) and (1,2) are the kinds the reference at 399 accepts; (1,0) and
    // (1,1) are not. INT qualifies but its line has no exit.
    guia253("ENT", 0, 0);
    guia253("INT", 1, 2);
    guia253("MAT", 1, 0);
    guia253("CLI", 1, 1);
    linha("Livros", 1, "ENT", 253, "D'9", 255);
    linha("Livros", 2, "INT", 253);
    linha("Livros", 3, "MAT", 253, "X", 253);
    linha("Livros", 4, "CLI", 253, "X", 253);
    // The outputs start with junk so the test shows a false answer resets them to "" and 0.
    QString documento = "lixo";
    qint16 tipo = 9;
    EXPECT_TRUE(SaidaPosteriorGuia253("ENT", "PT'1", documento, tipo));
    EXPECT_EQ(documento, "D'9");
    EXPECT_EQ(tipo, 255);
    for (const char* numero : {"INT", "MAT", "CLI", "NONE"}) {
        EXPECT_FALSE(SaidaPosteriorGuia253(numero, "PT'1", documento, tipo)) << numero;
        EXPECT_EQ(documento, "");
        EXPECT_EQ(tipo, 0);
    }
    EXPECT_FALSE(SaidaPosteriorGuia253("ENT", "PT2", documento, tipo));
}

TEST_F(Guias, AnAnnulledCurrentLineHidesTheHistory)
{
    guia253("ENT", 0, 0);
    // An annulled current line outranks the history line with an exit, because the current book is
    // read first; deleting it exposes S1.
    linha("Livros", 5, "ENT", 253, "", 0, 1);
    linha("LivrosHST", 1, "ENT", 253, "S1", 253);
    QString documento;
    qint16 tipo = 0;
    EXPECT_FALSE(SaidaPosteriorGuia253("ENT", "PT'1", documento, tipo));
    pasta.exec("DELETE FROM Livros");
    EXPECT_TRUE(SaidaPosteriorGuia253("ENT", "PT'1", documento, tipo));
    EXPECT_EQ(documento, "S1");
}

TEST_F(Guias, LaterExitOfADeclarationsAnimal)
{
    // For Mod.255 the owner and holding come from the Guias255 row itself.
    pasta.exec("INSERT INTO Guias255 (Numero, Proprietario, Exploracao) VALUES ('N''1', 7, 'H''1')");
    linha("LivrosHST", 1, "N'1", 255, "G7", 253);
    QString documento;
    qint16 tipo = 0;
    EXPECT_TRUE(SaidaPosteriorGuia255("N'1", "PT'1", documento, tipo));
    EXPECT_EQ(documento, "G7");
    EXPECT_EQ(tipo, 253);
    EXPECT_FALSE(SaidaPosteriorGuia255("N2", "PT'1", documento, tipo));
    EXPECT_EQ(documento, "");
}

}  // namespace

namespace {

// The later exit found by the tag's index against the lookup led by the
// holding, on generated folders: the animals Mod.253 guides brought in,
// still in the book and in its history, with a later exit or not.
class SaidaGerada : public ::testing::TestWithParam<gerador::Predefinicao> {
protected:
    // The folder is generated from the comparison request for the chosen preset.
    PastaGerada pasta{pedidoDeComparacao(GetParam())};

    // The answer of the lookup as it was first written, as one text.
    QString referencia(const QString& numero, const QString& auricular)
    {
        // The guide's destination owner and holding decide which book lines are read; an unknown
        // guide means no exit.
        const QStringList guia =
            pasta.linhas("SELECT DestinoProp, DestinoExp, Sentido, SaiPara FROM Guias253 WHERE Numero = ?", {numero});
        if (guia.isEmpty())
            return "não|";
        const QStringList g = guia.front().split(u'|');
        // Only entry guides (Sentido 0) and Sentido 1 with SaiPara 2 can have a later exit.
        if (!(g[2] == "0" || (g[2] == "1" && g[3] == "2")))
            return "não|";
        const QString parte = "SELECT LinhaEliminada, SaiDocumento, SaiDocumentoTipo, %1 AS Historico, Linha FROM %2"
                              " WHERE Proprietario = ?1 AND Exploracao = ?2 AND Auricular = ?3 AND EntDocumento = ?4"
                              " AND EntDocumentoTipo = 253";
        // Current book lines sort before history (Historico 0 before 1), then by line number, and
        // only the first is used.
        const QStringList linhas = pasta.linhas(parte.arg("0", "Livros") + " UNION ALL " + parte.arg("1", "LivrosHST")
                                                    + " ORDER BY Historico, Linha LIMIT 1",
                                                {g[0].toInt(), g[1], auricular, numero});
        if (linhas.isEmpty())
            return "não|";
        const QStringList l = linhas.front().split(u'|');
        // An annulled first line, or one with an empty or NULL exit document, gives no exit even
        // if a later line has one.
        if (l[0] == "1" || l[1].isEmpty() || l[1] == "<null>")
            return "não|";
        return "sim|" + l[1] + "|" + l[2];
    }
};

TEST_P(SaidaGerada, IsTheLineTheHoldingsBookGives)
{
    const QStringList linhas = pasta.linhas(
        "SELECT EntDocumento, Auricular FROM (SELECT EntDocumento, Auricular FROM Livros WHERE EntDocumentoTipo = 253"
        " UNION ALL SELECT EntDocumento, Auricular FROM LivrosHST WHERE EntDocumentoTipo = 253) ORDER BY Auricular"
        " LIMIT 600");
    // More than 50 rows keeps the comparison meaningful; the 600 limit bounds run time.
    ASSERT_GT(linhas.size(), 50);
    QSet<QString> respostas;
    for (const QString& linha : linhas) {
        const QStringList l = linha.split(u'|');
        QString documento;
        qint16 tipo = 0;
        const QString obtido = SaidaPosteriorGuia253(l[0], l[1], documento, tipo)
                                   ? "sim|" + documento + "|" + QString::number(tipo)
                                   : "não|" + documento;
        EXPECT_EQ(obtido, referencia(l[0], l[1])) << linha.toStdString();
        respostas << obtido.left(3);
    }
    // Both "sim" and "não" must occur, so a lookup that always answers one way cannot pass.
    EXPECT_EQ(respostas.size(), 2);  // exits found and not
}

INSTANTIATE_TEST_SUITE_P(Pastas, SaidaGerada,
                         ::testing::Values(gerador::Predefinicao::Pequena, gerador::Predefinicao::Escritorio),
                         [](const auto& info) {
                             return info.param == gerador::Predefinicao::Pequena ? "Pequena" : "Escritorio";
                         });

}  // namespace
