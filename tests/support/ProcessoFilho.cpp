/*
 * Lets a test program run one of its own tests in a child process and make several children start
 * together. lancar starts this same program filtered to one test, adding HXR_FILHO and the given
 * variables to the current environment. papel answers a variable only when HXR_FILHO is set, which
 * is how a child test tells that it was launched. esperarPartida and darPartida meet through empty
 * files whose existence alone counts. copiarPasta clones the three data files between work
 * locations.
 */
#include "tests/support/ProcessoFilho.h"

#include "data/schema/DataFolderSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>

#include <gtest/gtest.h>

namespace filho {

std::optional<QString> papel(const char* variavel)
{
    // Both variables must be set, so a normal run that happens to hold the asked variable still
    // answers nothing.
    if (!qEnvironmentVariableIsSet("HXR_FILHO") || !qEnvironmentVariableIsSet(variavel))
        return std::nullopt;
    return qEnvironmentVariable(variavel);
}

std::unique_ptr<QProcess> lancar(const QString& teste, std::initializer_list<std::pair<QString, QString>> variaveis)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HXR_FILHO", "1");
    for (const auto& [nome, valor] : variaveis)
        env.insert(nome, valor);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    // The disabled-tests flag lets a test named as disabled still run in the child, while plain
    // runs of the program skip it.
    p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + teste, "--gtest_also_run_disabled_tests"});
    EXPECT_TRUE(p->waitForStarted()) << teste.toStdString();
    return p;
}

void esperarPartida(const QString& marca, const QString& etapa)
{
    // Needs HXR_PARTIDA in the environment; the ready mark is partida + etapa + marca, and the
    // start file is partida + etapa.
    const QString partida = *papel("HXR_PARTIDA") + etapa;
    QFile(partida + marca).open(QIODevice::WriteOnly);
    while (!QFile::exists(partida))
        QThread::msleep(1);
}

bool darPartida(const QString& partida, const QStringList& marcas)
{
    const auto prontos = [&] {
        return std::all_of(marcas.begin(), marcas.end(), [&](const QString& m) { return QFile::exists(partida + m); });
    };
    QElapsedTimer espera;
    espera.start();
    while (!prontos()) {
        if (espera.elapsed() > 60000)
            return false;
        QThread::msleep(1);
    }
    // Created only after every mark was seen; on a timeout it never appears, so children waiting
    // for it keep polling.
    QFile(partida).open(QIODevice::WriteOnly);
    return true;
}

void copiarPasta(const QString& de, const QString& para)
{
    const QDir origem(datafolder::dataFolder(de));
    const QDir destino(datafolder::dataFolder(para));
    ASSERT_TRUE(QDir().mkpath(destino.path()));
    for (const QString& f : destino.entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(destino.filePath(f)));
    for (const QString& f : {QStringLiteral("HXR.db"), QStringLiteral("Users.db"), QStringLiteral("Globais.db")})
        ASSERT_TRUE(QFile::copy(origem.filePath(f), destino.filePath(f))) << f.toStdString();
}

}  // namespace filho
