#include "Form1.h"

#include "Form2.h"
#include "WindowDesign.h"
#include "core/CoordinateRules.h"
#include "core/EnvelopeLayout.h"
#include "core/RuntimeError.h"
#include "core/SettingsFile.h"
#include "core/SystemDirectory.h"
#include "frm_info.h"
#include "platform/ErrorReport.h"
#include "platform/Label.h"
#include "platform/LineControl.h"
#include "platform/MultiLineTextBox.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "platform/Program.h"
#include "platform/ProgramVersion.h"
#include "platform/ShapeControl.h"
#include "platform/Twips.h"
#include "platform/WindowSettings.h"
#include "printing/DefaultPrinter.h"
#include "printing/PdfPage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>

namespace zl {

using platform::PlaceTwips;
using platform::TwipsToPixels;

namespace {

struct PictureButtonDesign {
    int index;
    int left;
    int top;
    const char* picture;
    const char* toolTip;
};

// Each picture button is 255 x 255 twips.
constexpr PictureButtonDesign kPictureButtons[] = {
    {Form1::Info, 60, 3960, ":/pictures/button-info.png", "Info Autore"},
    {Form1::Minimise, 60, 4320, ":/pictures/button-minimise.png", "Minimizza Maschera"},
    {Form1::Close, 60, 4680, ":/pictures/button-close.png", "Chiudi Programa"},
    {Form1::Print, 400, 4680, ":/pictures/button-print.png", "Stampa Busta"},
    {Form1::Setup, 720, 4680, ":/pictures/button-setup.png", "Setup"},
};

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    platform::ApplyWindowSettings(*this, {
                                             .caption = QStringLiteral("Zelvo e Lettere"),
                                             .clientTwips = {9945, 5040},
                                             .border = platform::BorderStyle::None,
                                             .taskBarButton = true,
                                             .background = QColor(232, 232, 232),
                                             .font = platform::MakeFont(kFaceName, 8.25),
                                         });
    // The closed envelope, drawn at 32 x 32, in the sizes desktops ask for
    // most.
    setWindowIcon(platform::MakeIcon({QStringLiteral(":/pictures/envelope-icon-16.png"),
                                      QStringLiteral(":/pictures/envelope-icon-32.png"),
                                      QStringLiteral(":/pictures/envelope-icon-48.png"),
                                      QStringLiteral(":/pictures/envelope-icon-64.png")}));

    // Created from the bottom layer up: figures, pictures, labels, then the
    // address boxes above them all.
    createFigures();
    createPictures();
    createAddressBoxes();
    createPictureButtons();
    platform::CentreOnScreen(*this);

