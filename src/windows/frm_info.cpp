#include "frm_info.h"

#include "WindowDesign.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/WindowSettings.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace zl {

using platform::MakeFont;
using platform::PlaceTwips;

namespace {

constexpr int kBlinkMilliseconds = 200;

}  // namespace

frm_info::frm_info(QWidget* mainWindow) : m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frm_info"));
    platform::ApplyWindowSettings(*this, {
                                             .caption = QString(),
                                             .clientTwips = {5550, 3420},
                                             .border = platform::BorderStyle::None,
                                             .taskBarButton = false,
                                             .background = kBlack,
                                         });

    // Created from the bottom layer up: the background picture first, so that
    // the labels, the patches and the button stand over it.
    createPictures();
    createLabels();
    createButton();

    // Key preview: the window watches its controls, so it sees a key before
    // the focused control does. The window itself never holds the focus, since
    // Torna is the only control that takes it.
    for (QWidget* control : findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }

    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(kBlinkMilliseconds);
    connect(m_timer2, &QTimer::timeout, this, &frm_info::Timer2_Timer);
    m_timer2->start();

    platform::CentreOnScreen(*this);
}

frm_info::~frm_info() = default;

void frm_info::createPictures()
{
    auto* image1 = new platform::PictureBox(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPicture(QStringLiteral(":/pictures/info-background.png"));
    PlaceTwips(*image1, 120, 120, 5295, 3135);

    m_image5 = new platform::PictureBox(this);
    m_image5->setObjectName(QStringLiteral("Image5"));
    // The blue patch, rendered for each patch's size.
    m_image5->setPicture(QStringLiteral(":/pictures/blue-patch-small.png"));
    PlaceTwips(*m_image5, 2880, 270, 120, 150);

    m_image6 = new platform::PictureBox(this);
    m_image6->setObjectName(QStringLiteral("Image6"));
    m_image6->setPicture(QStringLiteral(":/pictures/blue-patch.png"));
    PlaceTwips(*m_image6, 3825, 195, 225, 195);
}

void frm_info::createLabels()
{
    using platform::LabelStyle;

    auto* label1 = platform::MakeFixedLabel(
        this, QStringLiteral("Zelvo e Lettere — gruppo Zelvo"), 120, 120, 2175, 480,
        Qt::AlignHCenter, LabelStyle{.colour = kBlack, .font = MakeFont(kFaceName, 9.75, true)});
    label1->setObjectName(QStringLiteral("Label1"));

    auto* label2 = platform::MakeFixedLabel(
        this, QStringLiteral("Ufficio sviluppo, gruppo Zelvo"), 4080, 240, 1455, 450,
        Qt::AlignHCenter, LabelStyle{.colour = kBlack, .font = MakeFont(kFaceName, 6.75, true)});
    label2->setObjectName(QStringLiteral("Label2"));

    auto* label3 = platform::MakeAutoSizeLabel(
        this, QStringLiteral("tel. 000 000 0000"), 240, 840,
        LabelStyle{.colour = kRed, .font = MakeFont(kFaceName, 9, true)});
    label3->setObjectName(QStringLiteral("Label3"));

    auto* label4 = platform::MakeAutoSizeLabel(
        this, QStringLiteral("e-mail:"), 3720, 2760,
        LabelStyle{.colour = QColor(0, 192, 0), .font = MakeFont(kFaceName, 9.75, true)});
    label4->setObjectName(QStringLiteral("Label4"));

    auto* label5 = platform::MakeAutoSizeLabel(
        this, QStringLiteral("zl@example.org"), 3720, 3000,
        LabelStyle{.colour = kBlue, .font = MakeFont(kFaceName, 9.75, true)});
    label5->setObjectName(QStringLiteral("Label5"));

    auto* label8 = platform::MakeAutoSizeLabel(
        this, QStringLiteral("www.example.org"), 240, 2940,
        LabelStyle{.colour = kWhite, .font = MakeFont(kFaceName, 9.75, true), .background = kRed});
    label8->setObjectName(QStringLiteral("Label8"));
}

void frm_info::createButton()
{
    m_command1 = new QPushButton(QStringLiteral("Torna"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setFont(MakeFont(kFaceName, 6.75));
    PlaceTwips(*m_command1, 240, 1080, 495, 255);
    connect(m_command1, &QPushButton::clicked, this, &frm_info::Command1_Click);
    // The only control that takes the focus: it holds it while the window is
    // open.
    m_command1->setFocus();
}

void frm_info::Command1_Click()
{
    // A second request (a key still queued behind Esc, say) finds the window
    // already gone.
    if (m_unloaded) {
        return;
    }
    unload();
    if (m_mainWindow) {
        m_mainWindow->show();
        m_mainWindow->activateWindow();
    }
}

void frm_info::unload()
{
    m_unloaded = true;
    m_timer2->stop();
    hide();
    // Released once control is back in the event loop: the handler that
    // unloads the window is still running on it.
    deleteLater();
}

bool frm_info::Form_KeyDown(int keyCode, Qt::KeyboardModifiers /*shift*/)
{
    if (keyCode != Qt::Key_Escape) {
        return false;
    }
    // Called directly, not through the button, so that Torna is not drawn
    // pressed.
    Command1_Click();
    return true;
}

void frm_info::Timer2_Timer()
{
    // The patches' own flags, not their visibility on the screen, which is
    // false for both while the window itself is hidden.
    m_image5->setVisible(m_image5->isHidden());
    m_image6->setVisible(m_image6->isHidden());
}

bool frm_info::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (Form_KeyDown(key->key(), key->modifiers())) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frm_info::closeEvent(QCloseEvent* event)
{
    // A close from the desktop leaves the window as Torna does.
    event->ignore();
    Command1_Click();
}

}  // namespace zl
