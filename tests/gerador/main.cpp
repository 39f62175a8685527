// hxr-gerar: makes a filled data folder for benchmarks and trials by hand.
//
//   hxr-gerar <work location> [--semente N] [--predefinicao vazia|pequena|escritorio]
//             [--data AAAA-MM-DD] [--so-efectivo] [--dias N]
//
// --so-efectivo leaves out what the herd's management, genealogy and annex
// read, as the generator made folders before it filled them. --dias gives
// the days of daily rows of each present animal of a processed holding (the
// office preset makes 30).
//
// Prints what it made, the time it took and any broken invariant; exit
// status 1 when an invariant is broken.

#include "data/schema/DataFolderSetup.h"
#include "platform/db/Connection.h"
#include "tests/support/Gerador.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    gerador::Pedido pedido;
    QString local;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool temValor = i + 1 < args.size();
        if (a == "--semente" && temValor)
            pedido.semente = args[++i].toULongLong();
        else if (a == "--predefinicao" && temValor) {
            if (!gerador::lerPredefinicao(args[++i], pedido.predefinicao)) {
                err << "unknown preset" << Qt::endl;
                return 2;
            }
        } else if (a == "--data" && temValor)
            pedido.referencia = QDate::fromString(args[++i], Qt::ISODate);
        else if (a == "--so-efectivo")
            pedido.ampliado = false;
        else if (a == "--dias" && temValor)
            pedido.diasDiarios = args[++i].toInt();
        else if (local.isEmpty() && !a.startsWith("--"))
            local = a;
        else {
            local.clear();
            break;
        }
    }
    if (local.isEmpty() || !pedido.referencia.isValid()) {
        err << "usage: hxr-gerar <work location> [--semente N] [--predefinicao vazia|pequena|escritorio]"
               " [--data AAAA-MM-DD] [--so-efectivo] [--dias N]"
            << Qt::endl;
        return 2;
    }
    try {
        QElapsedTimer relogio;
        relogio.start();
        const gerador::Resumo r = gerador::gerar(local, pedido);
        out << "made in " << relogio.elapsed() / 1000.0 << " s: " << r.animais << " animals (" << r.presentes
            << " present); largest holding " << r.maiorProprietario << "/" << r.maiorExploracao << " with "
            << r.linhasDaMaior << " book lines and " << r.presentesNaMaior << " present" << Qt::endl;
        db::Connection c;
        c.open(datafolder::dataFolder(local) + "/HXR.db");
        const QStringList falhas = gerador::verificar(c);
        for (const QString& f : falhas)
            err << f << Qt::endl;
        return falhas.isEmpty() ? 0 : 1;
    } catch (const std::exception& e) {
        err << e.what() << Qt::endl;
        return 1;
    }
}
