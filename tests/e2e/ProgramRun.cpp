/*
 * Starts the program under test as a child process whose environment is built from the test's
 * settings. It can also wrap the start in another command. The program's standard error is
 * captured to a file, and its memory mappings can be read from /proc. The destructor kills a run
 * that is still going, so each test ends without a leftover process.
 */
#include "ProgramRun.h"

#include <QFile>
#include <QProcessEnvironment>

ProgramRun::ProgramRun(const Environment& environment)
{
    // The environment starts from the test's own; settings applied later override earlier ones, so
    // unset names are removed last.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // The tests themselves run offscreen; the program gets the real display.
    variables.remove(QStringLiteral("QT_QPA_PLATFORM"));
    variables.insert(QStringLiteral("DISPLAY"), environment.display);
    // An empty config home removes the variable instead of setting it to an empty value.
    if (environment.configHome.isEmpty()) {
        variables.remove(QStringLiteral("XDG_CONFIG_HOME"));
    } else {
        variables.insert(QStringLiteral("XDG_CONFIG_HOME"), environment.configHome);
    }
    if (!environment.cupsServer.isEmpty()) {
        variables.insert(QStringLiteral("CUPS_SERVER"), environment.cupsServer);
    }
    for (const QString& variable : environment.extraVariables) {
        // Each entry is split at its first '=': "A=b=c" sets A to "b=c".
        variables.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    }
    for (const QString& name : environment.unset) {
        variables.remove(name);
    }
    m_process.setProcessEnvironment(variables);
    if (!environment.workingDirectory.isEmpty()) {
        m_process.setWorkingDirectory(environment.workingDirectory);
    }
    m_errors.open();
    // Standard error goes to the temporary file, which errors() reads back by name.
    m_process.setStandardErrorFile(m_errors.fileName());
    const QString program =
        environment.program.isEmpty() ? QStringLiteral(ZL_PROGRAM_PATH) : environment.program;
    if (environment.wrapper.isEmpty()) {
        m_process.setProgram(program);
    } else {
        m_process.setProgram(environment.wrapper.first());
        // The wrapper's first word becomes the program, and the program path is appended to the
        // wrapper's remaining arguments: {"valgrind", "-q"} runs valgrind -q with the program path
        // last.
        m_process.setArguments(environment.wrapper.mid(1) << program);
    }
    m_process.start();
    m_process.waitForStarted(10000);
}

ProgramRun::~ProgramRun()
{
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool ProgramRun::waitForExit(int timeoutMs)
{
    // A process that is no longer running counts as exited at once, with no wait.
    return !isRunning() || m_process.waitForFinished(timeoutMs);
}

QString ProgramRun::mappedFiles() const
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(m_process.processId()));
    // Returns an empty string when the maps file cannot be opened.
    return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
}

QString ProgramRun::errors()
{
    QFile file(m_errors.fileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}
