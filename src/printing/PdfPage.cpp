#include "PdfPage.h"

#include "PrintError.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace zl::printing {

namespace {

constexpr qreal kMillimetresPerInch = 25.4;
// Sixteen dots a point: Qt sizes fonts in whole dots, so whole and half point
// sizes come out exact instead of a fraction of a percent off.
constexpr int kDotsPerInch = 72 * 16;

// A4 landscape with no margins: the page is the whole sheet.
void SetUpSheet(QPdfWriter& writer)
{
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Zelvo e Lettere"));
    writer.setTitle(QStringLiteral("Busta"));
}

qreal ToDevice(float millimetres)
{
    return qreal(millimetres) * kDotsPerInch / kMillimetresPerInch;
}

}  // namespace

PdfPage::PdfPage() : m_font(QStringLiteral("Arial"))
{
    // Unhinted outlines, so that widths are the face's own at every size and
    // the measured widths are those of the drawn text.
    m_font.setHintingPreference(QFont::PreferNoHinting);
    m_measuringBuffer.open(QIODevice::WriteOnly);
    m_measuringDevice = std::make_unique<QPdfWriter>(&m_measuringBuffer);
    SetUpSheet(*m_measuringDevice);
}

PdfPage::~PdfPage() = default;

QFont PdfPage::fontOf(float points) const
{
    QFont font = m_font;
    font.setPointSizeF(points);
    return font;
}

float PdfPage::textWidth(const QString& text, float points) const
{
    const QFontMetricsF metrics(fontOf(points), m_measuringDevice.get());
    return static_cast<float>(metrics.horizontalAdvance(text) * kMillimetresPerInch / kDotsPerInch);
}

QByteArray PdfPage::render(const PlacedLines& lines) const
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        SetUpSheet(writer);
        QPainter painter;
        if (!painter.begin(&writer)) {
            throw PrintError(QStringLiteral("Impossibile creare il documento di stampa."));
        }
        for (const PlacedLine& line : lines) {
            const QFont font = fontOf(line.points);
            painter.setFont(font);
            // The line's top is given; Qt draws on the baseline.
            const QFontMetricsF metrics(font, &writer);
            painter.drawText(QPointF(ToDevice(line.x), ToDevice(line.y) + metrics.ascent()),
                             line.text);
        }
        if (!painter.end()) {
            throw PrintError(QStringLiteral("Impossibile completare il documento di stampa."));
        }
    }
    // A document that does not end as a PDF ends was cut short.
    if (!document.data().trimmed().endsWith("%%EOF")) {
        throw PrintError(QStringLiteral("Il documento di stampa è rimasto incompleto."));
    }
    return document.data();
}

}  // namespace zl::printing
