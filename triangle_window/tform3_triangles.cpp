/*
 * Carries out the marking, the write-in and the read-out of the second transposition. The marking
 * paints the triangles and records the key they belong to; the write-in accepts only that key,
 * places the digits and records both; the read-out works from the recorded key and lets the work
 * finish the message. The cipher functions decide the order of cells and columns, while the code
 * here turns their results into texts, colours and visibility. Each step shows its result first
 * and then opens its exercise, which builds on what was shown or recorded.
 */
#include "triangle_window/tform3.h"

#include "cipher/key_order.h"
#include "cipher/table_rules.h"
#include "cipher/triangle_marking.h"
#include "cipher/triangle_transposition.h"
#include "controls/memo.h"
#include "controls/message_sink.h"
#include "exercise_view/exercise_desk.h"
#include "text_rules/conversion.h"
#include "work/work.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace cells::colours;

void TForm3::BitBtn3Click()
{
    // Taken once: a length that is no number stops the marking, not the chain.
    work().recordStepTaken(work::Step::MarkTriangles);

    // The matrix has no column beyond the last one, whatever the label says.
    const int keyLength = std::min(text_rules::toInteger(Label1->text()), kColumns);

    // One column beyond the key is painted too, as far as the matrix has one: a key of 12 digits
    // resets 13 columns. Painting all rows blue first removes the green of an earlier marking
    // there.
    const int clearedColumns = std::min(keyLength + 1, kColumns);
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= clearedColumns; ++column)
            TriCells.setBackground(cellIndex(row, column), clSkyBlue);
    }

    QStringList keyDigits;
    // Columns count from 1, but the key cells are stored from 0.
    for (int column = 1; column <= keyLength; ++column)
        keyDigits << TriKeyCells.text(column - 1);
    // The write-in later compares the key field with the marked key, so the digits recorded here
    // must be the ones the triangles are computed from.
    work().recordMarking(keyDigits.join(QString()));
    const cipher::TrianglePasses passes = cipher::markTriangles(keyDigits, kRows);

    for (int pass = 1; pass <= 10; ++pass) {
        for (const cipher::MarkedRun& run : passes[std::size_t(pass - 1)]) {
            // A run includes both its first and its last column.
            for (int column = run.firstColumn; column <= run.lastColumn; ++column)
                TriCells.setBackground(cellIndex(run.row, column), clMoneyGreen);
        }
        // This stands outside the loop over the runs, so a pass without any run counts as well.
        // After the tenth pass the field shows 11.
        Edit2->setText(QString::number(pass + 1));
    }
    // The expected marks are taken from the cell colours, so the painting must be finished by now.
    openMarkingExercise(keyDigits);
}

// Memo1, Label2 and Edit2 are updated before the key is checked. A refusal after that leaves their
// new values standing, but the matrix and the recorded write-in untouched.
void TForm3::BitBtn4Click()
{
    const std::optional<QString> digits = work().firstReadOutDigits();
    if (!digits) {
        messages().achtung(this, tr("Die erste Transposition hat noch keinen Codesatz ausgelesen, oder ihr "
                                    "ausgelesener Codesatz enthält Zeichen, die keine Ziffern sind - so "
                                    "kann nichts eingeschrieben werden."));
        return;
    }
    Memo1->setText(*digits);

    const QString key = Edit1->text();
    const int digitCount = int(digits->size());
    Label2->setText(QString::number(digitCount));
    if (key.isEmpty())
        throw text_rules::UserError(text_rules::ErrorCode::DivisionByZero);
    // Only full rows count: 100 digits under a key of 12 give 8, and the 4 digits left over form a
    // ninth row. The check for an empty key must stay ahead of this division.
    Edit2->setText(QString::number(digitCount / int(key.size())));

    if (const QString reason = unwritableReason(key, digitCount); !reason.isEmpty()) {
        messages().achtung(this, reason);
        return;
    }
    writeMatrix(key, *digits);
    openWriteInExercise(key, *digits);
}

