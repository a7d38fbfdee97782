/*
 * Checks that installing the Italian translations makes the standard context menus of
 * MultiLineTextBox and TextBox show Italian action texts. actionTexts reduces each action to its
 * bare label. TearDown removes and deletes the translator, so later tests see untranslated texts.
 */
#include "platform/MultiLineTextBox.h"
#include "platform/TextBox.h"
#include "platform/Translations.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

using zl::platform::InstallItalianTranslations;

namespace {

// The texts of a context menu's actions, without their accelerator marks.
QStringList actionTexts(QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            // The shortcut follows a tab, so "&Copia\tCtrl+C" becomes "Copia".
            texts.append(action->text().remove(u'&').section(u'\t', 0, 0));
        }
    }
    return texts;
}

// The translations stay installed only for the test that installs them.
class TranslationsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_translator != nullptr) {
            QCoreApplication::removeTranslator(m_translator);
            // Removed from the application before deletion, so the application never holds a
            // deleted translator.
            delete m_translator;
        }
    }

    QTranslator* m_translator = nullptr;
};

TEST_F(TranslationsTest, TheBoxesContextMenusSpeakItalian)
{
    m_translator = InstallItalianTranslations(*QCoreApplication::instance());
    // A null translator means the translations could not be installed, and the rest of the test
    // would be meaningless.
    ASSERT_NE(m_translator, nullptr) << "Qt's Italian translations are not installed";

    zl::platform::MultiLineTextBox address;
    address.setPlainText(QStringLiteral("Mario Rossi"));
    const std::unique_ptr<QMenu> addressMenu(address.createStandardContextMenu());
    const QStringList texts = actionTexts(*addressMenu);
    for (const char* expected :
         {"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected)))
            << expected << " in " << texts.join(u", ").toStdString();
    }

    zl::platform::TextBox coordinate;
    const std::unique_ptr<QMenu> coordinateMenu(coordinate.createStandardContextMenu());
    EXPECT_TRUE(actionTexts(*coordinateMenu).contains(QStringLiteral("Incolla")));
}

}  // namespace
