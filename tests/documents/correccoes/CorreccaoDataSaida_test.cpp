/*
 * Tests Correccoes::AlterarDataSaida, which moves a Mod.253 guide's exit date onto the book lines
 * that carry it. Each test builds a guide and its book lines through CorreccoesFixture, calls the
 * function, then compares the book dates, the LivrosAlt log rows and, for refusals, a dump of the
 * whole database taken before the call. The cases are each kind of guide and the sides it writes
 * on, the log turned off, an empty old date, refusals under the lock, a failing log row, and a
 * guide printed by another workstation during the wait.
 */
#include "documents/correccoes/CorreccaoDataSaida.h"

#include "core/DateText.h"
#include "platform/db/Connection.h"
#include "tests/documents/correccoes/CorreccoesFixture.h"
#include "tests/support/OutroPosto.h"

namespace {

const QString kGuiaData = QStringLiteral("S000004");
const QDate kNovaData(2026, 3, 20);

class CorreccaoDataSaida : public CorreccoesFixture {
protected:
    // The two log rows of one line, document date first.
    QStringList duasLinhas(const QString& lado, int linha, bool saida)
    {
        // Tail shared by both log rows: the new date as short text, the user, and an observation
        // naming the guide.
        const QString fim = "|" + DateText::shortDate(kNovaData) + "|" + Arranque::NomeUtilizador +
                            "|Correcção da Data de Saída da Guia " + kGuiaData;
        const QString base = QString("%1|%2|").arg(lado).arg(linha);
        // The first row logs the document date (kDia). The second logs the side's movement date,
        // which the fixture's linha writes as the day before.
        return {base + (saida ? "SaiDocumentoData|" : "EntDocumentoData|") + DateText::shortDate(kDia) + fim,
                base + (saida ? "SaiDataSaida|" : "EntDataEntrada|") + DateText::shortDate(kDia.addDays(-1)) + fim};
    }
    QStringList datas(const QString& exploracao)
    {
        // One row per line: the four date columns and DtControlo. A side left alone keeps the
        // fixture's values and its 2026-01-01 control date.
        return pasta.linhas("SELECT Linha, SaiDocumentoData, SaiDataSaida, EntDocumentoData, EntDataEntrada, DtControlo"
                            " FROM Livros WHERE Exploracao = ? ORDER BY Linha",
                            {exploracao});
    }
};

}  // namespace

// Each kind of guide moves the dates of the sides it wrote on, origin
// first, two log rows per line; its lines, entry date and animals stay.
TEST_F(CorreccaoDataSaida, EachKindOfGuideMovesItsOwnSidesDates)
{
    const QString nova = kNovaData.toString(Qt::ISODate);
    const QString velha = kDia.toString(Qt::ISODate);
    const QString vespera = kDia.addDays(-1).toString(Qt::ISODate);
    // Each kind's origem and destino flags say which holding's lines must move. The others must
    // stay exactly as written.
    for (const TipoGuia& c : kTiposGuia) {
        limparGuias();
        guia253(kGuiaData, c.sentido, c.saiPara);
        livros253(kGuiaData);
        // A line of a third holding carrying the same guide must come out unchanged (checked
        // below).
        linha(3, "OUTRA", 1, animal(1), true, kGuiaData, 253);
        pasta.exec("UPDATE Livros SET LinhaEliminada = 1 WHERE Linha IN (2, 12)");
        const QString animais = pasta.linhas("SELECT * FROM Animais").join(';');
        const QString linhasGuia = pasta.linhas("SELECT * FROM Guias253L").join(';');

        // The number is passed in lower case. Only the log's observation shows it that way, hence
        // the replace below.
        ASSERT_TRUE(Correccoes::AlterarDataSaida(kGuiaData.toLower(), kNovaData, true)) << c.sentido << c.saiPara;

        QStringList esperado;
        if (c.origem)
            esperado << duasLinhas("1|ORIG", 1, true) << duasLinhas("1|ORIG", 2, true);
        if (c.destino)
            esperado << duasLinhas("2|DEST", 11, false) << duasLinhas("2|DEST", 12, false);
        for (QString& l : esperado)
            l.replace("Guia " + kGuiaData, "Guia " + kGuiaData.toLower());
        EXPECT_EQ(registo(), esperado) << c.sentido << c.saiPara;
        // On a side that moved, both the document date and the movement date become the new date,
        // and DtControlo becomes today.
        const QString saiu = c.origem ? nova + "|" + nova + "|<null>|<null>|" + hoje()
                                      : velha + "|" + vespera + "|<null>|<null>|2026-01-01";
        EXPECT_EQ(datas("ORIG"), (QStringList{"1|" + saiu, "2|" + saiu})) << c.sentido << c.saiPara;
        const QString entrou = c.destino ? "<null>|<null>|" + nova + "|" + nova + "|" + hoje()
                                         : "<null>|<null>|" + velha + "|" + vespera + "|2026-01-01";
        EXPECT_EQ(datas("DEST"), (QStringList{"11|" + entrou, "12|" + entrou})) << c.sentido << c.saiPara;
        EXPECT_EQ(datas("OUTRA"), QStringList{"1|" + velha + "|" + vespera + "|<null>|<null>|2026-01-01"});
        // Only the guide's exit date changes; its entry date stays the day after kDia.
        EXPECT_EQ(pasta.linhas("SELECT DtSaida, DtEntrada FROM Guias253"),
                  QStringList{nova + "|" + kDia.addDays(1).toString(Qt::ISODate)});
        EXPECT_EQ(pasta.linhas("SELECT * FROM Animais").join(';'), animais);
        EXPECT_EQ(pasta.linhas("SELECT * FROM Guias253L").join(';'), linhasGuia);
    }
}

