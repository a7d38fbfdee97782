#include "QtPrinterPage.h"

#include "RuntimeError.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <utility>

namespace platform {

namespace {

constexpr qreal kMillimetresPerInch = 25.4;
// Sixteen dots a point: Qt sizes fonts in whole dots, so whole and half point
// sizes come out exact instead of a fraction of a percent off.
constexpr int kDotsPerInch = 72 * 16;

RuntimeError printError(const QString& message)
{
    return RuntimeError(RuntimeError::Kind::Print, message);
}

}  // namespace

QtPrinterPage::QtPrinterPage(Delivery delivery)
    : m_delivery(std::move(delivery)),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setResolution(kDotsPerInch);
    // The origin is the sheet's corner, not the corner of a printable area.
    m_printer->setFullPage(true);
    m_printer->setCreator(QStringLiteral("Zelvo e Lettere"));
    m_printer->setDocName(QStringLiteral("Busta"));
    // Unhinted outlines, so that widths are the face's own at every size and
    // the measured widths are those of the drawn text.
    m_font.setHintingPreference(QFont::PreferNoHinting);
}

QtPrinterPage::~QtPrinterPage()
{
    // A document that a failure left open is dropped with its folder, unsent.
    if (m_painter && m_painter->isActive()) {
        m_painter->end();
    }
}

void QtPrinterPage::setUnit(Unit /*unit*/)
{
    // Millimetres are the one unit: positions are converted when drawing.
}

void QtPrinterPage::setOrientation(Orientation /*orientation*/)
{
    if (!m_printer->setPageOrientation(QPageLayout::Landscape)) {
        throw printError(QStringLiteral("La stampante non accetta l'orientamento orizzontale."));
    }
}

void QtPrinterPage::setPaper(Paper /*paper*/)
{
    if (!m_printer->setPageSize(QPageSize(QPageSize::A4))) {
        throw printError(QStringLiteral("La stampante non accetta il formato di carta A4."));
    }
}

void QtPrinterPage::setFontName(const QString& name)
{
    m_font.setFamily(name);
}

void QtPrinterPage::setFontSize(float points)
{
    m_font.setPointSizeF(points);
}

float QtPrinterPage::textWidth(const QString& text)
{
    const QFontMetricsF metrics(m_font, m_printer.get());
    return toMillimetres(metrics.horizontalAdvance(text));
}

void QtPrinterPage::setCurrentX(float x)
{
    m_x = x;
}

void QtPrinterPage::setCurrentY(float y)
{
    m_y = y;
}

void QtPrinterPage::printLine(const QString& text)
{
    beginDocument();
    m_painter->setFont(m_font);
    const QFontMetricsF metrics(m_font, m_printer.get());
    // The current Y is the top of the line; Qt draws on the baseline.
    m_painter->drawText(QPointF(toDevice(m_x), toDevice(m_y) + metrics.ascent()), text);
    m_x = 0;
    m_y += toMillimetres(metrics.height());
}

void QtPrinterPage::endDocument()
{
    beginDocument();
    const bool finished = m_painter->end();
    m_painter.reset();
    const QString path = documentPath();
    if (!finished || QFileInfo(path).size() == 0) {
        throw printError(
            QStringLiteral("Il documento di stampa %1 non si è potuto completare.").arg(path));
    }
    if (m_delivery) {
        m_delivery(path);
    }
}

void QtPrinterPage::beginDocument()
{
    if (m_painter) {
        return;
    }
    if (!m_folder) {
        m_folder = std::make_unique<QTemporaryDir>();
        if (!m_folder->isValid()) {
            const QString reason = m_folder->errorString();
            m_folder.reset();
            throw printError(
                QStringLiteral(
                    "Impossibile creare la cartella temporanea del documento di stampa: %1")
                    .arg(reason));
        }
    }
    m_printer->setOutputFileName(documentPath());
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_printer.get())) {
        throw printError(
            QStringLiteral("Impossibile creare il documento di stampa %1.").arg(documentPath()));
    }
    m_painter = std::move(painter);
}

QString QtPrinterPage::documentPath() const
{
    return m_folder->filePath(QStringLiteral("busta.pdf"));
}

qreal QtPrinterPage::toDevice(float millimetres) const
{
    return qreal(millimetres) * m_printer->resolution() / kMillimetresPerInch;
}

float QtPrinterPage::toMillimetres(qreal devicePixels) const
{
    return static_cast<float>(devicePixels * kMillimetresPerInch / m_printer->resolution());
}

}  // namespace platform
