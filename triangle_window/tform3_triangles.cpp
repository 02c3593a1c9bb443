#include "triangle_window/tform3.h"
#include "cipher/triangle_marking.h"

#include "controls/memo.h"
#include "text_rules/conversion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace cells::colours;

void TForm3::BitBtn3Click()
{
    BitBtn3->setEnabled(false);
    BitBtn4->setEnabled(true);

    // The matrix has no column beyond the last one, whatever the label says.
    const int keyLength = std::min(text_rules::toInteger(Label1->text()), kColumns);

    const int clearedColumns = std::min(keyLength + 1, kColumns);
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= clearedColumns; ++column)
            TriCells.setBackground(cellIndex(row, column), clSkyBlue);
    }

    QStringList keyDigits;
    for (int column = 1; column <= keyLength; ++column)
        keyDigits << TriKeyCells.text(column - 1);
    const cipher::TrianglePasses passes = cipher::markTriangles(keyDigits, kRows);

    for (int pass = 1; pass <= 10; ++pass) {
        for (const cipher::MarkedRun& run : passes[pass - 1]) {
            for (int column = run.firstColumn; column <= run.lastColumn; ++column)
                TriCells.setBackground(cellIndex(run.row, column), clMoneyGreen);
        }
        Edit2->setText(QString::number(pass + 1));
    }
}

void TForm3::BitBtn4Click()
{
    const int keyLength = int(Edit1->text().size());
    const int digitCount = int(Memo1->text().size());
    Label2->setText(QString::number(digitCount));

    if (keyLength == 0)
        throw text_rules::DivisionByZero();
    const int fullRows = digitCount / keyLength;
    Edit2->setText(QString::number(fullRows));

    table().hideRowsFrom(fullRows + 1);
}
