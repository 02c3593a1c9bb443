#include "transposition_window/form2_texts.h"
#include "transposition_window/tform2.h"

#include "cipher/table_geometry.h"
#include "cipher/table_rules.h"
#include "controls/memo.h"
#include "controls/status_bar.h"
#include "text_rules/conversion.h"
#include "work/work.h"

#include <QLabel>
#include <QPushButton>

// The window's table is the core's: the rules that decide what fits count its rows.
static_assert(cells::KeyTable::kRows == cipher::kTableRows);

using namespace transposition_window;

void TForm2::BitBtn4Click()
{
    Memo2->clear();

    const int width = text_rules::toInteger(Label1->text());
    const int rows = text_rules::toInteger(Label3->text());

    // Digits may move into the short last row's empty places; the empty ones are hidden again below.
    // A table written from an empty code text has no last row.
    for (int column = 1; column <= width && rows >= 1; ++column)
        TransCells.setVisible(cellIndex(rows, column), true);

    sortColumns(width, rows);

    for (int i = 0; i < TransCells.size(); ++i) {
        if (TransCells.text(i) == emptyCellText())
            TransCells.setVisible(i, false);
    }

    const QString readOut = work().readOutTable();
    Memo2->setText(readOut);
    Label5->setText(QString::number(readOut.size()));
    StatusBar2->setPanelText(kCodeDigitsPanel, Label5->text());
    openTransposeExercise(work().transposition().keys ? work().transposition().keys->key1 : QString(), readOut);
}

void TForm2::sortColumns(int width, int rows)
{
    QStringList keyDigits;
    std::vector<QStringList> columns;
    for (int column = 1; column <= width; ++column) {
        keyDigits << TransKeyCells.text(column - 1);
        QStringList texts;
        for (int row = 1; row <= rows; ++row)
            texts << TransCells.text(cellIndex(row, column));
        columns.push_back(texts);
    }

    // Only texts move; colours and visibility stay with their places.
    const std::vector<int> order = cipher::sortedColumnOrder(keyDigits);
    for (int column = 1; column <= width; ++column) {
        const int from = order[std::size_t(column - 1)];
        TransKeyCells.setText(column - 1, keyDigits[from - 1]);
        for (int row = 1; row <= rows; ++row)
            TransCells.setText(cellIndex(row, column), columns[std::size_t(from - 1)][row - 1]);
    }
}

void TForm2::BitBtn5Click()
{
    // The button stays usable: it brings a closed window back as it was. The triangle window
    // takes its texts over in its own first step.
    showInFront(&context().Form3.frame());
}