// Why the digits cannot be written under this key, or an empty text when they can.
QString TForm3::unwritableReason(const QString& key, int digitCount) const
{
    // Without a marked key this is empty. The caller has already ruled out an empty key, so the
    // comparison below then refuses the write-in.
    const QString markedKey = work().triangles().markedKey.value_or(QString());
    if (key != markedKey) {
        return tr("Der Schlüssel im Feld \"Schlüsselsatz\" ist nicht mehr der, mit dem die Dreiecke "
                  "markiert wurden - bitte den Schlüssel %1 wieder eintragen.")
            .arg(markedKey);
    }
    if (!cipher::isDigitKey(key))
        return tr("Der Schlüssel %1 enthält Zeichen, die keine Ziffern sind - so kann nichts "
                  "eingeschrieben werden.")
            .arg(key);
    if (!cipher::fitsTable(digitCount, int(key.size())))
        return cipher::tableTooSmall(digitCount, int(key.size()), cipher::Table::Second).message();
    return {};
}

void TForm3::writeMatrix(const QString& key, const QString& digits)
{
    const int keyLength = int(key.size());
    const std::vector<int> order = cipher::triangleWriteOrder(key, int(digits.size()));
    // The order numbers the cells from 0, row by row over the key's columns only. With a key of
    // 12, cell 30 is row 3, column 7; cellIndex then finds its place in the wider matrix.
    for (size_t i = 0; i < order.size(); ++i) {
        const int row = order[i] / keyLength + 1;
        const int column = order[i] % keyLength + 1;
        TriCells.setText(cellIndex(row, column), digits.mid(qsizetype(i), 1));
    }
    showWrittenRows(keyLength, int(digits.size()));
    work().recordWriteIn(key, digits);
}

void TForm3::showWrittenRows(int keyLength, int digitCount)
{
    const int rows = cipher::tableRows(digitCount, keyLength);
    // All rows are visited, not just the written ones, so that a shorter text hides what a longer
    // one left visible.
    for (int row = 1; row <= kRows; ++row) {
        TriRowHeads.setVisible(row - 1, row <= rows);
        for (int column = 1; column <= keyLength; ++column) {
            // With 100 digits and a key of 12, column 4 of row 9 is place 100 and stays visible;
            // column 5 would be 101 and is hidden.
            const bool written = (row - 1) * keyLength + column <= digitCount;
            TriCells.setVisible(cellIndex(row, column), written);
        }
    }
}

// The three checks come before any change, so a refused read-out leaves the heads and Memo2 as
// they were.
void TForm3::BitBtn5Click()
{
    const std::optional<work::Indicator> indicator = work().indicator();
    if (!indicator) {
        messages().achtung(this, tr("Die Zufallszahl oder das Datum im Hauptfenster ist nicht "
                                    "vollständig - ohne sie kann die Kenngruppe nicht eingefügt "
                                    "werden. Bitte zuerst die Basisdaten bestätigen."));
        return;
    }
    // The indicator group must belong to the keys the message went through.
    if (!work().keyLinesAsFetched()) {
        messages().achtung(this, tr("Die Basisdaten im Hauptfenster sind nicht mehr die, mit denen die erste "
                                    "Transposition gearbeitet hat - bitte im Hauptfenster mit \"Wiederholen\" neu "
                                    "beginnen."));
        return;
    }
    // Nor may the main window have encoded anew since the digits were filled up.
    if (!work().codeAsFilled()) {
        messages().achtung(this, tr("Der codierte Eingabetext im Hauptfenster ist nicht mehr der, der in der ersten "
                                    "Transposition aufgefüllt wurde - bitte im Hauptfenster mit \"Wiederholen\" neu "
                                    "beginnen."));
        return;
    }

    // The order comes from the key recorded at the write-in, not from Edit1, which may have been
    // edited since.
    markReadOrder(cipher::keyOrderColumns(work().triangles().writtenKey.value_or(QString())));
    Memo2->setText(work().finishMessage(*indicator));
    // This conceals the numbers in the column heads until the exercise is solved, so it follows
    // markReadOrder.
    openReadOutExercise(*indicator);
    // Done as an exercise, the evaluation follows once it is solved.
    if (!exerciseDesk_->isOpen())
        showSummary();
}

// The column heads show where each column comes in the read-out (columns counted from 0), so
// the order can be followed.
void TForm3::markReadOrder(const std::vector<int>& columnOrder)
{
    // For the order 2, 0, 1 the third head gets 1, the first 2 and the second 3. The green
    // background also tells describeCells to announce the number as a place in the read-out.
    for (size_t place = 0; place < columnOrder.size(); ++place) {
        TriColumnHeads.setText(columnOrder[place], QString::number(place + 1));
        TriColumnHeads.setBackground(columnOrder[place], clGreen);
    }
}
