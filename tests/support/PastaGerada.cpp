/*
 * Gives each test its own copy of a generated herd. The generated folder, with a resumo.ini
 * holding the generator's summary, is made once per build through madeOnce. Each fixture then
 * copies the data files into its own location and opens the workspace there. A map kept for the
 * whole process stores each folder's path and summary, so later fixtures in the same process skip
 * both madeOnce and reading the ini. The fixture also fixes the clock and sets the user state, and
 * undoes both in its destructor.
 */
#include "tests/support/PastaGerada.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "data/lookups/Relogio.h"
#include "data/schema/DataFolderSetup.h"
#include "platform/db/Statement.h"
#include "tests/support/MadeOnce.h"
#include "tests/support/TestDataFolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

struct Feita {
    QString local;
    gerador::Resumo resumo;
};

// The summary kept beside the files, for the processes that find them made.
void guardar(const QString& local, const gerador::Resumo& r)
{
    QSettings ficheiro(local + "/resumo.ini", QSettings::IniFormat);
    ficheiro.setValue("animais", r.animais);
    ficheiro.setValue("presentes", r.presentes);
    ficheiro.setValue("maiorProprietario", r.maiorProprietario);
    ficheiro.setValue("maiorExploracao", r.maiorExploracao);
    ficheiro.setValue("linhasDaMaior", r.linhasDaMaior);
    ficheiro.setValue("presentesNaMaior", r.presentesNaMaior);
}

gerador::Resumo lido(const QString& local)
{
    const QSettings ficheiro(local + "/resumo.ini", QSettings::IniFormat);
    gerador::Resumo r;
    r.animais = ficheiro.value("animais").toInt();
    r.presentes = ficheiro.value("presentes").toInt();
    r.maiorProprietario = ficheiro.value("maiorProprietario").toInt();
    r.maiorExploracao = ficheiro.value("maiorExploracao").toString();
    r.linhasDaMaior = ficheiro.value("linhasDaMaior").toInt();
    r.presentesNaMaior = ficheiro.value("presentesNaMaior").toInt();
    return r;
}

// A generated herd costs more than most tests: made once per build of the
// test program (the same request gives the same files).
const Feita& feita(const gerador::Pedido& pedido)
{
    // The name carries the preset and the seed. The ampliado flag and diasDiarios are added only
    // when ampliado is false or diasDiarios is positive. Preset 2, seed 7, ampliado false and 2
    // days give "herd-2-7-0-2".
    QString nome = QStringLiteral("herd-%1-%2").arg(static_cast<int>(pedido.predefinicao)).arg(pedido.semente);
    if (!pedido.ampliado || pedido.diasDiarios > 0)
        nome += QStringLiteral("-%1-%2").arg(pedido.ampliado ? 1 : 0).arg(pedido.diasDiarios);
    // Lives for the whole process; operator[] creates an empty entry, which is filled on first
    // use.
    static std::map<QString, std::unique_ptr<Feita>> feitas;
    auto& f = feitas[nome];
    if (!f) {
        f = std::make_unique<Feita>();
        // madeOnce runs the generator only when the folder is not there yet. The summary is
        // written into it so that processes finding it already made can read the summary back.
        f->local = madeOnce(nome, [&](const QString& local) { guardar(local, gerador::gerar(local, pedido)); });
        f->resumo = lido(f->local);
    }
    return *f;
}

gerador::Pedido pedidoDe(gerador::Predefinicao predefinicao, quint64 semente)
{
    gerador::Pedido pedido;
    pedido.predefinicao = predefinicao;
    pedido.semente = semente;
    return pedido;
}

}  // namespace

PastaGerada::PastaGerada(gerador::Predefinicao predefinicao, quint64 semente)
    : PastaGerada(pedidoDe(predefinicao, semente))
{
}

PastaGerada::PastaGerada(const gerador::Pedido& pedido)
{
    const Feita& origem = feita(pedido);
    resumo_ = origem.resumo;
    const QDir de(datafolder::dataFolder(origem.local));
    const QDir para(datafolder::dataFolder(local()));
    EXPECT_TRUE(QDir().mkpath(para.path()));
    // Only files at the top level of the data folder are copied. Each failed copy is a non-fatal
    // failure that names the file.
    for (const QString& f : de.entryList(QDir::Files))
        EXPECT_TRUE(QFile::copy(de.filePath(f), para.filePath(f))) << f.toStdString();
    Arranque::DriveTrabalhoActual = local();
    Arranque::NomeUtilizador = QStringLiteral("Administrador");
    Arranque::PerfilUtilizador = 1;
    // The clock is fixed to the reference date of a default Pedido, not of the request given.
    Relogio::Fixar(gerador::Pedido().referencia);
    TestDataFolder::openWorkspace(local());
}

PastaGerada::~PastaGerada()
{
    Arranque::Dados().close();
    Arranque::NomeUtilizador.clear();
    Arranque::PerfilUtilizador = 0;
    Arranque::DriveTrabalhoActual.clear();
    Relogio::Fixar(QDate());
}

QString PastaGerada::ficheiro(const QString& nome) const
{
    return datafolder::dataFolder(local()) + u'/' + nome;
}

db::Connection& PastaGerada::ligacao()
{
    return Arranque::Dados().connection();
}

void PastaGerada::exec(const QString& sql, const QVariantList& valores)
{
    Arranque::Dados().connection().execute(sql, valores);
}

QVariant PastaGerada::valor(const QString& sql, const QVariantList& valores)
{
    return Arranque::Dados().connection().scalar(sql, valores);
}

QStringList PastaGerada::linhas(const QString& sql, const QVariantList& valores)
{
    QStringList r;
    db::Statement st(Arranque::Dados().connection(), sql);
    st.bindAll(valores);
    while (st.step()) {
        QStringList v;
        for (int i = 0; i < st.columnCount(); ++i)
            v << (st.isNull(i) ? QStringLiteral("<null>") : st.value(i).toString());
        r << v.join(u'|');
    }
    return r;
}

void PastaGerada::controloProducao(bool ligado)
{
    GravarIni(QStringLiteral("Configuracao"), QStringLiteral("ControloProducao"), ligado ? "1" : "0");
}

gerador::Pedido pedidoDeComparacao(gerador::Predefinicao predefinicao)
{
    // Every preset gets seed 1. Escritorio is also cut to ampliado false and two daily days, so
    // its folder name ends in "-1-0-2".
    gerador::Pedido pedido = pedidoDe(predefinicao, 1);
    if (predefinicao == gerador::Predefinicao::Escritorio) {
        pedido.ampliado = false;
        pedido.diasDiarios = 2;
    }
    return pedido;
}
