// The crash harness: a child process posting a 500-animal internal exit is
// killed at random moments, some of them at the commit. After each kill the
// files open, pass the integrity check and hold the whole save or none of
// it, everything else as it was. HXR_MORTES sets the number of kills (12
// by default) and HXR_SEMENTE the seed, which is printed.
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "data/posting/GravarDocumento.h"
#include "data/schema/DataFolderSetup.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "tests/support/Gerador.h"
#include "tests/support/ProcessoFilho.h"
#include "tests/support/TestDataFolder.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using namespace Mod_Data;

namespace {

// The exit guide's number, owner, holding names and animal count, shared by the prepared folder
// and the child. The apostrophes in the holding names exercise quoting.
const QString numero = QStringLiteral("S500000");
const qint32 proprietario = 9001;
const QString origem = QStringLiteral("ORI'GEM");
const QString destino = QStringLiteral("DES'TINO");
const int animais = 500;

// Path of the work file inside the data folder of a work location. Its "-journal" sibling is
// checked after each kill.
QString ficheiro(const QString& local)
{
    return datafolder::dataFolder(local) + "/HXR.db";
}

void abrir(const QString& local)
{
    Arranque::DriveTrabalhoActual = local;
    // The clock is fixed to the generator's reference so that every run writes the same dates and
    // the dumps of separate runs can compare equal.
    Relogio::Fixar(gerador::Pedido().referencia);
    TestDataFolder::openWorkspace(local);
}

DadosGuia253 guia(int sentido, const QStringList& auriculares)
{
    DadosGuia253 d;
    d.Numero = sentido == 0 ? QStringLiteral("E500000") : numero;
    d.DtGuia = d.DtSaida = d.EntDataEntrada = QDate(2026, 6, 1);
    d.Sentido = sentido;
    d.SaiPara = 2;
    d.OrigemProp = sentido == 0 ? 1 : proprietario;
    d.OrigemExp = sentido == 0 ? QStringLiteral("F1'A") : origem;
    d.DestinoProp = proprietario;
    d.DestinoExp = sentido == 0 ? origem : destino;
    d.Linhas.resize(std::max<qsizetype>(auriculares.size(), LinhasGuia253));
    for (int i = 0; i < auriculares.size(); ++i) {
        d.Linhas[i].Linha = i + 1;
        d.Linhas[i].Auricular = auriculares[i];
        d.Linhas[i].Parque = 1;
        d.Linhas[i].PesoVivo = 400 + i;
    }
    return d;
}

// The generated small office with 500 more animals on one holding, made
// once per run.
const QString& preparada()
{
    // Both statics live for the whole run, so the folder is generated and filled once and every
    // run starts from a copy of it.
    static QTemporaryDir dir;
    static const QString local = [] {
        gerador::gerar(dir.path(), {});
        abrir(dir.path());
        QStringList a;
        for (int i = 0; i < animais; ++i)
            a << QString("PT9%1").arg(i, 8, 10, QChar('0'));
        EXPECT_EQ(GravarGuia253(guia(0, a), true), ResultadoGravacao::Gravado);
        // The file is closed so it can be copied whole while no connection holds it.
        Arranque::Dados().close();
        return dir.path();
    }();
    return local;
}

QString despejo(const QString& local)
{
    db::Connection c;
    c.open(ficheiro(local));
    // Every dump first checks that the file passes SQLite's integrity check.
    EXPECT_EQ(c.scalar("PRAGMA integrity_check").toString(), "ok");
    return gerador::despejar(c);
}

// The child's work: the internal exit of every animal of the holding.
TEST(Queda, Filho)
{
    const auto local = filho::papel("HXR_LOCAL");
    if (!local)
        GTEST_SKIP() << "runs only as the harness's child";
    abrir(*local);
    QStringList a;
    {
        // Only lines with no exit type that are not deleted. Sorting by tag gives the guide the
        // same line order in every run.
        db::Statement st(Arranque::Dados().connection(),
                         "SELECT Auricular FROM Livros WHERE Proprietario = ? AND Exploracao = ?"
                         " AND SaiDocumentoTipo = 0 AND LinhaEliminada = 0 ORDER BY Auricular");
        st.bindAll({proprietario, origem});
        while (st.step())
            a << st.value(0).toString();
    }
    ASSERT_EQ(a.size(), animais);
    const bool marcar = filho::papel("HXR_MARCAR").has_value();
    // The callback runs before the commit. With HXR_MARCAR set it prints the mark and flushes, so
    // the parent sees it at once. Returning true lets the save go on.
    EXPECT_EQ(GravarGuia253(guia(1, a), true,
                            [&] {
                                if (marcar) {
                                    std::fputs("\nCOMMIT\n", stdout);
                                    std::fflush(stdout);
                                }
                                return true;
                            }),
              ResultadoGravacao::Gravado);
    Arranque::Dados().close();
}

// Waits for the child's mark that it is about to commit.
bool esperarCommit(QProcess& p)
{
    // Output may reach the parent in pieces, so reads pile up until the mark appears. The function
    // returns false once no read arrives within 30 seconds.
    QByteArray lido;
    while (p.waitForReadyRead(30000)) {
        lido += p.readAll();
        if (lido.contains("\nCOMMIT\n"))
            return true;
    }
    return false;
}

TEST(Queda, AGuideKilledAtAnyMomentIsWholeOrAbsent)
{
    if (filho::papel())
        GTEST_SKIP();
    const int mortes = qEnvironmentVariableIsSet("HXR_MORTES") ? qEnvironmentVariableIntValue("HXR_MORTES") : 12;
    const quint32 semente = qEnvironmentVariableIsSet("HXR_SEMENTE")
                                ? qEnvironmentVariable("HXR_SEMENTE").toUInt()
                                : static_cast<quint32>(QDateTime::currentMSecsSinceEpoch());
    std::printf("crash harness: seed %u, %d kills\n", semente, mortes);
    std::mt19937 aleatorio(semente);

    // One uninterrupted run, timed, gives the range of kill delays. Its dump is the whole state,
    // and it must differ from the state before.
    const QString& p = preparada();
    const QString antes = despejo(p);
    QTemporaryDir dir;
    const QString k = dir.path();
    filho::copiarPasta(p, k);
    QElapsedTimer relogio;
    relogio.start();
    auto inteiro = filho::lancar("Queda.Filho", {{"HXR_LOCAL", k}});
    ASSERT_TRUE(inteiro->waitForFinished(120000));
    ASSERT_EQ(inteiro->exitCode(), 0) << inteiro->readAll().toStdString();
    const int duracao = static_cast<int>(relogio.elapsed());
    const QString depois = despejo(k);
    ASSERT_NE(antes, depois);

    int inteiras = 0, ausentes = 0, aMeio = 0;
    for (int i = 0; i < mortes; ++i) {
        // Each kill starts from a fresh copy of the prepared folder.
        filho::copiarPasta(p, k);
        // Every fourth kill (i = 3, 7, 11 of 12) waits for the commit mark and then kills within 0
        // to 20 ms. The others kill 0 up to the full run's duration in milliseconds after launch.
        const bool noCommit = i % 4 == 3;
        auto c = noCommit ? filho::lancar("Queda.Filho", {{"HXR_LOCAL", k}, {"HXR_MARCAR", "1"}})
                          : filho::lancar("Queda.Filho", {{"HXR_LOCAL", k}});
        if (noCommit) {
            ASSERT_TRUE(esperarCommit(*c));
            QThread::usleep(std::uniform_int_distribution<int>(0, 20000)(aleatorio));
        } else {
            QThread::msleep(std::uniform_int_distribution<int>(0, duracao)(aleatorio));
        }
        c->kill();
        c->waitForFinished();
        // A journal left behind: the kill fell inside the save.
        if (QFileInfo(ficheiro(k) + "-journal").size() > 0)
            ++aMeio;
        const QString agora = despejo(k);
        const bool inteira = agora == depois;
        // The folder must equal either the whole run or the state before it. The seed is printed
        // so a failing order can be replayed.
        EXPECT_TRUE(inteira || agora == antes) << "kill " << i << ", seed " << semente;
        inteira ? ++inteiras : ++ausentes;
    }
    std::printf("crash harness: %d whole, %d absent, %d killed inside the save\n", inteiras, ausentes, aMeio);
}

}  // namespace
