#pragma once

#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "support/FactorySettings.h"
#include "support/ScopedEnvironment.h"
#include "support/SpecialFiles.h"
#include "windows/Form1.h"
#include "windows/Form2.h"

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

using zl::test::FactoryTexts;
using zl::test::kFactoryBytes;

// The program as a user meets it: a configuration folder of the test's own,
// on the real file system, the main window started as main() starts it, and
// the setup window reached through its picture button, which builds it the
// first time.
class SetupWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_config.isValid()); }

    void TearDown() override { m_form1.reset(); }

    QString settingsPath() const
    {
        return m_config.path() + QStringLiteral("/zelvo-e-lettere/ndrc.dll");
    }

    // A settings file that the next start finds.
    void writeSettings(const QByteArray& bytes) const
    {
        ASSERT_TRUE(QDir().mkpath(m_config.path() + QStringLiteral("/zelvo-e-lettere")));
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Something other than a regular file at the settings path, in place of
    // whatever stood there. The program may run as nobody meanwhile: it can
    // reach the settings folder and write in it, so that a save that went
    // wrong there would show.
    void putSpecialFile(zl::test::SpecialFile file) const
    {
        const QString folder = m_config.path() + QStringLiteral("/zelvo-e-lettere");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(m_config.path()).constData(), 0711), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        QFile::remove(settingsPath());
        QFile::remove(zl::test::FifoBeside(settingsPath()));
        ASSERT_NO_FATAL_FAILURE(zl::test::MakeSpecialFile(file, settingsPath()));
    }

    QByteArray settingsBytes() const
    {
        QFile file(settingsPath());
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return file.readAll();
    }

    // A start of the program: the main window reads the settings,
    // then shows.
    void start()
    {
        m_form1.reset();
        m_form1 = std::make_unique<zl::Form1>();
        m_form1->show();
        m_form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form1.get()));
    }

    void openSetup()
    {
        QTest::mouseClick(form1().Image2()(zl::Form1::Setup), Qt::LeftButton);
        ASSERT_NE(form1().setupWindow(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form2()));
    }

    void clickTorna() { QTest::mouseClick(form2().Command1(), Qt::LeftButton); }

    zl::Form1& form1() { return *m_form1; }
    zl::Form2& form2() { return *m_form1->setupWindow(); }
    zl::platform::TextBox* box(int index) { return form2().Text1()(index); }
    QRadioButton* option(int index) { return form2().Option1()(index); }

    // The settings the program holds, as a print would use them.
    QStringList settingsTexts() { return zl::test::TextsOf(form1().settings()); }

    QStringList boxTexts()
    {
        QStringList texts;
        for (const auto& [index, text1] : form2().Text1()) {
            texts.append(text1->text());
        }
        return texts;
    }

    // Replaces a box's text by typing, as a user does: select all, delete,
    // then type the characters one key at a time.
    static void retype(zl::platform::TextBox* target, const QString& keys)
    {
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClicks(target, keys);
    }

    // Replaces a box's text by pasting it from the clipboard.
    static void paste(zl::platform::TextBox* target, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }

    QTemporaryDir m_config;
    // Read by the settings folder's lookup each time a settings path is built.
    ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", QFile::encodeName(m_config.path())};
    std::unique_ptr<zl::Form1> m_form1;
};
