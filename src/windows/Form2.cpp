#include "Form2.h"

#include "WindowDesign.h"
#include "core/CoordinateRules.h"
#include "core/EnvelopeFormat.h"
#include "core/RuntimeError.h"
#include "core/SettingsFile.h"
#include "core/SystemDirectory.h"
#include "platform/ErrorReport.h"
#include "platform/Label.h"
#include "platform/LineControl.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "platform/ShapeControl.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/WindowSettings.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <iterator>

namespace zl {

using platform::PlaceTwips;
using platform::TwipsToPixels;

namespace {

const QColor kBackground(224, 224, 224);

// Typing stops at three characters; a longer text set by the program stays.
constexpr int kMaxTypedLength = 3;

// Buttons fill their background with the button colour by default; these
// controls take the window colour given here.
void SetBackground(QWidget& control, const QColor& colour)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, colour);
    control.setPalette(palette);
    control.setBackgroundRole(QPalette::Window);
    control.setAutoFillBackground(true);
}

}  // namespace

Form2::Form2(EnvelopeSettings& settings, QWidget* mainWindow)
    : QWidget(nullptr), m_settings(settings), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    platform::ApplyWindowSettings(*this, {
                                             .caption = QStringLiteral("Setup"),
                                             .clientTwips = {5790, 3975},
                                             .border = platform::BorderStyle::FixedSingle,
                                             .taskBarButton = false,
                                             .background = kBackground,
                                             .font = platform::MakeFont(kFaceName, 8.25),
                                         });

    createHeading();
    createCoordinateBoxes();
    createFormatButtons();
    createDiagram();
    createFooter();

    // Keyboard order: the twelve boxes, "Torna", then the format buttons.
    QWidget* previous = nullptr;
    auto chain = [&previous](QWidget* next) {
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    };
    for (const auto& [index, box] : m_text1) {
        chain(box);
    }
    chain(m_command1);
    for (const auto& [index, button] : m_option1) {
        chain(button);
    }
    m_text1(0)->setFocus();

    platform::CentreOnScreen(*this);
}

Form2::~Form2() = default;

void Form2::createHeading()
{
    auto* label4 = platform::MakeAutoSizeLabel(
        this, QStringLiteral("Zelvo Commerciali"), 120, 120,
        {.colour = kRed, .font = platform::MakeFont(kFaceName, 8.25, true)});
    label4->setObjectName(QStringLiteral("Label4"));

    auto* line1 = new platform::LineControl(TwipsToPixels(QPoint(1800, 240)),
                                            TwipsToPixels(QPoint(5640, 240)), kRed, 2, this);
    line1->setObjectName(QStringLiteral("Line1"));

    // The runs of spaces put X and Y over the columns of boxes.
    auto* label2 = platform::MakeAutoSizeLabel(
        this, QStringLiteral("coordinate in mm del          mittente:   X           Y"), 120, 360);
    label2->setObjectName(QStringLiteral("Label2"));
    auto* label3 = platform::MakeAutoSizeLabel(this, QStringLiteral("destinatario:  X           Y"),
                                               3840, 360);
    label3->setObjectName(QStringLiteral("Label3"));
}

void Form2::createCoordinateBoxes()
{
    // One row per format, one column per value: sender X, sender Y,
    // recipient X, recipient Y.
    constexpr int kLefts[kValuesPerFormat] = {2640, 3240, 4680, 5280};
    constexpr int kTops[] = {600, 960, 1320};
    for (int row = 0; row < static_cast<int>(std::size(kTops)); ++row) {
        for (int column = 0; column < kValuesPerFormat; ++column) {
            const int index = row * kValuesPerFormat + column;
            auto* box = new platform::TextBox(this);
            box->setObjectName(QStringLiteral("Text1_%1").arg(index));
            box->setMaxTypedLength(kMaxTypedLength);
            box->setKeyPressHandler([index](int& keyAscii) { Text1_KeyPress(index, keyAscii); });
            PlaceTwips(*box, kLefts[column], kTops[row], 375, 315);
            m_text1.add(index, box);
        }
    }
}

void Form2::createFormatButtons()
{
    auto* label1 = platform::MakeAutoSizeLabel(this, QStringLiteral("Tipo di Busta:"), 120, 720,
                                               {.colour = kBlue});
    label1->setObjectName(QStringLiteral("Label1"));

    struct Design {
        EnvelopeFormat format;
        int top;
        int width;
    };
    constexpr Design designs[] = {
        {EnvelopeFormat::Format11x23, 720, 855},
        {EnvelopeFormat::Format11_4x16_2, 1080, 1215},
        {EnvelopeFormat::Format12_1x17_9, 1440, 1215},
    };
    // All three stand directly on the window, so they form one group.
    for (const Design& design : designs) {
        const int index = FirstIndex(design.format);
        auto* option = new QRadioButton(FormatCaption(design.format), this);
        option->setObjectName(QStringLiteral("Option1_%1").arg(index));
        SetBackground(*option, kBackground);
        PlaceTwips(*option, 1320, design.top, design.width, 255);
        m_option1.add(index, option);
    }
    m_option1(FirstIndex(EnvelopeFormat::Format11x23))->setChecked(true);
    // A format chosen here is the one printed with from then on.
    for (const EnvelopeFormat format : kEnvelopeFormats) {
        connect(m_option1(FirstIndex(format)), &QRadioButton::toggled, this,
                [this, format](bool checked) {
                    if (checked) {
                        m_settings.format = format;
                    }
                });
    }

    auto* line2 = new platform::LineControl(TwipsToPixels(QPoint(120, 2160)),
                                            TwipsToPixels(QPoint(5640, 2160)), kRed, 2, this);
    line2->setObjectName(QStringLiteral("Line2"));
}