    Form_Load();
}

Form1::~Form1()
{
    if (m_printer) {
        const QString outcome = m_printer->waitForJob();
        if (!outcome.isEmpty()) {
            platform::WriteErrorToStandardError(outcome);
        }
    }
}

void Form1::createFigures()
{
    using platform::ShapeControl;

    auto* shape3 = new ShapeControl({.kind = ShapeControl::Kind::Rectangle,
                                     .fill = std::nullopt,
                                     .border = QColor(128, 128, 128),
                                     .borderPixels = 3},
                                    this);
    shape3->setObjectName(QStringLiteral("Shape3"));
    PlaceTwips(*shape3, 10, 15, 9915, 5010);

    const QPoint flapTip = TwipsToPixels(QPoint(5040, 2640));
    auto* line1 = new platform::LineControl(flapTip, TwipsToPixels(QPoint(0, 0)), kSilver, 2, this);
    line1->setObjectName(QStringLiteral("Line1"));
    auto* line2 =
        new platform::LineControl(flapTip, TwipsToPixels(QPoint(9960, 0)), kSilver, 2, this);
    line2->setObjectName(QStringLiteral("Line2"));

    const ShapeControl::Style addressFrame{.kind = ShapeControl::Kind::RoundedRectangle,
                                           .fill = kWhite,
                                           .border = kRed,
                                           .borderPixels = 1};
    auto* shape2 = new ShapeControl(addressFrame, this);
    shape2->setObjectName(QStringLiteral("Shape2"));
    PlaceTwips(*shape2, 180, 180, 4575, 1575);
    auto* shape1 = new ShapeControl(addressFrame, this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    PlaceTwips(*shape1, 4980, 3300, 4815, 1575);
}

void Form1::createPictures()
{
    struct Decoration {
        const char* name;
        const char* picture;
        int left, top, width, height;
    };
    constexpr Decoration decorations[] = {
        {"Image4", ":/pictures/postmark.png", 5160, 240, 2655, 975},
        {"Image3", ":/pictures/stamp.png", 7920, 120, 1935, 1215},
        {"Image1", ":/pictures/barcode-label.png", 480, 3600, 1575, 975},
    };
    for (const Decoration& decoration : decorations) {
        auto* picture = new platform::PictureBox(this);
        picture->setObjectName(QLatin1String(decoration.name));
        picture->setPicture(QLatin1String(decoration.picture));
        PlaceTwips(*picture, decoration.left, decoration.top, decoration.width, decoration.height);
    }

    auto* label1 = platform::MakeAutoSizeLabel(this, QStringLiteral("Mittente"), 360, 1720);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = platform::MakeAutoSizeLabel(this, QStringLiteral("Destinatario"), 8760, 3100);
    label2->setObjectName(QStringLiteral("Label2"));
    m_label3 = platform::MakeAutoSizeLabel(
        this, QString(), 1320, 4755,
        {.colour = kBlue, .font = platform::MakeFont(kFaceName, 6.75, true)});
    m_label3->setObjectName(QStringLiteral("Label3"));
}

void Form1::createAddressBoxes()
{
    struct Box {
        int index;
        int left, top, width, height;
    };
    constexpr Box boxes[] = {{0, 240, 240, 4455, 1455}, {1, 5040, 3360, 4695, 1455}};
    for (const Box& box : boxes) {
        auto* text = new platform::MultiLineTextBox(this);
        text->setObjectName(QStringLiteral("Text1_%1").arg(box.index));
        PlaceTwips(*text, box.left, box.top, box.width, box.height);
        m_text1.add(box.index, text);
    }
    setTabOrder(m_text1(0), m_text1(1));
    m_text1(0)->setFocus();
}

void Form1::createPictureButtons()
{
    constexpr int kSize = 255;
    for (const PictureButtonDesign& design : kPictureButtons) {
        auto* button = new platform::PictureBox(this);
        button->setObjectName(QStringLiteral("Image2_%1").arg(design.index));
        button->setPicture(QLatin1String(design.picture));
        button->setToolTip(QString::fromUtf8(design.toolTip));
        PlaceTwips(*button, design.left, design.top, kSize, kSize);
        const int index = design.index;
        connect(button, &platform::PictureBox::clicked, this,
                [this, index] { Image2_Click(index); });
        m_image2.add(design.index, button);
    }
}

void Form1::Form_Load()
{
    const platform::ProgramVersion version = platform::kProgramVersion;
    m_label3->setText(QStringLiteral("ver. %1.%2.%3")
                          .arg(version.major)
                          .arg(version.minor)
                          .arg(version.revision));
    m_label3->adjustSize();

    // The settings are read here, before this window shows, so that a bad
    // settings file ends the start. The setup window that edits them is built
    // when it is first opened.
    LoadSettings(SystemDirectory(), m_settings);
}

void Form1::Image2_Click(int index)
{
    switch (index) {
        case Close:
            platform::EndProgram();
            break;
        case Minimise:
            setWindowState((windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
            break;
        case Info: {
            hide();
            // Created anew at every opening; the window releases itself when it
            // is left.
            auto* info = new frm_info(this);
            info->show();
            info->activateWindow();
            break;
        }
        case Setup:
            hide();
            // Built at the first opening; then it lives, hidden, to the end.
            if (!m_form2) {
                m_form2 = std::make_unique<Form2>(m_settings, this);
            }
            m_form2->showSettings();
            m_form2->show();
            m_form2->activateWindow();
            break;
        case Print:
            PrintEnvelope();
            break;
        default:
            break;
    }
}

void Form1::PrintEnvelope()
{
    // One envelope at a time: a click while one is on its way does nothing.
    if (isPrinting()) {
        return;
    }
    // The coordinates come first, so that a text that does not fit stops the
    // job before anything is drawn. Nothing reaches the printer before the
    // page is whole, so a failure at any step leaves nothing half printed;
    // the addresses stay in their boxes for another try.
    try {
        const Coordinates coordinates = SelectedCoordinates(m_settings);
        if (!m_page) {
            m_page = std::make_unique<printing::PdfPage>();
        }
        const PlacedLines lines = LayOutEnvelope(
            coordinates, m_text1(0)->text(), m_text1(1)->text(),
            [this](const QString& text, float points) { return m_page->textWidth(text, points); },
            m_addressLines);
        const QByteArray pdf = m_page->render(lines);
        if (!m_printer) {
            m_printer = std::make_unique<printing::DefaultPrinter>();
            connect(m_printer.get(), &printing::DefaultPrinter::finished, this,
                    &Form1::printJobEnded);
        }
        // The job goes on by itself: the window keeps painting and its other
        // buttons keep working; the cursor says that a print is going on.
        m_printer->print(pdf, QStringLiteral("Busta"));
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        return;
    } catch (const RuntimeError& error) {
        platform::ReportError(error, this);
    }
    Q_EMIT printEnded();
}

void Form1::printJobEnded(const QString& errorMessage)
{
    QGuiApplication::restoreOverrideCursor();
    if (!errorMessage.isEmpty()) {
        platform::ReportError(errorMessage, this);
    }
    Q_EMIT printEnded();
}

bool Form1::isPrinting() const
{
    return m_printer && m_printer->isBusy();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // A close from the desktop ends the program as the close button does.
    event->accept();
    platform::EndProgram();
}

}  // namespace zl
