// The print path's cost for one envelope of two four-line blocks: the layout
// alone on a recording page, and the whole page rendered into a PDF by the Qt
// page (handed to no printer). Built with -DZL_BENCHMARKS=ON, run by hand.

#include "envelope/RecordingPage.h"

#include "envelope/PrintEnvelope.h"
#include "platform/QtPrinterPage.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

const QString kSender = QStringLiteral(
    "Ditta Mario Rossi & Figli\r\nUfficio spedizioni\r\n"
    "Via Appia Nuova 1234\r\n00184 Roma RM");
const QString kRecipient = QStringLiteral(
    "Spett.le Ing. Anna Verdi\r\nStudio Tecnico Associato\r\n"
    "Corso Buenos Aires 77\r\n20124 Milano MI");

Coordinates factoryValues()
{
    return {90, 55, 295, 145};
}

void layoutOnARecordingPage(benchmark::State& state)
{
    AddressLines lines;
    for (auto _ : state) {
        RecordingPage page;
        PrintEnvelope(factoryValues, kSender, kRecipient, lines, page);
        benchmark::DoNotOptimize(page.printed().data());
    }
}
BENCHMARK(layoutOnARecordingPage);

void renderIntoAPdf(benchmark::State& state)
{
    AddressLines lines;
    for (auto _ : state) {
        platform::QtPrinterPage page(nullptr);
        PrintEnvelope(factoryValues, kSender, kRecipient, lines, page);
    }
}
BENCHMARK(renderIntoAPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application, though nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