void Form2::createDiagram()
{
    using platform::ShapeControl;

    // An envelope that moves, short edge first, to the right into the printer.
    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameShape(QFrame::NoFrame);
    SetBackground(*frame1, kSilver);
    PlaceTwips(*frame1, 120, 2280, 2415, 1455);

    // From the bottom layer up. The envelope has the default look of a
    // figure: white inside, black outline.
    auto* shape1 = new ShapeControl({.fill = kWhite, .border = kBlack}, frame1);
    shape1->setObjectName(QStringLiteral("Shape1"));
    PlaceTwips(*shape1, 240, 480, 1335, 615);
    auto* shape2 = new ShapeControl({.fill = kSilver, .border = kBlack}, frame1);
    shape2->setObjectName(QStringLiteral("Shape2"));
    PlaceTwips(*shape2, 360, 600, 255, 135);
    auto* shape3 = new ShapeControl({.fill = kSilver, .border = kBlack}, frame1);
    shape3->setObjectName(QStringLiteral("Shape3"));
    PlaceTwips(*shape3, 1200, 840, 255, 135);

    const platform::LabelStyle small{.colour = kRed, .font = platform::MakeFont(kFaceName, 6.75)};
    auto* label6 = platform::MakeAutoSizeLabel(frame1, QStringLiteral("Mittente"), 240, 240, small);
    label6->setObjectName(QStringLiteral("Label6"));
    auto* label7 =
        platform::MakeAutoSizeLabel(frame1, QStringLiteral("Destinatario"), 840, 1080, small);
    label7->setObjectName(QStringLiteral("Label7"));

    auto* image1 = new platform::PictureBox(frame1);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPicture(QStringLiteral(":/pictures/feed-arrow.png"));
    PlaceTwips(*image1, 1080, 120, 495, 255);
    auto* image2 = new platform::PictureBox(frame1);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setPicture(QStringLiteral(":/pictures/printer-word.png"));
    PlaceTwips(*image2, 1800, 120, 375, 1215);
}

void Form2::createFooter()
{
    auto* label5 = platform::MakeFixedLabel(
        this,
        QStringLiteral("Le zelvo vanno inserite nella stampante dal lato pi\u00f9 corto e dalla "
                       "parte del destinatario."),
        2640, 2280, 2415, 735, Qt::AlignLeft, {.font = platform::MakeFont(kFaceName, 8.25, true)});
    label5->setObjectName(QStringLiteral("Label5"));

    // A graphical button: its picture above its caption on a light green face.
    // Not a push button, so neither Enter nor Esc can ever click it.
    m_command1 = new QToolButton(this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setText(QStringLiteral("Torna"));
    m_command1->setIcon(platform::MakeIcon({QStringLiteral(":/pictures/torna-button.png"),
                                            QStringLiteral(":/pictures/torna-button@2x.png")}));
    m_command1->setIconSize(QSize(32, 32));
    m_command1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_command1->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = m_command1->palette();
    palette.setColor(QPalette::Button, QColor(192, 255, 192));
    m_command1->setPalette(palette);
    PlaceTwips(*m_command1, 2760, 3000, 735, 855);
    connect(m_command1, &QToolButton::clicked, this, &Form2::Command1_Click);
}

void Form2::showSettings()
{
    for (const auto& [index, box] : m_text1) {
        box->setText(m_settings.texts.at(static_cast<std::size_t>(index)));
    }
    m_option1(FirstIndex(m_settings.format))->setChecked(true);
}

void Form2::Text1_KeyPress(int /*index*/, int& keyAscii)
{
    // Compared as the signed 16-bit code: every negative code is refused too.
    const auto code = static_cast<qint16>(keyAscii);
    if (code == 8) {
        return;
    }
    if (code >= 48 && code <= 57) {
        return;
    }
    keyAscii = 13;
}

void Form2::Command1_Click()
{
    for (int index = 0; index < m_text1.count(); ++index) {
        platform::TextBox* box = m_text1(index);
        box->setText(CheckCoordinateText(box->text()));
        m_settings.texts.at(static_cast<std::size_t>(index)) = box->text();
    }
    try {
        SaveSettings(m_settings, SystemDirectory());
    } catch (const RuntimeError& error) {
        // Reported, and the way back stays open: the values are in use for
        // this run all the same, and the previous file is still whole.
        platform::ReportError(
            error.message() +
                QStringLiteral("\n\nI valori inseriti restano in uso fino alla chiusura del "
                               "programma; il file delle impostazioni resta com'era."),
            this);
    }
    hide();
    if (m_mainWindow != nullptr) {
        m_mainWindow->show();
        m_mainWindow->activateWindow();
    }
}

void Form2::closeEvent(QCloseEvent* event)
{
    // The window is left only through "Torna": the main window is hidden
    // meanwhile, and a close from the desktop would leave no window at all.
    event->ignore();
}

}  // namespace zl
