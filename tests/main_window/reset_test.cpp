/*
 * Checks what the button BitBtn3 does to a used window: which inputs stay, which results go back
 * to their start state, and which letters fill the text grid. The fixture class takes snapshots of
 * the forms as plain values, Inputs for what must survive and Results for what must be as at
 * start, and the tests compare snapshots from before and after the click. The new letters are
 * predicted by replaying a second generator from the same seed, so the number of random draws made
 * before the reset matters.
 */
#include "tests/support/app_fixture.h"

#include "cells/cell_grid.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/random_source.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace test_support;
using namespace cells::colours;

namespace {

// The inputs of the key material, which the reset leaves for the next message.
struct Inputs {
    QStringList texts;
    QStringList statusPanels;
    // The defaulted comparison covers all members, so a field added to the struct is compared
    // without further work, provided that inputs() fills it.
    bool operator==(const Inputs&) const = default;
};

// What the steps after the cleaning show: after the reset as at program start.
struct Results {
    QMap<QString, QString> unitTexts;
    QStringList controlTexts;
    QStringList statusPanels;
    std::vector<QStringList> gridTexts;
    std::vector<std::vector<bool>> gridVisibility;
    // One entry for each grid, running through form2, form3 and form4 in that order.
    std::vector<QStringList> secondaryGrids;
    bool operator==(const Results&) const = default;
};

class Reset : public AppFixture {
protected:
    Inputs inputs()
    {
        TForm1& f = form1();
        Inputs state;
        state.texts = {f.ComboBox1->currentText(), f.ComboBox2->currentText(), f.ComboBox3->currentText(),
                       f.Edit5->text(), f.Edit7->text(), f.Edit8->text(), f.Edit9->text(), f.Edit2->text(),
                       f.Edit3->text(), f.Label1->text(), f.Label2->text(), f.Label7->text()};
        // These panels hold the values of the key material, for example 3 the date and 7 the
        // keyword; the captions lie between them. Panels 1, 17 and 19 belong to the results
        // instead.
        for (const int panel : {3, 5, 7, 9, 11, 13, 15})
            state.statusPanels << f.StatusBar1->panelText(panel);
        return state;
    }

    Results results()
    {
        TForm1& f = form1();
        Results state;
        state.unitTexts = f.unitTexts();
        // Taken out so that the comparison with the start does not cover this entry, which may
        // differ after a reset.
        state.unitTexts.remove(QStringLiteral("SavedBlankPositions"));
        state.controlTexts = {f.Edit1->text(), f.Edit4->text(), f.Memo3->text(), f.Memo4->text(),
                              f.BitBtn8->text(), f.Label3->text(), f.Label4->text(), f.Label5->text(),
                              f.Label6->text(), f.Label8->text(), f.Label9->text()};
        for (const int panel : {1, 17, 19})
            state.statusPanels << f.StatusBar1->panelText(panel);
        for (const cells::CellGrid* grid : f.grids()) {
            // The text grid gets new letters at a reset and cannot equal its start state; its
            // contents and colours are checked on their own.
            if (grid == &f.TextCells)
                continue;
            state.gridTexts.push_back(texts(*grid));
            std::vector<bool> visible;
            // Kept beside the texts because a row left showing with empty cells would not stand
            // out in the texts alone.
            for (int i = 0; i < grid->size(); ++i)
                visible.push_back(grid->at(i).visible);
            state.gridVisibility.push_back(visible);
        }
        for (QWidget* window : std::initializer_list<QWidget*>{&form2(), &form3(), &form4()}) {
            for (const cells::CellGrid* grid : static_cast<controls::FormBase*>(window)->grids())
                state.secondaryGrids.push_back(texts(*grid));
        }
        return state;
    }

