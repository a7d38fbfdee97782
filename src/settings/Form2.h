#pragma once

#include "CoordinateBoxes.h"
#include "FormatOptions.h"
#include "platform/ControlArray.h"

#include <QWidget>

class QCloseEvent;
class QRadioButton;
class QToolButton;

namespace platform {
class TextBox;
}  // namespace platform

// The setup window: the three envelope formats as option buttons and their
// twelve coordinates as boxes, one row per format. Its boxes and option
// buttons are, for the whole run, the one copy of the coordinate table and
// of the format choice; it is created hidden at start-up and never destroyed
// before the end.
class Form2 : public QWidget {
    Q_OBJECT

public:
    // Creates the window hidden and runs its Load handler, which loads the
    // settings file (throws platform::RuntimeError when that fails).
    // mainWindow is the window that "Torna" shows again; it is not a parent:
    // this window is a top-level window of its own.
    explicit Form2(QWidget* mainWindow);
    ~Form2() override;

    // "Torna": checks the twelve boxes, saves them, hides this window and
    // shows the main window. A failed save is reported and the window stays.
    void Command1_Click();

    // The key filter of the boxes: lets Backspace and the digits through and
    // turns every other typed character into 13, which inserts nothing.
    static void Text1_KeyPress(int index, int& keyAscii);

    // The coordinate boxes 0 to 11 and the format buttons 0, 4 and 8.
    const platform::ControlArray<platform::TextBox>& Text1() const { return m_text1; }
    const platform::ControlArray<QRadioButton>& Option1() const { return m_option1; }
    QToolButton* Command1() const { return m_command1; }

    // The same state as the settings logic and the print job read it:
    // SelectedCoordinates(formatOptions(), coordinateBoxes()).
    const CoordinateBoxes& coordinateBoxes() const { return m_boxes; }
    const FormatOptions& formatOptions() const { return m_options; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Boxes final : public CoordinateBoxes {
    public:
        explicit Boxes(const platform::ControlArray<platform::TextBox>& text1) : m_boxes(text1) {}
        int count() const override;
        QString text(int index) const override;
        void setText(int index, const QString& value) override;

    private:
        const platform::ControlArray<platform::TextBox>& m_boxes;
    };

    class Options final : public FormatOptions {
    public:
        explicit Options(const platform::ControlArray<QRadioButton>& option1) : m_buttons(option1)
        {
        }
        bool isSelected(int index) const override;

    private:
        const platform::ControlArray<QRadioButton>& m_buttons;
    };

    void Form_Load();
    void createHeading();
    void createCoordinateBoxes();
    void createFormatButtons();
    void createDiagram();
    void createFooter();

    QWidget* m_mainWindow;
    platform::ControlArray<platform::TextBox> m_text1{QStringLiteral("Text1")};
    platform::ControlArray<QRadioButton> m_option1{QStringLiteral("Option1")};
    QToolButton* m_command1 = nullptr;
    Boxes m_boxes{m_text1};
    Options m_options{m_option1};
};
