#pragma once

#include "Desktop.h"
#include "ProgramRun.h"
#include "XvfbServer.h"
#include "support/FactorySettings.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A control's rectangle in twips from its window's top-left corner.
struct TwipRect {
    int left, top, width, height;
};

// Each journey gets its own X server and settings folder, and drives the
// real program through them as a person would.
class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program; it is ended, if still running, with the test.
    void startProgram(ProgramRun::Environment environment = {});
    // Starts the program and waits for its main window.
    QString startAndWaitForMainWindow(ProgramRun::Environment environment = {});
    ProgramRun::Environment defaultEnvironment() const;

    // The main window, if it is on the screen.
    QString mainWindow() const;
    // The main window, waited for.
    QString waitForMainWindow() const;
    // A visible window of the given size in pixels, waited for.
    QString waitForWindowOfSize(QSize size) const;
    // The error report's message box, waited for.
    QString waitForReport() const;
    // Closes the report with Enter.
    void dismissReport(const QString& report) const;

    // The screen point of a control of a window: its centre, or a point
    // towards its left end for buttons whose caption stands at the left.
    QPoint at(const QString& window, TwipRect control) const;
    QPoint atLeftOf(const QString& window, TwipRect control) const;
    void click(const QString& window, TwipRect control) const;
    // Clicks into a text box, selects what it holds and types over it; a
    // line feed in the text is typed as Enter.
    void typeInto(const QString& window, TwipRect box, const QString& text) const;

    QString settingsPath() const;
    QByteArray settingsBytes() const;
    void writeSettings(const QByteArray& bytes) const;
    // Saves a screenshot into the build tree under the journey's name.
    void screenshot(const QString& step) const;

    XvfbServer m_xvfb;
    Desktop m_desktop{m_xvfb.display()};
    QTemporaryDir m_home;
    std::unique_ptr<ProgramRun> m_program;
};

// The factory settings file, byte for byte.
inline const QByteArray& kFactorySettings = zl::test::kFactoryBytes;
