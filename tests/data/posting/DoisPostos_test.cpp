// Two workstations posting at once into one data folder: new guides from
// one overlapping list of numbers into one holding, declarations and
// change-log rows. No number, book line or log ID is taken twice, nothing
// is lost, and neither waits in vain for the write lock.
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "data/posting/GravarDocumento.h"
#include "data/posting/Mod_Data_Eliminacoes.h"
#include "data/schema/DataFolderSetup.h"
#include "platform/db/Connection.h"
#include "tests/support/Gerador.h"
#include "tests/support/ProcessoFilho.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDataFolder.h"

#include <QFile>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace Mod_Data;

namespace {

// Each workstation tries every one of the 16 guide numbers and 8 declaration numbers, so each
// number is contested and only one of the two attempts can save it. The 15 change-log rows are not
// contested, and both workstations write all of them.
const int guias = 16;
const int declaracoes = 8;
const int registos = 15;
// The apostrophe puts a quote character into every statement that names the holding.
const QString exploracao = QStringLiteral("COM'UM");

// Any result other than saved or number taken, such as a cancelled save, becomes "falhou", which
// the parent test counts as a failure.
QString resultado(ResultadoGravacao r)
{
    switch (r) {
    case ResultadoGravacao::Gravado:
        return "gravado";
    case ResultadoGravacao::NumeroOcupado:
        return "ocupado";
    default:
        return "falhou";
    }
}

// Guide number n is zero-padded to six digits, so 7 gives E000007. The tags carry the workstation,
// so workstation 2's third animal of guide 7 is PT2-7-2 and the two workstations never share a
// tag.
DadosGuia253 entrada(int n, const QString& posto)
{
    DadosGuia253 d;
    d.Numero = QString("E%1").arg(n, 6, 10, QChar('0'));
    d.DtGuia = d.DtSaida = d.EntDataEntrada = QDate(2026, 6, 1);
    d.OrigemProp = 1;
    d.OrigemExp = "F1";
    d.DestinoProp = 1;
    d.DestinoExp = exploracao;
    for (int i = 0; i < 3; ++i) {
        d.Linhas[i].Linha = i + 1;
        d.Linhas[i].Auricular = QString("PT%1-%2-%3").arg(posto).arg(n).arg(i);
    }
    return d;
}

// Declaration n becomes N000007 for n 7, with two calves tagged like PC1-7-0 and PC1-7-1, so each
// saved declaration adds exactly two animals.
DadosGuia255 nascimentos(int n, const QString& posto)
{
    DadosGuia255 d;
    d.Numero = QString("N%1").arg(n, 6, 10, QChar('0'));
    d.DtEmissao = QDate(2026, 6, 2);
    d.Proprietario = 1;
    d.Exploracao = exploracao;
    for (int i = 0; i < 2; ++i) {
        d.Nascimentos[i].Linha = i + 1;
        d.Nascimentos[i].Auricular = QString("PC%1-%2-%3").arg(posto).arg(n).arg(i);
        d.Nascimentos[i].DtNascimento = QDate(2026, 5, 30);
    }
    return d;
}

TEST(DoisPostos, Filho)
{
    // The parent launches this test with the environment names read here; run directly, HXR_LOCAL
    // is unset and the test is skipped.
    const auto local = filho::papel("HXR_LOCAL");
    if (!local)
        GTEST_SKIP() << "runs only as a workstation of the test";
    const QString posto = *filho::papel("HXR_POSTO");
    ScriptedMessages mensagens;  // any message fails the workstation
    // Both workstations point at the same generated folder and use the same fixed day, which is
    // also the date given to the change-log rows.
    Arranque::DriveTrabalhoActual = *local;
    Relogio::Fixar(QDate(2026, 6, 30));
    TestDataFolder::openWorkspace(*local);
    QFile saida(*filho::papel("HXR_SAIDA"));
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Text));
    // Both start together; the second walks the list from its end, so
    // that they meet in the middle.
    filho::esperarPartida(posto);
    // A person takes a moment between two saves; without it the engine's
    // lock may go to the same workstation every time.
    const auto pensar = [] { QThread::msleep(30); };
    // Workstation 1 takes numbers 1 to total and the other takes them from the end: with 16
    // guides, step 1 is number 1 on one and 16 on the other, and step 8 is 8 and 9.
    const auto ordem = [&](int i, int total) { return posto == "1" ? i : total + 1 - i; };
    for (int i = 1; i <= guias; ++i) {
        const int n = ordem(i, guias);
        // One line per attempt, such as "253 7 ocupado", is written whatever the result, so the
        // parent can check the count.
        saida.write(QString("253 %1 %2\n").arg(n).arg(resultado(GravarGuia253(entrada(n, posto), true))).toUtf8());
        // Neither goes on before both have saved their first guide, however
        // the machine shares its time between them.
        if (i == 1)
            filho::esperarPartida(posto, "primeira");
        pensar();
    }
    for (int i = 1; i <= declaracoes; ++i) {
        const int n = ordem(i, declaracoes);
        saida.write(
            QString("255 %1 %2\n").arg(n).arg(resultado(GravarGuia255(nascimentos(n, posto), true))).toUtf8());
        pensar();
    }
    // The change-log rows use line numbers 1 to 15 on both workstations, and the save gives each
    // row its ID, so the parent expects 30 distinct IDs.
    for (int n = 1; n <= registos; ++n)
        saida.write(QString("log %1 %2\n")
                        .arg(n)
                        .arg(GravarAlteracaoLivro(1, exploracao, n, "Sexo", QDate(2026, 6, 30), "M", "F",
                                                  "Posto " + posto, "")
                                 ? "gravado"
                                 : "falhou")
                        .toUtf8());
    saida.close();
    Arranque::Dados().close();
}

