// The print path's cost for one envelope of two four-line blocks: the layout
// alone, measuring on the PDF page, and the whole page rendered into a PDF
// (handed to no printer). Built with -DZL_BENCHMARKS=ON, run by hand.

#include "core/EnvelopeLayout.h"
#include "printing/PdfPage.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

const QString kSender = QStringLiteral(
    "Ditta Mario Rossi & Figli\r\nUfficio spedizioni\r\n"
    "Via Appia Nuova 1234\r\n00184 Roma RM");
const QString kRecipient = QStringLiteral(
    "Spett.le Ing. Anna Verdi\r\nStudio Tecnico Associato\r\n"
    "Corso Buenos Aires 77\r\n20124 Milano MI");

// The factory values of the first envelope format.
constexpr zl::Coordinates kCoordinates{90, 55, 295, 145};

zl::PlacedLines LayOut(const zl::printing::PdfPage& page, zl::AddressLines& lines)
{
    return zl::LayOutEnvelope(
        kCoordinates, kSender, kRecipient,
        [&page](const QString& text, float points) { return page.textWidth(text, points); }, lines);
}

void LayOutOnThePdfPage(benchmark::State& state)
{
    const zl::printing::PdfPage page;
    zl::AddressLines lines;
    for (auto _ : state) {
        const zl::PlacedLines placed = LayOut(page, lines);
        benchmark::DoNotOptimize(placed.data());
    }
}
BENCHMARK(LayOutOnThePdfPage);

void RenderIntoAPdf(benchmark::State& state)
{
    const zl::printing::PdfPage page;
    zl::AddressLines lines;
    const zl::PlacedLines placed = LayOut(page, lines);
    for (auto _ : state) {
        const QByteArray document = page.render(placed);
        benchmark::DoNotOptimize(document.constData());
    }
}
BENCHMARK(RenderIntoAPdf)->Unit(benchmark::kMillisecond);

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
