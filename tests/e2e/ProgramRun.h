#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// The built program, started as a user starts it, on a given display, with
// its own settings folder and print system.
class ProgramRun {
public:
    struct Environment {
        QString display;
        QString configHome;          // XDG_CONFIG_HOME; unset when empty
        QString cupsServer;          // CUPS_SERVER; the machine's own when empty
        QStringList extraVariables;  // NAME=value
        QStringList wrapper;         // a command that starts the program, e.g. setpriv
        QStringList unset;           // names of variables the program must not see
        QString workingDirectory;    // the test's own when empty
        QString program;             // the built program when empty
    };

    explicit ProgramRun(const Environment& environment);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    bool waitForExit(int timeoutMs = 10000);
    int exitCode() const { return m_process.exitCode(); }
    bool crashed() const { return m_process.exitStatus() == QProcess::CrashExit; }
    // The files the running program has mapped, libraries among them, as
    // /proc lists them.
    QString mappedFiles() const;
    // What the program wrote to standard error so far.
    QString errors();

private:
    QProcess m_process;
    // Standard error goes to a file, so that nothing need pump the pipe.
    QTemporaryFile m_errors;
};
