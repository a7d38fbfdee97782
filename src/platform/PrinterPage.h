#pragma once

#include <QString>

namespace platform {

// The default printer's page as the envelope print job drives it: exactly the
// operations the job uses. The job sets every setting before it relies on it.
// Any operation may throw RuntimeError (Kind::Print) when the printer or the
// print system fails.
class PrinterPage {
public:
    // The one value of each setting that the program uses.
    enum class Unit { Millimetre };
    enum class Orientation { Landscape };
    enum class Paper { A4 };

    virtual ~PrinterPage() = default;

    // Positions and widths from here on are in this unit, X to the right and Y
    // downward from the top-left corner of the sheet.
    virtual void setUnit(Unit unit) = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void setPaper(Paper paper) = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(float points) = 0;

    // The width the text takes when printed in the current font; draws nothing.
    virtual float textWidth(const QString& text) = 0;

    // The next printed text begins with its left end at X and the top of its
    // line at Y.
    virtual void setCurrentX(float x) = 0;
    virtual void setCurrentY(float y) = 0;

    // Draws the text at the current position and moves the position to the
    // start of the next line.
    virtual void printLine(const QString& text) = 0;

    // Closes the document and sends the page to the printer.
    virtual void endDocument() = 0;
};

}  // namespace platform
