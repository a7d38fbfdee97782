/*
 * Starts an Xvfb server that picks a free display itself, confirms that a client can open that
 * display, and keeps the server's standard error for failure messages. The constructor calls start
 * up to three times and calls stop after each failed try, so no failed server lingers and each try
 * begins with a new QProcess. If every try fails, the display stays empty and isRunning is false.
 * stop, which the destructor also runs, clears the display, ends the server and adds its standard
 * error to the kept log; log joins that log with what a live server has written since.
 */
#include "XvfbServer.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>

namespace {

// Server tries before giving up.
constexpr int kAttempts = 3;

// Whether a client can open the display: a server that announced itself may
// still be lost to a race with another one starting beside it.
bool AcceptsClients(const QString& display)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")});
    // Only a normal exit with code 0 within 5 seconds counts, so an xdotool that is missing or
    // hangs makes the display count as unusable.
    return probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

}  // namespace

XvfbServer::XvfbServer()
{
    // start runs only while tries remain, so at most three servers start; a success ends the loop
    // before stop is called.
    for (int attempt = 0; attempt < kAttempts && !start(); ++attempt) {
        stop();
    }
}

XvfbServer::~XvfbServer()
{
    stop();
}

bool XvfbServer::start()
{
    m_process = std::make_unique<QProcess>();
    // -displayfd 1: the server picks a free display and writes its number to
    // standard output once it accepts clients.
    m_process->start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x800x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_process->waitForStarted(5000)) {
        return false;
    }
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    // Output is collected across reads because the number may arrive in pieces; the loop gives up
    // after 10 seconds or once the server exits.
    while (!output.contains('\n') && clock.elapsed() < 10000 &&
           m_process->state() == QProcess::Running) {
        m_process->waitForReadyRead(200);
        output += m_process->readAllStandardOutput();
    }
    // Trimming drops the line end, so "12\n" becomes the display ":12".
    const QByteArray number = output.trimmed();
    if (number.isEmpty()) {
        return false;
    }
    const QString display = QLatin1Char(':') + QString::fromLatin1(number);
    if (!AcceptsClients(display)) {
        return false;
    }
    // The display is set only after the probe, so isRunning means a client has already opened it.
    m_display = display;
    return true;
}

void XvfbServer::stop()
{
    m_display.clear();
    if (!m_process) {
        return;
    }
    m_process->terminate();
    if (!m_process->waitForFinished(3000)) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    // Read before the process is released, so the messages of failed tries stay in the log.
    m_log += QString::fromLocal8Bit(m_process->readAllStandardError());
    m_process.reset();
}

QString XvfbServer::log() const
{
    return m_log +
           (m_process ? QString::fromLocal8Bit(m_process->readAllStandardError()) : QString());
}
