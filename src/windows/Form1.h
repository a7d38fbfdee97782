#pragma once

#include "core/EnvelopeSettings.h"
#include "core/SplitLines.h"
#include "platform/ControlArray.h"

#include <QWidget>

#include <memory>

class QLabel;
class QCloseEvent;

namespace zl {

class Form2;

namespace platform {
class MultiLineTextBox;
class PictureBox;
}  // namespace platform

namespace printing {
class DefaultPrinter;
class PdfPage;
}  // namespace printing

// The main window, drawn as an envelope: the sender's address at the top left,
// the recipient's at the bottom right, and five picture buttons that close,
// minimise, print, show the credits and open the setup.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // Indexes of the picture buttons in Image2.
    enum PictureButton { Close = 0, Minimise = 1, Print = 2, Info = 3, Setup = 4 };

    // Creates the window with its controls and runs its Load handler, which
    // reads the settings (throws RuntimeError when that fails); the window
    // stays hidden until shown.
    explicit Form1(QWidget* parent = nullptr);
    // A print still on its way to the printer is waited for, within its
    // bound; its failure goes to standard error, there being no window left
    // to report it in.
    ~Form1() override;

    // The click handler of the picture buttons, by the clicked member's index.
    void Image2_Click(int index);

    // 0 sender, 1 recipient.
    const platform::ControlArray<platform::MultiLineTextBox>& Text1() const { return m_text1; }
    const platform::ControlArray<platform::PictureBox>& Image2() const { return m_image2; }

    // The envelope settings of this run: read from the settings file at
    // start-up, edited in the setup window, read by every print.
    const EnvelopeSettings& settings() const { return m_settings; }

    // The setup window, built the first time the setup button opens it and
    // kept, hidden or shown, to the end; null before that.
    Form2* setupWindow() const { return m_form2.get(); }

    // Whether a print is on its way to the printer; the print button does
    // nothing meanwhile.
    bool isPrinting() const;

Q_SIGNALS:
    // A click on the print button has been dealt with: the envelope is with
    // the print system, or the failure has been reported and the report
    // closed. Not emitted for a click ignored while printing.
    void printEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void createFigures();
    void createPictures();
    void createAddressBoxes();
    void createPictureButtons();
    // The print button: prints the envelope; a failing print is reported and
    // the program goes on with the addresses as typed.
    void PrintEnvelope();
    // The end of the print job: its failure reported.
    void printJobEnded(const QString& errorMessage);

    platform::ControlArray<platform::MultiLineTextBox> m_text1{QStringLiteral("Text1")};
    platform::ControlArray<platform::PictureBox> m_image2{QStringLiteral("Image2")};
    QLabel* m_label3 = nullptr;
    EnvelopeSettings m_settings;
    // The lines of the address block being printed.
    AddressLines m_addressLines;
    std::unique_ptr<Form2> m_form2;
    // Made at the first print: nothing of printing is needed to start.
    std::unique_ptr<printing::PdfPage> m_page;
    // Made at the first print, like the page; waits for a job in flight when
    // the window goes at the program's end.
    std::unique_ptr<printing::DefaultPrinter> m_printer;
};

}  // namespace zl
