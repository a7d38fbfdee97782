#pragma once

#include "support/ScopedEnvironment.h"
#include "windows/Form1.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// One main window for a whole suite, as the program has one. Loading it loads
// the settings file: a settings folder of the suite's own keeps the user's
// file out of reach, and XDG_CONFIG_HOME goes back as it was with the window.
class SuiteMainWindow {
public:
    SuiteMainWindow() : m_form(std::make_unique<zl::Form1>()) {}

    zl::Form1& form() { return *m_form; }

private:
    // Made in this order, undone in the other: the window goes first.
    QTemporaryDir m_config;
    ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", QFile::encodeName(m_config.path())};
    std::unique_ptr<zl::Form1> m_form;
};
