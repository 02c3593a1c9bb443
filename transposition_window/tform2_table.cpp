/*
 * Carries out the two steps between fetching the keys and transposing: filling the digits up to a
 * multiple of five and writing them row by row under key 1. Each step makes its checks first and
 * returns with a warning before it has changed a field or cell. On success it shows the result and
 * then records it in the work, from which the next step reads.
 */
#include "transposition_window/form2_texts.h"
#include "transposition_window/key_problem.h"
#include "transposition_window/tform2.h"

#include "cipher/message_ends.h"
#include "cipher/table_rules.h"
#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/random_source.h"
#include "work/work.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace transposition_window;
using namespace cipher;

void TForm2::BitBtn7Click()
{
    // The main window may show the digits in five-group form; its blanks are no digits.
    const std::optional<QString> shownDigits = digitsOfCodeView(work().shownCodeDigits());
    if (!shownDigits) {
        messages().achtung(this, tr("Der codierte Eingabetext im Hauptfenster enthält Zeichen, die keine "
                                    "Ziffern sind - so kann nicht aufgefüllt werden."));
        return;
    }

    // 23 digits give 2, and 25 give 5.
    Edit6->setText(QString::number(fillCount(int(shownDigits->length()))));

    // Drawn at every use, whichever pattern is taken.
    QString randomPattern;
    // The digits are joined as text, so leading zeros stay.
    for (int i = 0; i < kRandomFillLength; ++i)
        randomPattern += QString::number(random().below(10));
    const bool fixedPattern = CheckBox1->isChecked();
    const QString pattern = fixedPattern ? fixedFillPattern() : randomPattern;
    const FilledCode filled = fillCode(*shownDigits, pattern);
    Edit5->setText(pattern);
    Edit7->setText(filled.fillDigits);

    work().recordFill(fixedPattern, pattern, filled);
}

void TForm2::BitBtn3Click()
{
    // A key that passes holds at least one digit, so width below is at least 1 and tableRows()
    // never divides by zero.
    const QString key1 = work().keyLines().key1;
    // Key 1 is read afresh from the main window's work, so it is checked again.
    if (const QString problem = keyProblem(key1); !problem.isEmpty()) {
        messages().achtung(this, problem);
        return;
    }
    // The table goes on from the keys fetched and the digits filled up, or not at all.
    if (!work().keysAsFetched() || !work().codeAsFilled()) {
        // When both have changed, the warning about the keys goes first.
        messages().achtung(this, !work().keysAsFetched()
                                     ? tr("Die Transpositions-Keys im Hauptfenster sind nicht mehr die, die hier "
                                          "abgeholt wurden - bitte im Hauptfenster mit \"Wiederholen\" neu beginnen.")
                                     : tr("Der codierte Eingabetext im Hauptfenster ist nicht mehr der, der hier "
                                          "aufgefüllt wurde - bitte im Hauptfenster mit \"Wiederholen\" neu beginnen."));
        return;
    }
    const QString& digits = work().codeDigits();
    const int digitCount = int(digits.length());
    const int width = int(key1.length());
    // Must come before the writing loop, which itself does not check row against the table's
    // height.
    if (!fitsTable(digitCount, width)) {
        messages().achtung(this, tableTooSmall(digitCount, width, Table::First).message());
        return;
    }

    Memo1->setText(digits);

    int row = 1;
    int column = 1;
    for (const QChar digit : digits) {
        TransCells.setText(cellIndex(row, column), QString(digit));
        if (++column > width) {
            column = 1;
            ++row;
        }
    }

    // Computed rather than taken from row, which has already moved on when the last row is full:
    // 25 digits in 5 columns leave row at 6, while tableRows() gives 5.
    Label3->setText(QString::number(tableRows(digitCount, width)));

    // Cells the loop did not reach still hold the empty text. With 25 digits in 7 columns, row 4
    // has 4 digits and its columns 5 to 7 are hidden, as are the rows below.
    for (int i = 0; i < TransCells.size(); ++i) {
        if (TransCells.text(i) == emptyCellText())
            TransCells.setVisible(i, false);
    }
    // Rows fill from the left, so an empty first cell means an empty row. The heads are stored
    // from 0, hence r - 1.
    for (int r = 1; r <= kRows; ++r) {
        if (TransCells.text(cellIndex(r, 1)) == emptyCellText())
            TransRowHeads.setVisible(r - 1, false);
    }

    Label4->setText(QString::number(digitCount));
    work().recordTable(digits);
}
