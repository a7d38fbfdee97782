#include "windows/frm_info.h"

#include "platform/MultiLineTextBox.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "support/ControlPlaces.h"
#include "windows/Form1.h"
#include "windows/SuiteMainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace zl;
using zl::platform::TwipsToPixels;

namespace {

constexpr int kBlinkMs = 200;

// The earliest time from opening of the given tick: coarse timers may fire up
// to 5 % of the interval early.
constexpr qint64 EarliestTickMs(int tick)
{
    return qint64{tick} * kBlinkMs - kBlinkMs / 10;
}
constexpr int kWaitMs = 5000;

template <typename T = QWidget>
T* FindControl(QWidget* window, const char* name)
{
    auto* found = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

bool IsCentredOnItsScreen(const QWidget& window)
{
    const QPoint offset = window.frameGeometry().center() - window.screen()->geometry().center();
    return offset.manhattanLength() <= 1;
}

// One blink step as the window's own timer drove it: when it came, counted
// from the window's creation, and the patches' states after it.
struct Tick {
    qint64 elapsedMs;
    bool image5Visible;
    bool image6Visible;
};

// Records every tick of an info window's Timer2, timed from the moment the
// recorder (re)started, which is just before the window is created: a clock
// started after creation would make late ticks look early.
class TickRecorder {
public:
    TickRecorder() { m_clock.start(); }

    void restart()
    {
        m_ticks.clear();
        m_clock.start();
    }

    // Connects to the window's timer before the event loop can run a tick.
    void watch(frm_info* window)
    {
        auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer2"));
        ASSERT_NE(timer, nullptr);
        auto* image5 = window->findChild<QWidget*>(QStringLiteral("Image5"));
        auto* image6 = window->findChild<QWidget*>(QStringLiteral("Image6"));
        // Connected after the window's own handler, so it sees the step done.
        QObject::connect(timer, &QTimer::timeout, timer, [this, image5, image6] {
            m_ticks.push_back({m_clock.elapsed(), image5->isVisible(), image6->isVisible()});
        });
    }

    const std::vector<Tick>& ticks() const { return m_ticks; }
    bool waitForTicks(std::size_t count)
    {
        return QTest::qWaitFor([&] { return m_ticks.size() >= count; }, kWaitMs);
    }

private:
    QElapsedTimer m_clock;
    std::vector<Tick> m_ticks;
};

}  // namespace

// An info window opened over a plain stand-in for the main window, which
// holds a typed text so that its coming back unchanged can be seen. Each test
// opens its own window, as the program opens a new one at every opening.
class InfoWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_address = new QLineEdit(&m_main);
        m_address->setText(QStringLiteral("Via Roma 1"));
        m_main.resize(300, 100);
        open();
    }

    void TearDown() override
    {
        delete m_info;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the main window's info button does: hide it, then show the info
    // window.
    void open()
    {
        m_main.hide();
        m_recorder.restart();
        m_info = new frm_info(&m_main);
        m_recorder.watch(m_info);
        m_info->show();
        m_info->activateWindow();
    }

    void expectBackAtTheMainWindow()
    {
        EXPECT_FALSE(m_info && m_info->isVisible()) << "the info window vanishes at once";
        EXPECT_TRUE(m_main.isVisible());
        EXPECT_EQ(m_address->text(), QStringLiteral("Via Roma 1"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_info.isNull(); }, kWaitMs))
            << "the info window is released";
    }

    template <typename T = QWidget>
    T* child(const char* name)
    {
        return FindControl<T>(m_info, name);
    }

    QWidget m_main;
    QLineEdit* m_address = nullptr;
    QPointer<frm_info> m_info;
    TickRecorder m_recorder;
};

TEST_F(InfoWindowTest, OpensBorderlessBlackAndCentredWithoutTaskBarButton)
{
    EXPECT_TRUE(m_info->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(m_info->windowFlags().testFlag(Qt::Tool)) << "no task-bar button";
    EXPECT_EQ(m_info->size(), TwipsToPixels(QSize(5550, 3420)));
    EXPECT_EQ(m_info->minimumSize(), m_info->maximumSize());
    EXPECT_EQ(m_info->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_TRUE(m_info->autoFillBackground());
    EXPECT_TRUE(IsCentredOnItsScreen(*m_info))
        << m_info->geometry().x() << "," << m_info->geometry().y();
}

TEST_F(InfoWindowTest, BothPatchesShowAndTheTimerRunsAtOpening)
{
    EXPECT_TRUE(child("Image5")->isVisible());
    EXPECT_TRUE(child("Image6")->isVisible());
    auto* timer = child<QTimer>("Timer2");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), kBlinkMs);
}

