/*
 * Drives an X display for the end-to-end tests by running xdotool, xclip and import as child
 * processes, with DISPLAY set to this object's display. Each xdotool call is a short blocking run
 * whose trimmed output is parsed either as window ids, one per line, or as the NAME=value lines of
 * --shell. The clipboard is served by one long-lived xclip kept in m_clipboardOwner. Its merged
 * output builds up in m_clipboardOwnerOutput and is scanned for request numbers, to count how
 * often the text was handed out. setClipboard must come before waitUntilClipboardTaken, and
 * endClipboardOwner clears both members together.
 */
#include "Desktop.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

namespace {

void SetDisplay(QProcess& process, const QString& display)
{
    // Starts from the whole system environment, so the tools keep every other variable; only
    // DISPLAY changes.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
}

// What the tool wrote, byte for byte.
QByteArray RunTool(const QString& display, const QString& tool, const QStringList& arguments)
{
    QProcess process;
    SetDisplay(process, display);
    process.start(tool, arguments);
    // Waits at most 15 seconds. The output is read either way.
    process.waitForFinished(15000);
    return process.readAllStandardOutput();
}

// The NAME=value lines that xdotool's --shell option writes.
QHash<QString, int> ShellValues(const QString& output)
{
    QHash<QString, int> values;
    // For example, "X=120\nY=40" gives {X: 120, Y: 40}; a value that is not a number becomes 0.
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        values.insert(line.section(QLatin1Char('='), 0, 0),
                      line.section(QLatin1Char('='), 1).toInt());
    }
    return values;
}

}  // namespace

Desktop::Desktop(QString display) : m_display(std::move(display))
{
}

Desktop::~Desktop()
{
    endClipboardOwner();
}

QString Desktop::xdotool(const QStringList& arguments) const
{
    // Trimming removes the final newline, so a single id compares equal to a stored one.
    return QString::fromLocal8Bit(RunTool(m_display, QStringLiteral("xdotool"), arguments))
        .trimmed();
}

