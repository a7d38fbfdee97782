#pragma once

#include "core/EnvelopeLayout.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QString>

#include <memory>

class QPdfWriter;

namespace zl::printing {

// The printed sheet: placed lines drawn in Arial onto one landscape A4 page of
// a PDF document made in memory. The whole sheet is the page (its origin is
// the sheet's top-left corner), and a line's top stands at its Y. The
// resolution keeps whole and half point sizes exact, and texts are measured
// with the metrics they are drawn with.
class PdfPage {
public:
    PdfPage();
    ~PdfPage();

    PdfPage(const PdfPage&) = delete;
    PdfPage& operator=(const PdfPage&) = delete;

    // The width in millimetres of the text printed at that size; 0 for the
    // empty text. Serves the layout as its TextMeasure.
    float textWidth(const QString& text, float points) const;

    // The finished document with the lines drawn on its one page. Throws
    // RuntimeError (Kind::Print) when the document cannot be made.
    QByteArray render(const PlacedLines& lines) const;

private:
    QFont fontOf(float points) const;

    QFont m_font;
    // A device of the document's resolution that only measures.
    QBuffer m_measuringBuffer;
    std::unique_ptr<QPdfWriter> m_measuringDevice;
};

}  // namespace zl::printing