TEST_F(InfoWindowTest, TornaHoldsTheFocus)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_info));
    auto* torna = child<QPushButton>("Command1");
    EXPECT_EQ(QApplication::focusWidget(), torna);
    for (const QWidget* other : m_info->findChildren<QWidget*>()) {
        if (other != torna) {
            EXPECT_EQ(other->focusPolicy(), Qt::NoFocus) << other->objectName().toStdString();
        }
    }
}

TEST_F(InfoWindowTest, ControlsStandAtTheirTwipPlaces)
{
    expectControlsAt(*m_info, {
                                  {"Image1", 120, 120, 5295, 3135},
                                  {"Command1", 240, 1080, 495, 255},
                                  {"Label1", 120, 120, 2175, 480},
                                  {"Label2", 4080, 240, 1455, 450},
                                  {"Image5", 2880, 270, 120, 150},
                                  {"Image6", 3825, 195, 225, 195},
                              });
    expectCornersAt(*m_info, {{"Label3", 240, 840},
                              {"Label4", 3720, 2760},
                              {"Label5", 3720, 3000},
                              {"Label8", 240, 2940}});
}

TEST_F(InfoWindowTest, LabelsCarryTheirFontsAndColours)
{
    struct Look {
        const char* name = nullptr;
        qreal points = 0;
        QColor colour;
    };
    const Look looks[] = {
        {"Label1", 9.75, QColor(0, 0, 0)},   {"Label2", 6.75, QColor(0, 0, 0)},
        {"Label3", 9.0, QColor(255, 0, 0)},  {"Label4", 9.75, QColor(0, 192, 0)},
        {"Label5", 9.75, QColor(0, 0, 255)}, {"Label8", 9.75, QColor(255, 255, 255)},
    };
    for (const Look& look : looks) {
        auto* label = child<QLabel>(look.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().family(), QStringLiteral("Arial")) << look.name;
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), look.points) << look.name;
        EXPECT_TRUE(label->font().bold()) << look.name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), look.colour) << look.name;
        // Only the web address stands on a box of its own; the others show the
        // picture through.
        const bool opaque = qstrcmp(look.name, "Label8") == 0;
        EXPECT_EQ(label->autoFillBackground(), opaque) << look.name;
    }
    EXPECT_EQ(child<QLabel>("Label8")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(child<QLabel>("Label4")->text(), QStringLiteral("e-mail:"));
    for (const char* name : {"Label1", "Label2"}) {
        auto* label = child<QLabel>(name);
        EXPECT_TRUE(label->wordWrap()) << name;
        EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignTop) << name;
    }

    auto* torna = child<QPushButton>("Command1");
    EXPECT_EQ(torna->text(), QStringLiteral("Torna"));
    EXPECT_EQ(torna->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(torna->font().pointSizeF(), 6.75);
    EXPECT_FALSE(torna->font().bold());
}

TEST_F(InfoWindowTest, CreditTextsFitTheirBoxesOnThePicture)
{
    const QRect picture = child("Image1")->geometry();
    // The credits show on the picture's white: text that ran onto the window's
    // black border, or out of its box, could not be read.
    for (const char* name : {"Label1", "Label2"}) {
        auto* label = child<QLabel>(name);
        const QRect text = label->fontMetrics().boundingRect(
            label->geometry(), Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, label->text());
        EXPECT_TRUE(label->geometry().contains(text)) << name << " overflows its box";
        EXPECT_TRUE(picture.contains(text)) << name << " runs off the picture";
    }
    for (const char* name : {"Label3", "Label4", "Label5", "Label8"}) {
        auto* label = child<QLabel>(name);
        EXPECT_EQ(label->size(), label->sizeHint()) << name << " fits its text";
        EXPECT_TRUE(picture.contains(label->geometry())) << name << " runs off the picture";
    }
}