    // The letters the program's one generator gives after its start-up draws.
    QString lettersAfterStart()
    {
        controls::RandomSource generator(seed_);
        generator.seed();
        // Throws away the 625 draws used up at start, so that the next 625 are the ones the reset
        // should take. A draw added anywhere between start and reset would shift the whole
        // expected text.
        for (int i = 0; i < 625; ++i)
            generator.below(26);
        QString letters;
        for (int i = 0; i < 625; ++i)
            letters += QChar(u'A' + generator.below(26));
        return letters;
    }
};

TEST_F(Reset, UnlocksInputsRestartsStepsAndDrawsNewLetters)
{
    TForm1& f = form1();
    // Must be taken before the first click, as it is the yardstick for the state after the reset.
    const Results atStart = results();
    // The start message through every step of the window, with an agent number above 16 so
    // that the extended rows of the block appear.
    for (int i = 0; i < 5; ++i)
        spinUp(&f, QStringLiteral("UpDown6"));
    // The order matters: BitBtn6, Button1, Button2 and BitBtn7 start disabled and have to be
    // unlocked by the steps before them.
    for (const char* step : {"BitBtn2", "BitBtn6", "Button1", "Button2", "BitBtn8", "BitBtn7"})
        click(&f, QString::fromLatin1(step));
    ASSERT_TRUE(messages().empty());
    // Makes sure the extended rows really came up; otherwise the later comparison of visibility
    // would not show that the reset hides them.
    ASSERT_TRUE(f.ChainCells.at(109).visible);
    // Caption, colours and open windows are set by hand to something other than the expected
    // outcome, so that the checks below can only pass if the reset acts on them.
    f.BitBtn4->setText(QStringLiteral("Block-Text"));
    f.TextCells.setBackground(0, clYellow);
    f.TextCells.setFontColor(0, clRed);
    form3().show();
    form4().show();
    // Read after the spinning, so the agent number that has to survive is 18, not the 13 of the
    // start.
    const Inputs before = inputs();
    const QString expectedLetters = lettersAfterStart();

    click(&f, QStringLiteral("BitBtn3"));

    for (QWidget* input : std::initializer_list<QWidget*>{f.Edit9, f.RadioGroup1, f.CheckBox1, f.UpDown1, f.UpDown2,
                                                          f.UpDown6, f.UpDown5, f.ComboBox2, f.ComboBox3,
                                                          f.ComboBox1, f.BitBtn2})
        EXPECT_TRUE(input->isEnabled()) << input->objectName().toStdString();
    // BitBtn5 is locked here, after a full run, while a reset right after start leaves it enabled.
    for (QWidget* step : std::initializer_list<QWidget*>{f.BitBtn4, f.BitBtn6, f.BitBtn7, f.Button1, f.Button2,
                                                         f.BitBtn5})
        EXPECT_FALSE(step->isEnabled()) << step->objectName().toStdString();
    EXPECT_EQ(f.BitBtn4->text(), QStringLiteral("Fünfer-Gruppen schalten"));
    EXPECT_FALSE(form2().isVisible());
    EXPECT_FALSE(form3().isVisible());
    EXPECT_FALSE(form4().isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Edit6->text(), QString());
    EXPECT_EQ(f.Memo1->text(), QString());
    EXPECT_EQ(f.Memo2->text(), QString());

    EXPECT_EQ(texts(f.TextCells).join(QString()), expectedLetters);
    for (int i = 0; i < f.TextCells.size(); ++i) {
        EXPECT_EQ(f.TextCells.at(i).background, clSkyBlue) << "text cell " << i;
        EXPECT_EQ(f.TextCells.at(i).fontColor, clBlack) << "text cell " << i;
    }

    // The key material stays for the next message; nothing of the last one stays in view.
    EXPECT_TRUE(inputs() == before);
    const Results after = results();
    EXPECT_EQ(after.unitTexts, atStart.unitTexts);
    // Includes the caption of BitBtn8, which the run above switched by clicking it.
    EXPECT_EQ(after.controlTexts, atStart.controlTexts);
    EXPECT_EQ(after.statusPanels, atStart.statusPanels);
    EXPECT_TRUE(after.gridTexts == atStart.gridTexts);
    EXPECT_TRUE(after.gridVisibility == atStart.gridVisibility);
    EXPECT_TRUE(after.secondaryGrids == atStart.secondaryGrids);
    EXPECT_TRUE(messages().empty());
}

// The blanks of a ticked box come from the next derivation; a position set by hand in
// between would be overwritten unseen.
TEST_F(Reset, WithTheBlankBoxTickedKeepsTheBlankSpinnersLocked)
{
    TForm1& f = form1();
    // The check box starts disabled, so these two steps come first to make the click on it count.
    click(&f, QStringLiteral("BitBtn2"));
    click(&f, QStringLiteral("BitBtn6"));
    click(&f, QStringLiteral("CheckBox1"));
    ASSERT_TRUE(f.CheckBox1->isChecked());

    click(&f, QStringLiteral("BitBtn3"));

    EXPECT_TRUE(f.CheckBox1->isEnabled());
    EXPECT_TRUE(f.CheckBox1->isChecked());
    EXPECT_FALSE(f.UpDown1->isEnabled());
    EXPECT_FALSE(f.UpDown2->isEnabled());
    // Cleared, the box gives the spinners back as they were before the tick.
    click(&f, QStringLiteral("CheckBox1"));
    EXPECT_TRUE(f.UpDown1->isEnabled());
    EXPECT_TRUE(f.UpDown2->isEnabled());
    EXPECT_EQ(f.UpDown1->position(), 8);
    EXPECT_EQ(f.UpDown2->position(), 9);
}

TEST_F(Reset, RightAfterStartEnablesTheBlankCheckBoxAndKeepsTheDeleteButton)
{
    ASSERT_FALSE(form1().CheckBox1->isEnabled());
    click(&form1(), QStringLiteral("BitBtn3"));
    EXPECT_TRUE(form1().CheckBox1->isEnabled());
    EXPECT_TRUE(form1().BitBtn5->isEnabled());
    EXPECT_TRUE(form1().UpDown3->isEnabled());
    EXPECT_TRUE(form1().Edit5->isEnabled());
}

} // namespace
