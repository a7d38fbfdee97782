#pragma once

#include "PrinterPage.h"

#include <QFont>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QTemporaryDir;

namespace platform {

// The printer page drawn by Qt into a PDF document: the whole A4 sheet at high
// resolution, the origin at its top-left corner, a text's top at the current
// Y. Nothing leaves the page before endDocument, which finishes the document
// and only then hands the file on; a job that fails midway sends nothing.
class QtPrinterPage final : public PrinterPage {
public:
    // Receives the finished PDF; the file lasts until the page is destroyed or
    // begins another document.
    using Delivery = std::function<void(const QString& pdfPath)>;

    explicit QtPrinterPage(Delivery delivery);
    ~QtPrinterPage() override;

    QtPrinterPage(const QtPrinterPage&) = delete;
    QtPrinterPage& operator=(const QtPrinterPage&) = delete;

    void setUnit(Unit unit) override;
    void setOrientation(Orientation orientation) override;
    void setPaper(Paper paper) override;
    void setFontName(const QString& name) override;
    void setFontSize(float points) override;
    float textWidth(const QString& text) override;
    void setCurrentX(float x) override;
    void setCurrentY(float y) override;
    void printLine(const QString& text) override;
    void endDocument() override;

private:
    void beginDocument();
    QString documentPath() const;
    qreal toDevice(float millimetres) const;
    float toMillimetres(qreal devicePixels) const;

    Delivery m_delivery;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<QTemporaryDir> m_folder;
    QFont m_font;
    float m_x = 0;
    float m_y = 0;
};

}  // namespace platform