TEST_F(InfoWindowTest, BackgroundLiesBeneathEveryOtherControl)
{
    QWidget* background = child("Image1");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label8", "Image5",
                             "Image6", "Command1"}) {
        QWidget* over = child(name);
        QWidget* found = m_info->childAt(over->geometry().center());
        EXPECT_TRUE(found == over || over->isAncestorOf(found)) << name;
    }
    // A bare stretch of the picture, between the button and the web address.
    EXPECT_EQ(m_info->childAt(TwipsToPixels(QPoint(2000, 2000))), background);
}

TEST_F(InfoWindowTest, PatchesBlinkTogetherFromTheFirstTick)
{
    ASSERT_TRUE(m_recorder.waitForTicks(3));
    const auto& ticks = m_recorder.ticks();
    for (std::size_t i = 0; i < 3; ++i) {
        const bool shown = i % 2 == 1;
        EXPECT_EQ(ticks[i].image5Visible, shown) << "tick " << i + 1;
        EXPECT_EQ(ticks[i].image6Visible, shown) << "tick " << i + 1;
    }
    // A late tick shortens the gap to the next one, which keeps to the
    // schedule: so each tick is checked against its own time from opening.
    EXPECT_GE(ticks[0].elapsedMs, EarliestTickMs(1)) << "the first tick comes one interval after";
    EXPECT_GE(ticks[1].elapsedMs, EarliestTickMs(2));
}

TEST_F(InfoWindowTest, TornaLeavesTheWindowBeforeShowingTheMainWindow)
{
    // The main window must find the info window already gone when it shows.
    bool infoVisibleAtShow = true;
    struct ShowWatcher : QObject {
        std::function<void()> onShow;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            if (event->type() == QEvent::Show) {
                onShow();
            }
            return false;
        }
    } watcher;
    watcher.onShow = [&] { infoVisibleAtShow = m_info && m_info->isVisible(); };
    m_main.installEventFilter(&watcher);

    QPointer<QTimer> timer = child<QTimer>("Timer2");
    QTest::mouseClick(child("Command1"), Qt::LeftButton);
    m_main.removeEventFilter(&watcher);

    EXPECT_FALSE(infoVisibleAtShow);
    EXPECT_TRUE(timer.isNull() || !timer->isActive()) << "the timer stops with the unload";
    expectBackAtTheMainWindow();
}

TEST_F(InfoWindowTest, NoTickRunsAfterLeaving)
{
    ASSERT_TRUE(m_recorder.waitForTicks(1));
    QTest::mouseClick(child("Command1"), Qt::LeftButton);
    const std::size_t ticksAtClose = m_recorder.ticks().size();
    QTest::qWait(3 * kBlinkMs);
    EXPECT_EQ(m_recorder.ticks().size(), ticksAtClose);
    expectBackAtTheMainWindow();
}

TEST_F(InfoWindowTest, CloseFromTheDesktopGoesBackAsTornaDoes)
{
    m_info->close();
    expectBackAtTheMainWindow();
}

TEST_F(InfoWindowTest, OtherKeysGoOnToTheFocusedButton)
{
    auto* torna = child<QPushButton>("Command1");
    QTest::keyClick(torna, Qt::Key_A);
    EXPECT_TRUE(m_info->isVisible()) << "only Esc is the window's own key";
    // Space reaches the button, which clicks: the preview let it through.
    QTest::keyClick(torna, Qt::Key_Space);
    expectBackAtTheMainWindow();
}

// Esc with one modifier held, named after it.
struct EscCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const EscCase& escCase, std::ostream* out)
{
    *out << escCase.name << "+Esc";
}

class InfoWindowEscTest : public InfoWindowTest, public ::testing::WithParamInterface<EscCase> {};

TEST_P(InfoWindowEscTest, EscGoesBackWithoutPressingTorna)
{
    auto* torna = child<QPushButton>("Command1");
    ASSERT_EQ(m_info->focusWidget(), torna);
    QSignalSpy pressed(torna, &QPushButton::pressed);
    QTest::keyClick(torna, Qt::Key_Escape, GetParam().modifiers);
    EXPECT_EQ(pressed.count(), 0) << "Torna is not drawn pressed";
    expectBackAtTheMainWindow();
}

