#pragma once

#include "tests/support/app_fixture.h"

#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"
#include "work/work.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace test_support {

// The main window at the checkerboard step. The key derivation is stood in for by writing
// what it leaves behind in the work: its lines, which open the board step and the blank box,
// its keys, and the chain block's row 5.
class BoardSteps : public AppFixture {
protected:
    static constexpr int kRevers = 0;
    static constexpr int kDirekt = 1;

    void cleanMessage(const QString& message)
    {
        form1().Memo1->setText(message);
        click(&form1(), QStringLiteral("BitBtn2"));
    }
    void openBoardStep() { workToArrange().recordKeyLines(workToArrange().keyLines(), true); }
    void openBlankBox() { openBoardStep(); }
    // The keys as a derivation records them, and shows them below its read-out.
    void setKeys(const QString& key1, const QString& key2)
    {
        work::KeyLines lines = workToArrange().keyLines();
        lines.key1 = key1;
        lines.key2 = key2;
        workToArrange().recordKeyLines(lines, true);
        form1().Label6->setText(key1);
        form1().Label8->setText(key2);
    }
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
    // A derivation that wrote the block and stopped after it, its row 5 holding these digits.
    void setChainRow5(const QString& digits)
    {
        cipher::KeyWorking block;
        block.reached = cipher::KeyStep::FirstChainRow;
        block.dateDigits = workToArrange().keyLines().dateDigits;
        block.randomDigits = workToArrange().keyLines().randomDigits;
        block.chainBlock = QString(40, u'0') + digits;
        workToArrange().recordKeyWorking(block);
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
