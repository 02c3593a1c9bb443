#pragma once

#include "tests/support/app_fixture.h"

#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace test_support {

// The main window at the checkerboard step. The key derivation is stood in for by writing
// what it leaves behind: its record in the work, which opens the board step and the blank
// box, and the chain block's row 5.
class BoardSteps : public AppFixture {
protected:
    static constexpr int kRevers = 0;
    static constexpr int kDirekt = 1;

    void cleanMessage(const QString& message)
    {
        form1().Memo1->setText(message);
        click(&form1(), QStringLiteral("BitBtn2"));
    }
    void openBoardStep() { workToArrange().recordKeyLines({}, true); }
    void openBlankBox() { workToArrange().recordKeyLines({}, true); }
    // A keyword as pasted or chosen: the key filter does not see it.
    void setKeyword(const QString& keyword) { form1().ComboBox1->setEditText(keyword); }
    void setBlankPositions(int first, int second)
    {
        form1().UpDown1->setPosition(first);
        form1().UpDown2->setPosition(second);
    }
    void chooseDirection(int item)
    {
        QRadioButton* button = form1().RadioGroup1->item(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    void setChainRow5(const QString& digits)
    {
        for (int column = 0; column < 10; ++column)
            form1().ChainCells.setText(TForm1::chainIndex(5, column), digits.mid(column, 1));
    }
    void buildBoard(const QString& keyword, int direction = kDirekt)
    {
        setKeyword(keyword);
        chooseDirection(direction);
        openBoardStep();
        click(&form1(), QStringLiteral("Button1"));
    }
    void encode() { click(&form1(), QStringLiteral("Button2")); }

    QStringList lowerRow(int row) { return texts(form1().BoardLowerRows).mid(row * 10, 10); }
};

// A row of cells written by hand: one character per cell, "_" for an empty cell.
inline QStringList cellsOf(const QString& row)
{
    QStringList cells;
    for (const QChar c : row)
        cells << (c == u'_' ? QString() : QString(c));
    return cells;
}

} // namespace test_support
