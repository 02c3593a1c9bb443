#include "tests/support/app_fixture.h"

#include "controls/memo.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace test_support;

namespace {

class TabOrder : public AppFixture {
protected:
    std::vector<controls::FormBase*> forms() { return {&form1(), &form2(), &form3(), &form4()}; }

    // The controls Tab visits, from the first one on, once round the window.
    static std::vector<QWidget*> tabStops(QWidget* form)
    {
        std::vector<QWidget*> stops;
        // The focus chain is a ring through all widgets of the window, so the walk starts behind
        // the form and ends on coming back to it.
        for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
            // Keeps only what Tab would stop on. isVisibleTo asks whether the control would show
            // if the form did, which lets hidden windows be tested; a control with a focus proxy
            // is skipped because it passes the focus on.
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(form) &&
                !w->focusProxy() && std::find(stops.begin(), stops.end(), w) == stops.end())
                stops.push_back(w);
        }
        return stops;
    }
    static QStringList names(const std::vector<QWidget*>& widgets)
    {
        // Order and length are kept, and a control without a name gives an empty string, so
        // comparing lists also notices missing or extra stops.
        QStringList result;
        for (QWidget* w : widgets)
            result << w->objectName();
        return result;
    }
    // Every control enabled, as the steps enable them one after another.
    void enableEverything()
    {
        for (controls::FormBase* form : forms()) {
            for (QWidget* child : form->findChildren<QWidget*>())
                child->setEnabled(true);
        }
    }
};

TEST_F(TabOrder, EveryStepButtonOfEveryWindowIsReachable)
{
    enableEverything();
    for (controls::FormBase* form : forms()) {
        const std::vector<QWidget*> stops = tabStops(form);
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            // The exercise's buttons show only in the exercise mode.
            if (!button->isVisibleTo(form))
                continue;
            EXPECT_NE(std::find(stops.begin(), stops.end(), button), stops.end())
                << form->objectName().toStdString() << "." << button->objectName().toStdString();
        }
    }
}

TEST_F(TabOrder, FollowsTheLayoutTopToBottomAndLeftToRightInEachBox)
{
    enableEverything();
    // The input side, the console with its buttons, then the output side; then the controls
    // placed on the window itself, by their lines. The grids' surfaces are stops of their
    // boxes, where the boxes stand.
    const QStringList mainWindow = {
        QStringLiteral("Memo1"),     QStringLiteral("BitBtn2"),   QStringLiteral("BitBtn4"),
        QStringLiteral("Edit2"),     QStringLiteral("CheckBox1"), QStringLiteral("BitBtn5"),
        QStringLiteral("Edit1"),     QStringLiteral("ComboBox2"), QStringLiteral("Edit5"),
        QStringLiteral("ComboBox1"), QStringLiteral("Edit7"),     QStringLiteral("Edit8"),
        QStringLiteral("Edit9"),     QStringLiteral("BitBtn3"),   QStringLiteral("BitBtn1"),
        QStringLiteral("BitBtn6"),   QStringLiteral("Button1"),   QStringLiteral("Button2"),
        QStringLiteral("BitBtn7"),   QString(),                   QString(),
        QStringLiteral("ComboBox3"), QStringLiteral("GroupBox9Surface"), QStringLiteral("GroupBox7Surface"),
        QStringLiteral("Edit4"),     QStringLiteral("Memo3"),     QStringLiteral("GroupBox8Surface"),
        QStringLiteral("Edit6"),     QStringLiteral("GroupBox10Surface"), QStringLiteral("Memo2"),
        QStringLiteral("BitBtn8"),   QStringLiteral("Memo4"),     QStringLiteral("BitBtn9"),
        QStringLiteral("CheckBox2"), QStringLiteral("Edit3"),     QStringLiteral("GroupBox3Surface"),
    };
    EXPECT_EQ(names(tabStops(&form1())).join(u' ').toStdString(), mainWindow.join(u' ').toStdString())
        << "the two empty names are the radio items";

    const QStringList transpositionWindow = {
        QStringLiteral("BitBtn2"), QStringLiteral("Edit1"), QStringLiteral("Edit2"),   QStringLiteral("CheckBox1"),
        QStringLiteral("BitBtn7"), QStringLiteral("BitBtn3"), QStringLiteral("Edit5"), QStringLiteral("Memo1"),
        QStringLiteral("Edit6"),   QStringLiteral("Edit7"), QStringLiteral("BitBtn4"), QStringLiteral("BitBtn6"),
        QStringLiteral("BitBtn5"), QStringLiteral("Memo2"), QStringLiteral("BitBtn1"), QStringLiteral("GroupBox1Surface"),
    };
    EXPECT_EQ(names(tabStops(&form2())).join(u' ').toStdString(), transpositionWindow.join(u' ').toStdString());

    // Every window: within a box, each next stop stands lower, or on the same line further right.
    for (controls::FormBase* form : forms()) {
        const std::vector<QWidget*> stops = tabStops(form);
        for (std::size_t i = 1; i < stops.size(); ++i) {
            QWidget* before = stops[i - 1];
            QWidget* after = stops[i];
            if (before->parentWidget() != after->parentWidget())
                continue;
            const bool sameLine = std::abs(after->y() - before->y()) <= 8;
            EXPECT_TRUE(sameLine ? after->x() > before->x() : after->y() > before->y())
                << form->objectName().toStdString() << ": " << before->objectName().toStdString() << " then "
                << after->objectName().toStdString();
        }
    }
}

