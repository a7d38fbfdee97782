#pragma once

#include "Desktop.h"
#include "ProgramRun.h"
#include "XvfbServer.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Each journey gets its own X server and settings folder, and drives the
// real program through them.
class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<ProgramRun> startProgram();
    // Starts the program and waits for its main window.
    QString startAndWaitForMainWindow();

    // The centre, on the screen, of a control at the given twips of a window.
    QPoint at(const QString& window, int left, int top, int width, int height) const;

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

// The main window's title.
inline const QString kMainWindowTitle = QStringLiteral("^Zelvo e Lettere$");
