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

// Everything the reset must leave as it is.
struct KeptState {
    QMap<QString, QString> unitTexts;
    QStringList controlTexts;
    QStringList statusBar;
    std::vector<QStringList> otherGrids;
    std::vector<QStringList> secondaryGrids;
};

class Reset : public AppFixture {
protected:
    KeptState keptState()
    {
        TForm1& f = form1();
        KeptState state;
        state.unitTexts = f.unitTexts();
        state.controlTexts = {f.Edit1->text(), f.Edit4->text(), f.Memo3->text(), f.Memo4->text(),
                              f.BitBtn8->text(), f.Label1->text(), f.Label2->text(), f.Label3->text(),
                              f.Label4->text(), f.Label5->text(), f.Label6->text(), f.Label7->text(),
                              f.Label8->text(), f.ComboBox1->currentText(), f.ComboBox2->currentText(),
                              f.ComboBox3->currentText(), f.Edit5->text(), f.Edit9->text()};
        state.statusBar = f.StatusBar1->panelTexts();
        for (const cells::CellGrid* grid : f.grids()) {
            if (grid != &f.TextCells)
                state.otherGrids.push_back(texts(*grid));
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
    click(&f, QStringLiteral("BitBtn2"));
    click(&f, QStringLiteral("BitBtn6"));
    ASSERT_TRUE(messages().empty());
    // What later steps leave behind: locked keyword and direction, open steps, a toggled
    // caption, texts in the checkerboard and code fields, coloured text cells, open windows.
    f.ComboBox1->setEnabled(false);
    f.RadioGroup1->setEnabled(false);
    f.Button2->setEnabled(true);
    f.BitBtn7->setEnabled(true);
    f.BitBtn4->setText(QStringLiteral("Block-Text"));
    f.Edit4->setText(QStringLiteral("GEHEIMAGNT"));
    f.Memo3->setText(QStringLiteral("BCDF"));
    f.Memo4->setText(QStringLiteral("12345"));
    f.CodeDigits = QStringLiteral("12345");
    f.TextCells.setBackground(0, clYellow);
    f.TextCells.setFontColor(0, clRed);
    form2().show();
    form3().show();
    form4().show();
    const KeptState before = keptState();
    const QString expectedLetters = lettersAfterStart();

    click(&f, QStringLiteral("BitBtn3"));

    for (QWidget* input : std::initializer_list<QWidget*>{f.Edit9, f.RadioGroup1, f.CheckBox1, f.UpDown1, f.UpDown2,
                                                          f.UpDown6, f.UpDown5, f.ComboBox2, f.ComboBox3,
                                                          f.ComboBox1, f.BitBtn2})
        EXPECT_TRUE(input->isEnabled()) << input->objectName().toStdString();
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

    const KeptState after = keptState();
    EXPECT_EQ(after.unitTexts, before.unitTexts);
    EXPECT_EQ(after.controlTexts, before.controlTexts);
    EXPECT_EQ(after.statusBar, before.statusBar);
    EXPECT_EQ(after.otherGrids, before.otherGrids);
    EXPECT_EQ(after.secondaryGrids, before.secondaryGrids);
    EXPECT_TRUE(messages().empty());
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
