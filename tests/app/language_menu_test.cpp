#include "tests/support/app_fixture.h"
#include "tests/support/language_scope.h"

#include "app/language_menu.h"
#include "controls/builders.h"
#include "translations/language.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using test_support::AppFixture;

// The user's settings in a folder of the test's own, read by the program's windows from the
// start; given back to the user's folder afterwards.
class LanguageMenu : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsFolder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
        AppFixture::SetUp();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    QMenu* menu() { return form1().findChild<QMenu*>(QStringLiteral("LanguageMenu")); }
    QAction* item(const char* code)
    {
        return menu()->findChild<QAction*>(QStringLiteral("Language_") + QString::fromLatin1(code));
    }
    // Which item is ticked, by its code.
    QString ticked()
    {
        for (const char* code : {"de", "en"}) {
            if (item(code)->isChecked())
                return QString::fromLatin1(code);
        }
        return {};
    }

    QTemporaryDir settingsFolder_;
};

TEST_F(LanguageMenu, SitsInTheHelpMenuBeforeAboutWithEachLanguageInItsOwnName)
{
    ASSERT_NE(menu(), nullptr);
    const QList<QAction*> help = form1().HelpMenu->actions();
    const qsizetype at = help.indexOf(menu()->menuAction());
    ASSERT_GE(at, 0);
    EXPECT_EQ(help.value(at + 1), form1().ActionAbout);
    EXPECT_EQ(menu()->title(), QStringLiteral("&Sprache (Language)"));
    EXPECT_EQ(item("de")->text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(item("en")->text(), QStringLiteral("English"));
    // Nothing chosen yet: the system's language, German under the tests' C locale.
    EXPECT_EQ(ticked(), QStringLiteral("de"));
}

// The choice waits for the next start, says so in the language showing and in the one chosen,
// and leaves the windows as they are.
TEST_F(LanguageMenu, ChoosingALanguageRemembersItForTheNextStartAndSaysSo)
{
    item("en")->trigger();
    EXPECT_EQ(language_menu::rememberedLanguage(), QStringLiteral("en"));
    EXPECT_EQ(ticked(), QStringLiteral("en"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].caption, QStringLiteral("Sprache"));
    EXPECT_EQ(messages()[0].text, QStringLiteral("Ab dem nächsten Start ist die Oberfläche englisch.\n\n"
                                                 "From the next start on, the interface is in English."));
    EXPECT_EQ(form1().BitBtn3->text(), controls::retryCaption());
    EXPECT_EQ(controls::retryCaption(), QStringLiteral("&Wiederholen"));

    clearMessages();
    item("de")->trigger();
    EXPECT_EQ(language_menu::rememberedLanguage(), QStringLiteral("de"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("Ab dem nächsten Start ist die Oberfläche deutsch."));
}

TEST_F(LanguageMenu, TheNextStartTicksTheLanguageChosen)
{
    language_menu::rememberLanguage(translations::Language::English);
    Project1 next(recorder_);
    QMenu* nextMenu = next.form1().findChild<QMenu*>(QStringLiteral("LanguageMenu"));
    ASSERT_NE(nextMenu, nullptr);
    EXPECT_TRUE(nextMenu->findChild<QAction*>(QStringLiteral("Language_en"))->isChecked());
    EXPECT_FALSE(nextMenu->findChild<QAction*>(QStringLiteral("Language_de"))->isChecked());
}

} // namespace

namespace {

TEST(Guide, OpensInTheLanguageTheProgramSpeaks)
{
    // The sources' guides, since no installed one lies beside the test program.
    const QString german = Project1::guideFile();
    EXPECT_TRUE(german.endsWith(QStringLiteral("docs/anleitung.md"))) << german.toStdString();
    EXPECT_TRUE(QFileInfo::exists(german));
    const QString english = [] {
        const test_support::LanguageScope scope(translations::Language::English);
        return Project1::guideFile();
    }();
    EXPECT_TRUE(english.endsWith(QStringLiteral("docs/guide.md"))) << english.toStdString();
    EXPECT_TRUE(QFileInfo::exists(english));
}

} // namespace
