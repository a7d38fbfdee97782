#include "ProgramRun.h"

#include <QProcessEnvironment>

ProgramRun::ProgramRun(const Environment& environment)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // The tests themselves run offscreen; the program gets the real display.
    variables.remove(QStringLiteral("QT_QPA_PLATFORM"));
    variables.insert(QStringLiteral("DISPLAY"), environment.display);
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), environment.configHome);
    if (!environment.cupsServer.isEmpty()) {
        variables.insert(QStringLiteral("CUPS_SERVER"), environment.cupsServer);
    }
    m_process.setProcessEnvironment(variables);
    m_process.setProgram(QStringLiteral(ZL_PROGRAM_PATH));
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
    return !isRunning() || m_process.waitForFinished(timeoutMs);
}

QString ProgramRun::errors()
{
    m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
    return m_errors;
}