INSTANTIATE_TEST_SUITE_P(AnyModifier, InfoWindowEscTest,
                         ::testing::Values(EscCase{"NoModifier", Qt::NoModifier},
                                           EscCase{"Shift", Qt::ShiftModifier},
                                           EscCase{"Control", Qt::ControlModifier},
                                           EscCase{"Alt", Qt::AltModifier}),
                         [](const ::testing::TestParamInfo<EscCase>& escCase) {
                             return std::string(escCase.param.name);
                         });

// The info window as the program opens it: from the main window's info button.
class InfoFromMainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_main = std::make_unique<SuiteMainWindow>(); }
    static void TearDownTestSuite() { s_main.reset(); }

    void SetUp() override
    {
        form().Text1()(0)->setText(QStringLiteral("Mario Bianchi\r\nVia Roma 1"));
        form().Text1()(1)->setText(QStringLiteral("Anna Verdi\r\nPiazza Duomo 2"));
        form().show();
    }

    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<frm_info*>(window) != nullptr) {
                delete window;
            }
        }
    }

    // Clicks the info button and answers the info window it opened.
    static frm_info* clickInfo()
    {
        QTest::mouseClick(form().Image2()(Form1::Info), Qt::LeftButton);
        frm_info* shown = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* info = qobject_cast<frm_info*>(window);
                info != nullptr && info->isVisible()) {
                EXPECT_EQ(shown, nullptr) << "one info window at a time";
                shown = info;
            }
        }
        return shown;
    }

    static Form1& form() { return s_main->form(); }

    static std::unique_ptr<SuiteMainWindow> s_main;
};

std::unique_ptr<SuiteMainWindow> InfoFromMainWindowTest::s_main;

TEST_F(InfoFromMainWindowTest, InfoButtonSwapsTheMainWindowForTheCredits)
{
    frm_info* info = clickInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(form().isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(info));
    EXPECT_EQ(QApplication::focusWidget(), FindControl(info, "Command1"));
}

TEST_F(InfoFromMainWindowTest, EscBringsBackTheMainWindowWithItsAddresses)
{
    QApplication::setActiveWindow(&form());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    form().Text1()(0)->setFocus();
    frm_info* info = clickInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(info));
    QTest::keyClick(FindControl(info, "Command1"), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(form().isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    EXPECT_EQ(QApplication::focusWidget(), form().Text1()(0))
        << "the focus comes back where it was";
    EXPECT_EQ(form().Text1()(0)->text(), QStringLiteral("Mario Bianchi\r\nVia Roma 1"));
    EXPECT_EQ(form().Text1()(1)->text(), QStringLiteral("Anna Verdi\r\nPiazza Duomo 2"));
}

TEST_F(InfoFromMainWindowTest, SecondOpeningStartsAgainFromTheDesignValues)
{
    QPointer<frm_info> first = clickInfo();
    ASSERT_NE(first, nullptr);
    // Leave the first opening mid-blink and out of place.
    TickRecorder firstTicks;
    firstTicks.watch(first);
    ASSERT_TRUE(firstTicks.waitForTicks(1));
    ASSERT_FALSE(FindControl(first, "Image5")->isVisible());
    first->move(first->pos() + QPoint(40, 30));
    QTest::mouseClick(FindControl(first, "Command1"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, kWaitMs));

    TickRecorder secondTicks;
    frm_info* second = clickInfo();
    ASSERT_NE(second, nullptr);
    secondTicks.watch(second);
    EXPECT_TRUE(IsCentredOnItsScreen(*second));
    EXPECT_TRUE(FindControl(second, "Image5")->isVisible());
    EXPECT_TRUE(FindControl(second, "Image6")->isVisible());
    ASSERT_TRUE(secondTicks.waitForTicks(1));
    EXPECT_FALSE(secondTicks.ticks()[0].image5Visible);
    EXPECT_FALSE(secondTicks.ticks()[0].image6Visible);
    EXPECT_GE(secondTicks.ticks()[0].elapsedMs, EarliestTickMs(1));
}
