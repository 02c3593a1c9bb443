#include "tests/support/app_fixture.h"
#include "tests/support/language_scope.h"

#include "controls/memo.h"
#include "controls/message_sink.h"
#include "translations/language.h"

#include <QMenuBar>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>

using namespace test_support;

namespace {

class KeyboardWalk : public AppFixture {
protected:
    // Enter in the window as a user presses it: to the control that has the focus. Returns
    // the name of the button that had it.
    static QString pressEnter(controls::FormBase& form)
    {
        QWidget* focused = form.focusWidget();
        if (!focused) {
            ADD_FAILURE() << "nothing has the focus in " << form.objectName().toStdString();
            return {};
        }
        const QString name = focused->objectName();
        QTest::keyClick(focused, Qt::Key_Return);
        return name;
    }
    static QStringList pressEnterTimes(controls::FormBase& form, int times)
    {
        QStringList pressed;
        for (int i = 0; i < times; ++i)
            pressed << pressEnter(form);
        return pressed;
    }
};

// From the message on, Enter alone walks every step of the three encoding windows: after
// each step the focus waits on the next one, never on a clear or close button.
TEST_F(KeyboardWalk, EnterWalksTheStepsFromTheMessageToTheFinishedMessage)
{
    const QString message = form1().Memo1->text();
    form1().Memo1->setFocus();
    QTest::keyClick(form1().Memo1, Qt::Key_Tab);
    EXPECT_EQ(pressEnterTimes(form1(), 5), (QStringList{QStringLiteral("BitBtn2"), QStringLiteral("BitBtn6"),
                                                        QStringLiteral("Button1"), QStringLiteral("Button2"),
                                                        QStringLiteral("BitBtn7")}));
    EXPECT_FALSE(form1().Memo1->text().isEmpty());
    ASSERT_TRUE(form2().isVisible());

    EXPECT_EQ(pressEnterTimes(form2(), 5), (QStringList{QStringLiteral("BitBtn2"), QStringLiteral("BitBtn7"),
                                                        QStringLiteral("BitBtn3"), QStringLiteral("BitBtn4"),
                                                        QStringLiteral("BitBtn5")}));
    ASSERT_TRUE(form3().isVisible());
    EXPECT_EQ(pressEnterTimes(form3(), 4), (QStringList{QStringLiteral("BitBtn2"), QStringLiteral("BitBtn3"),
                                                        QStringLiteral("BitBtn4"), QStringLiteral("BitBtn5")}));
    EXPECT_TRUE(form2().isVisible());
    EXPECT_TRUE(form3().isVisible());
    EXPECT_FALSE(work().triangles().finishedMessage.isEmpty());
    EXPECT_EQ(messages(), std::vector<controls::ShownMessage>());
}

// A cleaning refused for an empty message is the step to press again: the focus stays on it
// and does not pass on to "Eingabetext löschen".
TEST_F(KeyboardWalk, ARefusedStepKeepsTheFocus)
{
    form1().Memo1->clear();
    form1().BitBtn2->setFocus();
    EXPECT_EQ(pressEnter(form1()), QStringLiteral("BitBtn2"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(form1().focusWidget(), form1().BitBtn2);
}

// Every step button carries an Alt+letter, none used twice in its window; the letters stay
// the captions' own.
// Each step button of each window has a mnemonic, and no two buttons or menus of a window
// share one: Alt and a letter two of them claim presses neither.
void expectUniqueMnemonics(Project1& project)
{
    const std::vector<std::pair<controls::FormBase*, std::vector<QAbstractButton*>>> windows = {
        {&project.form1(),
         {project.form1().BitBtn2, project.form1().BitBtn6, project.form1().Button1, project.form1().Button2,
          project.form1().BitBtn7}},
        {&project.form2(),
         {project.form2().BitBtn2, project.form2().BitBtn7, project.form2().BitBtn3, project.form2().BitBtn4,
          project.form2().BitBtn5}},
        {&project.form3(), {project.form3().BitBtn2, project.form3().BitBtn3, project.form3().BitBtn4,
                            project.form3().BitBtn5}},
        {&project.form5(),
         {project.form5().BitBtn8, project.form5().BitBtn7, project.form5().BitBtn2, project.form5().BitBtn3,
          project.form5().BitBtn4, project.form5().BitBtn5, project.form5().BitBtn6}},
    };
    for (const auto& [window, steps] : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        for (QAbstractButton* step : steps)
            EXPECT_FALSE(QKeySequence::mnemonic(step->text()).isEmpty()) << step->objectName().toStdString();
        std::map<QString, QString> claimed;
        const auto claim = [&claimed](const QString& text, const QString& by) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(text);
            if (mnemonic.isEmpty())
                return;
            const auto [place, fresh] = claimed.emplace(mnemonic.toString(), by);
            EXPECT_TRUE(fresh) << by.toStdString() << " repeats " << mnemonic.toString().toStdString() << " of "
                               << place->second.toStdString();
        };
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            claim(button->text(), button->objectName());
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            for (const QAction* menu : bar->actions())
                claim(menu->text(), QStringLiteral("the menu ") + menu->text());
        }
    }
}

TEST_F(KeyboardWalk, EveryStepButtonHasAMnemonicUniqueInItsWindow) { expectUniqueMnemonics(project()); }

TEST(Mnemonics, EveryStepButtonHasOneUniqueInItsWindowInEnglishToo)
{
    const LanguageScope english(translations::Language::English);
    controls::MessageRecorder messages;
    Project1 project(messages, 1);
    expectUniqueMnemonics(project);
}

TEST_F(KeyboardWalk, AltAndTheLetterPressesTheStep)
{
    QApplication::setActiveWindow(&form1());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
    QTest::keyClick(&form1(), Qt::Key_B, Qt::AltModifier);
    QTest::qWait(300); // the button's animated click
    EXPECT_FALSE(form1().BitBtn2->isEnabled());
    EXPECT_EQ(work().cleanedText().size(), 355);
    EXPECT_EQ(form1().focusWidget(), form1().BitBtn6);
}

// Esc closes (hides) each secondary window; the main window stays.
TEST_F(KeyboardWalk, EscClosesASecondaryWindow)
{
    for (controls::FormBase* window : std::initializer_list<controls::FormBase*>{&form2(), &form3(), &form4(), &form5()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    }
    form1().Memo1->clear();
    QTest::keyClick(form1().Edit9, Qt::Key_Escape);
    EXPECT_TRUE(form1().isVisible());
}

// On a screen smaller than the window the steps leave the view where it is, so that the next
// click lands where the user aims.
TEST_F(KeyboardWalk, StepsDoNotScrollAWindowSmallerThanItsLayout)
{
    project().fitWindowsToScreen();
    form1().show();
    QApplication::setActiveWindow(&form1());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
    ASSERT_LT(form1().height(), form1().Panel1->height()) << "the test needs a screen smaller than the window";
    for (const char* step : {"BitBtn2", "BitBtn6", "Button1", "Button2"}) {
        SCOPED_TRACE(step);
        click(&form1(), QString::fromLatin1(step));
        EXPECT_EQ(form1().Panel1->pos(), QPoint(0, form1().MenuBar->height()));
    }
    EXPECT_EQ(messages(), std::vector<controls::ShownMessage>());
}

} // namespace