TEST(DoisPostos, PostingAtOnceTakesEveryNumberOnceAndLosesNothing)
{
    // When launched as a workstation, this test steps aside and only the child test runs.
    if (filho::papel())
        GTEST_SKIP();
    QTemporaryDir dir;
    gerador::Pedido vazia;
    vazia.predefinicao = gerador::Predefinicao::Vazia;
    gerador::gerar(dir.path(), vazia);
    const QString saida1 = dir.filePath("posto1.txt"), saida2 = dir.filePath("posto2.txt");
    const QString partida = dir.filePath("partida");
    auto p1 = filho::lancar("DoisPostos.Filho", {{"HXR_LOCAL", dir.path()}, {"HXR_POSTO", "1"}, {"HXR_SAIDA", saida1},
                                                 {"HXR_PARTIDA", partida}});
    auto p2 = filho::lancar("DoisPostos.Filho", {{"HXR_LOCAL", dir.path()}, {"HXR_POSTO", "2"}, {"HXR_SAIDA", saida2},
                                                 {"HXR_PARTIDA", partida}});
    // Releases the two workstations through the shared start file once both are waiting, and again
    // once each has saved its first guide. A false return ends the test before the output files
    // are read.
    ASSERT_TRUE(filho::darPartida(partida, {"1", "2"})) << "a workstation did not start";
    ASSERT_TRUE(filho::darPartida(partida + "primeira", {"1", "2"})) << "a workstation did not save its first guide";
    for (auto* p : {p1.get(), p2.get()}) {
        // Waits three minutes per workstation. The exit code is 0 only if the child test passed,
        // and the child's output is shown otherwise.
        ASSERT_TRUE(p->waitForFinished(180000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    QFile f1(saida1), f2(saida2);
    ASSERT_TRUE(f1.open(QIODevice::ReadOnly) && f2.open(QIODevice::ReadOnly));
    const QStringList r1 = QString::fromUtf8(f1.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList r2 = QString::fromUtf8(f2.readAll()).split('\n', Qt::SkipEmptyParts);
    // 16 + 8 + 15 = 39 lines from each workstation, one per attempt.
    ASSERT_EQ(r1.size(), guias + declaracoes + registos);
    ASSERT_EQ(r2.size(), r1.size());
    int gravados253 = 0, gravados255 = 0, doPrimeiro = 0;
    // Each of the 48 document attempts is either "gravado" or "ocupado"; any "falhou" line,
    // whether document or log, fails the test.
    for (const QString& l : r1 + r2) {
        EXPECT_FALSE(l.endsWith("falhou")) << l.toStdString();
        if (l.endsWith("gravado") && !l.startsWith("log"))
            (l.startsWith("253") ? gravados253 : gravados255) += 1;
    }
    for (const QString& l : r1)
        doPrimeiro += l.endsWith("gravado") && !l.startsWith("log") ? 1 : 0;
    // Each number saved by exactly one workstation.
    std::printf("two workstations: %d documents saved by the first, %d by the second\n", doPrimeiro,
                guias + declaracoes - doPrimeiro);
    // Both bounds fail if one workstation took every number, which would mean the two never
    // overlapped.
    EXPECT_GT(doPrimeiro, 0);
    EXPECT_LT(doPrimeiro, guias + declaracoes);
    // With 32 guide attempts in all, exactly 16 saves means each number went to one workstation.
    EXPECT_EQ(gravados253, guias);
    EXPECT_EQ(gravados255, declaracoes);

    db::Connection c;
    c.open(datafolder::dataFolder(dir.path()) + "/HXR.db");
    const auto contar = [&](const QString& sql) { return c.scalar(sql).toInt(); };
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253"), guias);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253L"), 3 * guias);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias255"), declaracoes);
    // 3 lines per guide and 2 calves per declaration give 3·16 + 2·8 = 64 animals and book lines.
    const int linhas = 3 * guias + 2 * declaracoes;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animais"), linhas);
    // The expected text is "64|1|64": as many lines as the numbers from 1 to the highest.
    EXPECT_EQ(c.scalar("SELECT COUNT(*) || '|' || MIN(Linha) || '|' || MAX(Linha) FROM Livros").toString(),
              QString("%1|1|%1").arg(linhas));
    // A COUNT(DISTINCT ID) of 30 with IDs running from 1 to 30 means no ID was given twice and
    // none was skipped.
    EXPECT_EQ(c.scalar("SELECT COUNT(DISTINCT ID) || '|' || MIN(ID) || '|' || MAX(ID) FROM LivrosAlt").toString(),
              QString("%1|1|%1").arg(2 * registos));
    // The generator's own coherence check must report nothing on the folder after posting.
    EXPECT_EQ(gerador::verificar(c), QStringList());
}

}  // namespace
