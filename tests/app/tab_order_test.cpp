#include "tests/support/app_fixture.h"

#include "controls/memo.h"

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
        for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(form) &&
                !w->focusProxy() && std::find(stops.begin(), stops.end(), w) == stops.end())
                stops.push_back(w);
        }
        return stops;
    }
    static QStringList names(const std::vector<QWidget*>& widgets)
    {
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

TEST_F(TabOrder, ResultMemosCanBeSelectedButNotChanged)
{
    const std::vector<controls::Memo*> results = {form1().Memo2, form1().Memo3, form1().Memo4, form2().Memo1,
                                                  form2().Memo2, form3().Memo1, form3().Memo2};
    for (controls::Memo* memo : results) {
        SCOPED_TRACE(memo->window()->objectName().toStdString() + "." + memo->objectName().toStdString());
        memo->setText(QStringLiteral("0123456789"));
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("55"));
        QTest::keyClick(memo, Qt::Key_Backspace);
        EXPECT_EQ(memo->text(), QStringLiteral("0123456789"));
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("0123456789"));
    }
    EXPECT_FALSE(form1().Memo1->isReadOnly()) << "the message is typed";
}

} // namespace
