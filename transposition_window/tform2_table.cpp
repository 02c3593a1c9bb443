#include "transposition_window/form2_texts.h"
#include "transposition_window/key_problem.h"
#include "transposition_window/tform2.h"

#include "cipher/table_rules.h"
#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/random_source.h"
#include "main_window/tform1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace transposition_window;
using namespace cipher;

void TForm2::BitBtn7Click()
{
    TForm1& form1 = mainWindow();
    // The main window may show the digits in five-group form; its blanks are no digits.
    const std::optional<QString> shownDigits = digitsOfCodeView(form1.Memo4->text());
    if (!shownDigits) {
        messages().achtung(this, QStringLiteral("Der codierte Eingabetext im Hauptfenster enthält Zeichen, die keine "
                                                "Ziffern sind - so kann nicht aufgefüllt werden."));
        return;
    }

    form1.CodeDigits = *shownDigits;
    const int count = fillCount(int(form1.CodeDigits.length()));
    Edit6->setText(QString::number(count));

    BitBtn3->setEnabled(true);
    BitBtn7->setEnabled(false);

    // Drawn at every use, whichever pattern is taken.
    QString randomPattern;
    for (int i = 0; i < kRandomFillLength; ++i)
        randomPattern += QString::number(random().below(10));
    const QString pattern = CheckBox1->isChecked() ? fixedFillPattern() : randomPattern;
    Edit5->setText(pattern);
    Edit7->setText(pattern.left(count));

    form1.CodeDigits += pattern.left(count);
}

void TForm2::BitBtn3Click()
{
    const TForm1& form1 = mainWindow();
    const QString& digits = form1.CodeDigits;
    const QString key1 = form1.Label6->text();
    // Key 1 is read afresh from the main window, so it is checked again.
    if (const QString problem = keyProblem(key1); !problem.isEmpty()) {
        messages().achtung(this, problem);
        return;
    }
    const int digitCount = int(digits.length());
    const int width = int(key1.length());
    if (!fitsTable(digitCount, width)) {
        messages().achtung(this, tableTooSmall(digitCount, width, Table::First).message());
        return;
    }

    BitBtn3->setEnabled(false);
    BitBtn7->setEnabled(false);
    BitBtn4->setEnabled(true);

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

    Label3->setText(QString::number(tableRows(digitCount, width)));

    for (int i = 0; i < TransCells.size(); ++i) {
        if (TransCells.text(i) == emptyCellText())
            TransCells.setVisible(i, false);
    }
    for (int r = 1; r <= kRows; ++r) {
        if (TransCells.text(cellIndex(r, 1)) == emptyCellText())
            TransRowHeads.setVisible(r - 1, false);
    }

    Label4->setText(QString::number(digitCount));
}
