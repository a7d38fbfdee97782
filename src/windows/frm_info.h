#pragma once

#include <QPointer>
#include <QWidget>

class QCloseEvent;
class QPushButton;
class QTimer;

namespace zl {

namespace platform {
class PictureBox;
}  // namespace platform

// The credits window: a small borderless black window with a background
// picture, the credit labels, two blue patches that blink over the picture and
// a "Torna" button that leads back to the main window.
//
// Each opening creates a new window from its design values; leaving it
// (Torna, Esc, or a close from the desktop) unloads it: it hides at once, its
// timer stops and it releases itself once the running handler has returned.
class frm_info : public QWidget {
    Q_OBJECT

public:
    // mainWindow is shown again when the window is left. The window has no
    // owner: it is a top-level window of its own and releases itself.
    explicit frm_info(QWidget* mainWindow);
    ~frm_info() override;

    // The back operation: unloads this window, then shows the main window.
    void Command1_Click();
    // The key preview: sees each key before the focused control does. Esc,
    // with any modifier, runs the back operation; answers whether the key was
    // handled, so that every other key goes on to the control.
    bool Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);
    // One blink step: each blue patch changes between shown and hidden.
    void Timer2_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createPictures();
    void createLabels();
    void createButton();
    void unload();

    QPointer<QWidget> m_mainWindow;
    platform::PictureBox* m_image5 = nullptr;
    platform::PictureBox* m_image6 = nullptr;
    QPushButton* m_command1 = nullptr;
    QTimer* m_timer2 = nullptr;
    bool m_unloaded = false;
};

}  // namespace zl
