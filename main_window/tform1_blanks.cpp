#include "main_window/tform1.h"

#include "blank_window/tform4.h"
#include "cipher/blank_positions.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"
#include "text_rules/conversion.h"
#include "text_rules/digits.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The last row of the chain block's first 60 cells.
constexpr int kBaseRowStart = 50;

} // namespace

void TForm1::connectBlankHandlers()
{
    connect(CheckBox1, &QCheckBox::clicked, this, guardedSlot(&TForm1::CheckBox1Click));
}

void TForm1::CheckBox1Click()
{
    TForm4& form4 = context().Form4.get();

    if (!CheckBox1->isChecked()) {
        UpDown1->setEnabled(true);
        UpDown2->setEnabled(true);
        form4.hide();
        UpDown1->setPosition(SavedBlankPositions.first);
        UpDown2->setPosition(SavedBlankPositions.second);
        showBlankPositions();
        form4.StatusBar1->setPanelText(TForm4::kBasePanel, QString());
        form4.StatusBar1->setPanelText(TForm4::kPositionsPanel, QString());
        return;
    }

    SavedBlankPositions = {UpDown1->position(), UpDown2->position()};
    computeAutomaticBlanks();
}

void TForm1::computeAutomaticBlanks()
{
    TForm4& form4 = context().Form4.get();
    UpDown1->setEnabled(false);
    UpDown2->setEnabled(false);
    form4.show();
    form4.Edit3->clear();

    QString base;
    for (int j = 0; j < cipher::kBaseDigitCount; ++j)
        base += ChainCells.text(kBaseRowStart + j);
    const QString positions = cipher::positionDigits(base);
    form4.Edit1->setText(base);
    form4.Edit2->setText(positions);

    // Digit by digit, so that a cell without a digit leaves the sums written so far.
    for (int j = 0; j < cipher::kBaseDigitCount; ++j)
        form4.Edit3->setText(form4.Edit3->text() + text_rules::AddDigitsMod10(base.mid(j, 1), positions.mid(j, 1)));
    const QString sums = form4.Edit3->text();

    const auto [smaller, larger] = cipher::computedBlanks(sums);
    form4.Panel2->setText(smaller);
    form4.Panel3->setText(larger);

    // A spinner holds its range, so a computed 0 leaves the first at 1; the main window shows
    // what the spinners hold, since the board and the encoding use that.
    UpDown1->setPosition(text_rules::toInteger(form4.Panel2->text()));
    UpDown2->setPosition(text_rules::toInteger(form4.Panel3->text()));
    showBlankPositions();

    controls::StatusBar* status = form4.StatusBar1;
    status->setPanelText(TForm4::kBasePanel, base);
    status->setPanelText(TForm4::kPositionsPanel, positions);
    status->setPanelText(TForm4::kSumsPanel, sums);
    status->setPanelText(TForm4::kSmallerBlankPanel, form4.Panel2->text());
    status->setPanelText(TForm4::kLargerBlankPanel, form4.Panel3->text());
}
