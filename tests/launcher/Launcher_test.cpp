// ctest starts every test through the launcher, which has the program's fork
// server run it in a child: the test must see what a process of its own
// would see, and ctest must see the test end as it ended.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <cstdlib>

namespace {

// The probes run only when a test below starts them; HXR_SONDA names the
// file they write to.
bool sondaPedida()
{
    return qEnvironmentVariableIsSet("HXR_SONDA");
}

void escrever(const QString& texto)
{
    QFile f(qEnvironmentVariable("HXR_SONDA"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toUtf8());
}

int vezes = 0;  // program-wide: a fresh process starts it at zero

TEST(Sonda, EscreveOQueVe)
{
    if (!sondaPedida())
        GTEST_SKIP();
    ++vezes;
    escrever(QStringList{QDir::currentPath(), qEnvironmentVariable("HXR_SONDA_VALOR"),
                         QString::number(QCoreApplication::applicationPid()),
                         QString::number(vezes),
                         QString::fromStdString(GTEST_FLAG_GET(filter))}
                 .join('\n'));
}

TEST(Sonda, Falha)
{
    if (!sondaPedida())
        GTEST_SKIP();
    ADD_FAILURE() << "como pedido";
}

TEST(Sonda, Aborta)
{
    if (!sondaPedida())
        GTEST_SKIP();
    std::abort();
}

TEST(Sonda, Espera)
{
    if (!sondaPedida())
        GTEST_SKIP();
    escrever(QString::number(QCoreApplication::applicationPid()));
    QThread::sleep(60);
}

QString lancador()
{
    return QCoreApplication::applicationDirPath() + "/launcher/hxr-test-launcher";
}

// Starts a probe through the launcher, in `pasta`, writing to `saida`.
std::unique_ptr<QProcess> lancarSonda(const QString& sonda, const QString& pasta,
                                      const QString& saida, bool direto = false)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HXR_SONDA", saida);
    env.insert("HXR_SONDA_VALOR", "valor só desta sonda");
    if (direto)
        env.insert("HXR_TESTS_DIRECT", "1");
    else
        env.remove("HXR_TESTS_DIRECT");
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(pasta);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(lancador(), {QCoreApplication::applicationFilePath(), "--gtest_filter=Sonda." + sonda});
    EXPECT_TRUE(p->waitForStarted());
    return p;
}

QStringList lerSaida(const QString& saida)
{
    QFile f(saida);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n');
}

TEST(Lancador, EachTestIsAFreshProcessWithTheLaunchersFolderEnvironmentAndArguments)
{
    QTemporaryDir pasta;
    const QString saida = pasta.filePath("saida.txt");
    for (bool direto : {false, false, true}) {
        SCOPED_TRACE(direto ? "direct" : "through the server");
        QFile::remove(saida);
        auto p = lancarSonda("EscreveOQueVe", pasta.path(), saida, direto);
        const qint64 pidLancador = p->processId();
        ASSERT_TRUE(p->waitForFinished(30000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
        const QStringList visto = lerSaida(saida);
        ASSERT_EQ(visto.size(), 5);
        EXPECT_EQ(visto[0], QDir(pasta.path()).canonicalPath());
        EXPECT_EQ(visto[1], "valor só desta sonda");
        // Through the server the test is a child of its own; run directly,
        // the launcher became the program.
        EXPECT_EQ(visto[2] == QString::number(pidLancador), direto);
        EXPECT_EQ(visto[3], "1");
        EXPECT_EQ(visto[4], "Sonda.EscreveOQueVe");
    }
}

TEST(Lancador, CtestSeesTheTestEndAsItEnded)
{
    QTemporaryDir pasta;
    const struct {
        const char* sonda;
        QProcess::ExitStatus fim;
        int codigo;
    } casos[] = {
        {"EscreveOQueVe", QProcess::NormalExit, 0},
        {"Falha", QProcess::NormalExit, 1},
        {"Aborta", QProcess::CrashExit, SIGABRT},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.sonda);
        auto p = lancarSonda(caso.sonda, pasta.path(), pasta.filePath("saida.txt"));
        ASSERT_TRUE(p->waitForFinished(30000));
        EXPECT_EQ(p->exitStatus(), caso.fim);
        EXPECT_EQ(p->exitCode(), caso.codigo);
    }
}

TEST(Lancador, AKilledLauncherTakesItsTestWithIt)
{
    QTemporaryDir pasta;
    const QString saida = pasta.filePath("pid.txt");
    auto p = lancarSonda("Espera", pasta.path(), saida);
    QStringList pid;
    for (int i = 0; i < 3000 && pid.value(0).isEmpty(); ++i) {
        QThread::msleep(10);
        pid = lerSaida(saida);
    }
    ASSERT_FALSE(pid.value(0).isEmpty());
    p->kill();  // as ctest ends a test that ran out of time
    ASSERT_TRUE(p->waitForFinished(5000));
    bool terminou = false;
    for (int i = 0; i < 500 && !terminou; ++i) {
        terminou = ::kill(pid[0].toInt(), 0) != 0 && errno == ESRCH;
        QThread::msleep(10);
    }
    EXPECT_TRUE(terminou);
}

}  // namespace
