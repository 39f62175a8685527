// Every benchmark starts here: the offscreen platform, one application for
// the windows and the fonts, and a fixed A4 printer so that nothing reaches
// a real one.
#include "platform/print/Devices.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPageSize>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prn::FixedDeviceCatalogue impressoras(
        {{QStringLiteral("A4"), {}, {}, QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5), 600}}, QStringLiteral("A4"));
    prn::setDeviceCatalogue(&impressoras);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
