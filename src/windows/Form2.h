#pragma once

#include "core/EnvelopeSettings.h"
#include "platform/ControlArray.h"

#include <QWidget>

class QCloseEvent;
class QRadioButton;
class QToolButton;

namespace zl {

namespace platform {
class TextBox;
}  // namespace platform

// The setup window: the three envelope formats as option buttons and their
// twelve coordinates as boxes, one row per format. It edits the program's
// envelope settings: shows them when it opens, and writes them back, checked,
// and saves them on "Torna". Built the first time it is opened, then hidden
// and shown until the end.
class Form2 : public QWidget {
    Q_OBJECT

public:
    // Creates the window hidden, its controls at their design values.
    // settings outlives the window. mainWindow is the window that "Torna"
    // shows again; it is not a parent: this window is a top-level window of
    // its own.
    Form2(EnvelopeSettings& settings, QWidget* mainWindow);
    ~Form2() override;

    // Puts the settings into the boxes and the option buttons; done at each
    // opening.
    void showSettings();

    // "Torna": checks the twelve boxes, writes them back into the settings,
    // saves the settings, hides this window and shows the main window. A failed
    // save is reported, and the values stay in use for the rest of the run all
    // the same. (A format takes effect as soon as it is chosen.)
    void Command1_Click();

    // The key filter of the boxes: lets Backspace and the digits through and
    // turns every other typed character into 13, which inserts nothing.
    static void Text1_KeyPress(int index, int& keyAscii);

    // The coordinate boxes 0 to 11 and the format buttons 0, 4 and 8.
    const platform::ControlArray<platform::TextBox>& Text1() const { return m_text1; }
    const platform::ControlArray<QRadioButton>& Option1() const { return m_option1; }
    QToolButton* Command1() const { return m_command1; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createHeading();
    void createCoordinateBoxes();
    void createFormatButtons();
    void createDiagram();
    void createFooter();

    EnvelopeSettings& m_settings;
    QWidget* m_mainWindow;
    platform::ControlArray<platform::TextBox> m_text1{QStringLiteral("Text1")};
    platform::ControlArray<QRadioButton> m_option1{QStringLiteral("Option1")};
    QToolButton* m_command1 = nullptr;
};

}  // namespace zl