QStringList Desktop::windows(const QString& titlePattern) const
{
    const QString output = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), titlePattern});
    // Empty parts are skipped, so no output gives an empty list rather than one empty id.
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<QString> Desktop::waitForWindow(const QString& titlePattern, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    // The search runs at least once, even with a zero timeout, and then every 50 ms.
    do {
        const QStringList found = windows(titlePattern);
        if (!found.isEmpty()) {
            return found.first();
        }
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return std::nullopt;
}

bool Desktop::waitUntilGone(const QString& window, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    do {
        // ".*" matches every title, so the window counts as gone once it is no longer visible
        // under any title.
        if (!windows(QStringLiteral(".*")).contains(window)) {
            return true;
        }
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

QRect Desktop::geometry(const QString& window) const
{
    const QHash<QString, int> values = ShellValues(
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}));
    // Missing keys give 0, so a window xdotool cannot describe yields an empty rectangle at the
    // origin.
    return {values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
            values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT"))};
}

QStringList Desktop::moveTo(QPoint screen) const
{
    // --sync would wait for ever for a pointer that is there already.
    const QHash<QString, int> pointer =
        ShellValues(xdotool({QStringLiteral("getmouselocation"), QStringLiteral("--shell")}));
    // For example, with the pointer already at (300, 200) and that as the target, no move
    // arguments come back, and click runs "click 1" alone.
    if (QPoint(pointer.value(QStringLiteral("X")), pointer.value(QStringLiteral("Y"))) == screen) {
        return {};
    }
    return {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screen.x()),
            QString::number(screen.y())};
}

void Desktop::focus(const QString& window) const
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

void Desktop::click(QPoint screen) const
{
    // One xdotool run chains the move and the click, so the click comes after the pointer has
    // arrived.
    xdotool(moveTo(screen) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
}

void Desktop::doubleClick(QPoint screen) const
{
    // Two clicks of button 1, 80 ms apart.
    xdotool(moveTo(screen) + QStringList{QStringLiteral("click"), QStringLiteral("--repeat"),
                                         QStringLiteral("2"), QStringLiteral("--delay"),
                                         QStringLiteral("80"), QStringLiteral("1")});
}

void Desktop::type(const QString& text) const
{
    // 10 ms between characters.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), text});
}

void Desktop::key(const QString& keys) const
{
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20"), keys});
}

void Desktop::screenshot(const QString& path) const
{
    // Captures the whole root window into the given file.
    RunTool(m_display, QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"), path});
}

bool Desktop::setClipboard(const QString& text)
{
    // Any earlier owner is ended first, so one xclip serves at a time and its old output does not
    // count toward the new text.
    endClipboardOwner();
    // In the foreground (-quiet) xclip stays this object's child, to be ended
    // here; by default it would leave for the background and outlive the test.
    m_clipboardOwner = std::make_unique<QProcess>();
    SetDisplay(*m_clipboardOwner, m_display);
    // Merging the error channel into output lets one readAll see xclip's request messages.
    m_clipboardOwner->setProcessChannelMode(QProcess::MergedChannels);
    m_clipboardOwner->start(
        QStringLiteral("xclip"),
        {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    // False when xclip could not be started.
    if (!m_clipboardOwner->waitForStarted()) {
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    m_clipboardOwner->write(bytes);
    // Nothing is written before a wait, as no event loop runs here.
    m_clipboardOwner->waitForBytesWritten();
    m_clipboardOwner->closeWriteChannel();
    // It owns the clipboard once it has read the text to its end.
    const QDeadlineTimer deadline(5000);
    // Reads the clipboard through a second xclip until the same bytes come back, trying every 20
    // ms for up to 5 seconds.
    while (RunTool(m_display, QStringLiteral("xclip"),
                   {QStringLiteral("-o"), QStringLiteral("-selection"),
                    QStringLiteral("clipboard")}) != bytes) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(20);
    }
    // The text read back just now is the first handed out.
    return waitForClipboardHandedOut(1, 5000);
}

bool Desktop::waitUntilClipboardTaken(int timeoutMs)
{
    // Two hand-outs are needed in all: the first was the read-back in setClipboard, so a second
    // means another program took the text. False when no owner was set up.
    return m_clipboardOwner && waitForClipboardHandedOut(2, timeoutMs);
}

bool Desktop::waitForClipboardHandedOut(int times, int timeoutMs)
{
    // xclip says "Waiting for selection request number N" before the Nth
    // request for its text; a request for the list of formats goes untold.
    static const QRegularExpression request(QStringLiteral("request number (\\d+)"));
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Output is appended across calls, so a message read during an earlier wait still counts.
        m_clipboardOwnerOutput += m_clipboardOwner->readAll();
        int handedOut = 0;
        // The last match wins. "request number 3" means two requests were served, so handedOut is
        // 2.
        for (const QRegularExpressionMatch& told :
             request.globalMatch(QString::fromLatin1(m_clipboardOwnerOutput))) {
            handedOut = told.captured(1).toInt() - 1;
        }
        if (handedOut >= times) {
            return true;
        }
        // An xclip that has ended cannot hand out anything more.
        if (deadline.hasExpired() || m_clipboardOwner->state() != QProcess::Running) {
            return false;
        }
        // Blocks for new output no longer than the deadline; a return without data just loops to
        // check again.
        m_clipboardOwner->waitForReadyRead(int(deadline.remainingTime()));
    }
}

void Desktop::endClipboardOwner()
{
    if (m_clipboardOwner) {
        // kill ends xclip at once, and waitForFinished reaps it before the QProcess is destroyed.
        m_clipboardOwner->kill();
        m_clipboardOwner->waitForFinished();
        m_clipboardOwner.reset();
    }
    m_clipboardOwnerOutput.clear();
}
