#include "Desktop.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace {

QString runTool(const QString& display, const QString& tool, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    process.waitForFinished(15000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

}  // namespace

QString Desktop::xdotool(const QStringList& arguments) const
{
    return runTool(m_display, QStringLiteral("xdotool"), arguments);
}

QStringList Desktop::windows(const QString& titlePattern) const
{
    const QString output = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), titlePattern});
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<QString> Desktop::waitForWindow(const QString& titlePattern, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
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
        if (!windows(QStringLiteral(".*")).contains(window)) {
            return true;
        }
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

QRect Desktop::geometry(const QString& window) const
{
    const QString output =
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("X="))) {
            x = value.toInt();
        } else if (line.startsWith(QLatin1String("Y="))) {
            y = value.toInt();
        } else if (line.startsWith(QLatin1String("WIDTH="))) {
            width = value.toInt();
        } else if (line.startsWith(QLatin1String("HEIGHT="))) {
            height = value.toInt();
        }
    }
    return {x, y, width, height};
}

void Desktop::focus(const QString& window) const
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

void Desktop::click(QPoint screen) const
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screen.x()),
             QString::number(screen.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void Desktop::type(const QString& text) const
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), text});
}

void Desktop::key(const QString& keys) const
{
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20"), keys});
}

void Desktop::screenshot(const QString& path) const
{
    runTool(m_display, QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"), path});
}