// The keyword box's line edit, set after the box was made, once stood apart from its box in
// the focus chain, where Shift+Tab from the message field stopped in it.
TEST_F(TabOrder, ShiftTabFromTheMessageGoesToTheLastControlNotIntoTheKeyword)
{
    form1().show();
    QApplication::setActiveWindow(&form1());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
    form1().Memo1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form1().Memo1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form1().focusWidget()->objectName().toStdString(), tabStops(&form1()).back()->objectName().toStdString());
    QTest::keyClick(form1().focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form1().focusWidget()->objectName().toStdString(),
              tabStops(&form1()).rbegin()[1]->objectName().toStdString());
}

// Tab and Shift+Tab pressed as a user presses them: Shift+Tab goes back the way Tab came,
// stop by stop, in every window, from the first control round to the last.
TEST_F(TabOrder, ShiftTabRetracesTabInEveryWindow)
{
    enableEverything();
    for (controls::FormBase* form : {static_cast<controls::FormBase*>(&form1()), static_cast<controls::FormBase*>(&form2()),
                                     static_cast<controls::FormBase*>(&form3()), static_cast<controls::FormBase*>(&form4()),
                                     static_cast<controls::FormBase*>(&form5())}) {
        SCOPED_TRACE(form->objectName().toStdString());
        form->show();
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        const std::vector<QWidget*> stops = tabStops(form);
        ASSERT_FALSE(stops.empty());
        stops.front()->setFocus(Qt::TabFocusReason);
        // The widget that shows the focus: a combo box's typed text stands for its box.
        const auto focused = [form] {
            QWidget* w = form->focusWidget();
            for (QWidget* up = w; up && up != form; up = up->parentWidget()) {
                if (up->focusProxy() == w)
                    return up;
            }
            return w;
        };
        // Round the window once with Tab, then back with Shift+Tab.
        const QString first = focused()->objectName();
        QStringList forward{first};
        do {
            QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
            forward << focused()->objectName();
        } while (forward.back() != first && forward.size() <= 2 * int(stops.size()));
        QStringList backward{first};
        do {
            QTest::keyClick(form->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << focused()->objectName();
        } while (backward.back() != first && backward.size() <= 2 * int(stops.size()));
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(backward.join(u' ').toStdString(), forward.join(u' ').toStdString());
        form->hide();
    }
}

TEST_F(TabOrder, ResultMemosCanBeSelectedButNotChanged)
{
    const std::vector<controls::Memo*> results = {form1().Memo2, form1().Memo3, form1().Memo4, form2().Memo1,
                                                  form2().Memo2, form3().Memo1, form3().Memo2};
    for (controls::Memo* memo : results) {
        // Names such as Memo1 occur in several windows, so the trace gives the window as well.
        SCOPED_TRACE(memo->window()->objectName().toStdString() + "." + memo->objectName().toStdString());
        // Setting the text from code works on a read-only memo and gives the key presses below a
        // known content to leave unchanged.
        memo->setText(QStringLiteral("0123456789"));
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("55"));
        QTest::keyClick(memo, Qt::Key_Backspace);
        EXPECT_EQ(memo->text(), QStringLiteral("0123456789"));
        // Selecting everything must still work, which a disabled memo would not allow.
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("0123456789"));
    }
    EXPECT_FALSE(form1().Memo1->isReadOnly()) << "the message is typed";
}

} // namespace