TEST_F(CorreccaoDataSaida, WithoutTheLogTheDatesMoveAndNothingIsLogged)
{
    guia253(kGuiaData, 1, 2);
    livros253(kGuiaData);
    pasta.exec("UPDATE Livros SET SaiDataSaida = NULL WHERE Linha = 1");
    ASSERT_TRUE(Correccoes::AlterarDataSaida(kGuiaData, kNovaData, false));
    EXPECT_EQ(registo(), QStringList{});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Livros WHERE DtControlo = ?", {hoje()}), 4);
}

// An empty date is logged as an empty old value.
TEST_F(CorreccaoDataSaida, AnEmptyDateIsLoggedEmpty)
{
    // Kind 1/0 with one animal writes only on the origin, so two log rows are expected.
    guia253(kGuiaData, 1, 0, 1);
    livros253(kGuiaData, 1);
    pasta.exec("UPDATE Livros SET SaiDataSaida = NULL");
    ASSERT_TRUE(Correccoes::AlterarDataSaida(kGuiaData, kNovaData, true));
    EXPECT_EQ(pasta.linhas("SELECT Campo, ValorAnt FROM LivrosAlt ORDER BY ID"),
              (QStringList{"SaiDocumentoData|" + DateText::shortDate(kDia), "SaiDataSaida|"}));
}

// The refusals under the lock, each leaving every table as it was: a
// movement in the history (at the third of five lines, and every line
// there), a guide printed since, a guide gone, a log row that fails.
TEST_F(CorreccaoDataSaida, RefusalsAndFailuresChangeNothing)
{
    const QString titulo = QStringLiteral("Alterar Data de Saída");
    // Kind 0/0 writes on the destination. Five lines are added, plus a history row for the third
    // animal.
    guia253(kGuiaData, 0, 0, 5);
    for (int i = 1; i <= 5; ++i)
        linha(2, "DEST", i, animal(i), false, kGuiaData, 253);
    linha(2, "DEST", 50, animal(3), false, kGuiaData, 253, 0, "LivrosHST");
    QString antes = despejo();
    const QString historico = QStringLiteral("Esta Guia tem movimentos em histórico, pelo que\r\nnão pode ser alterada!...");
    mensagens.expect(historico).exactly().withTitle(titulo).withStyle(msg::OKOnly | msg::Information);
    EXPECT_FALSE(Correccoes::AlterarDataSaida(kGuiaData, kNovaData, true));
    EXPECT_EQ(despejo(), antes);

    // With every line in the history and none current, the same refusal comes.
    passarAHistorico();
    antes = despejo();
    mensagens.expect(historico).exactly().withTitle(titulo);
    EXPECT_FALSE(Correccoes::AlterarDataSaida(kGuiaData, kNovaData, true));
    EXPECT_EQ(despejo(), antes);

    pasta.exec("DELETE FROM LivrosHST");
    pasta.exec("UPDATE Guias253 SET Impressa = 1");
    antes = despejo();
    mensagens.expect("A Guia seleccionada já foi impressa!\r\nUma guia impressa não pode ser alterada...")
        .exactly()
        .withTitle(titulo)
        .withStyle(msg::OKOnly | msg::Exclamation);
    EXPECT_FALSE(Correccoes::AlterarDataSaida(kGuiaData, kNovaData, true));
    EXPECT_EQ(despejo(), antes);

    // An unknown number is refused with error 3021.
    mensagens.expect("Ocorreu o Erro: 3021\r\nNão existe registo actual.\r\n\r\nNão foi possível alterar a data de saída!...")
        .exactly()
        .withTitle(titulo)
        .withStyle(msg::OKOnly | msg::Exclamation);
    EXPECT_FALSE(Correccoes::AlterarDataSaida("S000009", kNovaData, true));

    pasta.exec("UPDATE Guias253 SET Impressa = 0");
    // The lines are added again because passarAHistorico and the delete removed them. The trigger
    // fails only on the last log row, so everything written before it must be undone for the dump
    // to match.
    for (int i = 1; i <= 5; ++i)
        linha(2, "DEST", i, animal(i), false, kGuiaData, 253);
    pasta.exec("CREATE TRIGGER falha BEFORE INSERT ON LivrosAlt WHEN NEW.Linha = 5 AND NEW.Campo = 'EntDataEntrada'"
               " BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    antes = despejo();
    mensagens.expect("recusado").withTitle("Gravar Alteração no Livro");
    {
        OutroPosto::SalvaAoMostrar outro;
        EXPECT_FALSE(Correccoes::AlterarDataSaida(kGuiaData, kNovaData, true));
        EXPECT_EQ(outro.vistas(), 1);
    }
    EXPECT_EQ(despejo(), antes);
}

// Another workstation prints the guide while this one waits for the lock.
TEST_F(CorreccaoDataSaida, AGuidePrintedWhileWaitingIsRefused)
{
    guia253(kGuiaData, 1, 0);
    livros253(kGuiaData);
    bool alterada = true;
    // The first callback prints the guide on another connection while the second waits for the
    // lock. The check after the lock must then see the guide as printed.
    OutroPosto::EscreverEntretanto([](db::Connection& outro) { outro.execute("UPDATE Guias253 SET Impressa = 1"); },
                                   [&] {
                                       mensagens.expect("A Guia seleccionada já foi impressa!")
                                           .withTitle("Alterar Data de Saída");
                                       alterada = Correccoes::AlterarDataSaida(kGuiaData, kNovaData, true);
                                   });
    EXPECT_FALSE(alterada);
    // No book line may carry the new date after the refusal.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Livros WHERE SaiDataSaida = ?", {kNovaData}), 0);
}
