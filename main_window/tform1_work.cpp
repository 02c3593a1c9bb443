/*
 * Keeps the window and the work object in step in both directions. A change to an input control
 * runs recordInputs, which hands the work a complete snapshot instead of the single change. The
 * work's changed signal in turn runs followWork, which enables the controls whose steps are
 * available. recordKeyLines passes on the digits and keys that the window shows.
 */
#include "main_window/tform1.h"

#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"
#include "text_rules/conversion.h"
#include "work/work.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using work::Step;

void TForm1::connectWork()
{
    // Connected after the handlers, so that each change is recorded as its handler left it;
    // the derivation may compute the blank positions anew.
    const auto record = [this] { recordInputs(); };
    connect(Memo1, &QPlainTextEdit::textChanged, this, record);
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3})
        connect(box, &QComboBox::editTextChanged, this, record);
    for (QLineEdit* field : {Edit5, Edit7, Edit8, Edit9})
        connect(field, &QLineEdit::textChanged, this, record);
    for (controls::UpDown* spinner : {UpDown1, UpDown2, UpDown3, UpDown4, UpDown5, UpDown6})
        connect(spinner, &controls::UpDown::clicked, this, record);
    connect(CheckBox1, &QCheckBox::clicked, this, record);
    connect(RadioGroup1, &controls::RadioGroup::clicked, this, record);
    connect(BitBtn6, &QPushButton::clicked, this, record);
    // The start values were set before these connections existed, so they are recorded once here.
    // followWork is connected only afterwards and does not run for this first record.
    recordInputs();

    connect(&work(), &work::Work::changed, this, &TForm1::followWork);
}

void TForm1::recordInputs()
{
    work::MainInputs inputs;
    inputs.message = Memo1->text();
    inputs.keyword = ComboBox1->currentText();
    inputs.day = {Edit7->text(), UpDown3->position()};
    inputs.month = {Edit8->text(), UpDown4->position()};
    inputs.year = {Edit9->text(), UpDown5->position()};
    inputs.randomNumber = ComboBox2->currentText();
    inputs.phrase = ComboBox3->currentText();
    inputs.agent = {Edit5->text(), UpDown6->position()};
    inputs.blanks = {UpDown1->position(), UpDown2->position()};
    inputs.blanksComputed = CheckBox1->isChecked();
    // Item 0 means reverse; every other index counts as forward.
    inputs.direction = RadioGroup1->itemIndex() == 0 ? cipher::RestDirection::Reverse : cipher::RestDirection::Forward;
    work().recordMainInputs(inputs);
}

void TForm1::followWork()
{
    const work::Work& done = work();
    BitBtn2->setEnabled(done.isAvailable(Step::Clean));
    BitBtn6->setEnabled(done.isAvailable(Step::DeriveKeys));
    CheckBox1->setEnabled(done.isAvailable(Step::ComputeBlanks));
    Button1->setEnabled(done.isAvailable(Step::LayBoard));
    Button2->setEnabled(done.isAvailable(Step::Encode));
    BitBtn7->setEnabled(done.isAvailable(Step::OpenTransposition));
}

void TForm1::recordKeyLines(bool complete)
{
    work::KeyLines lines;
    lines.dateDigits = DateDigitCells.texts().join(QString());
    lines.randomDigits = RandomDigitCells.texts().join(QString());
    // After an incomplete derivation the labels may still show question marks or the keys of an
    // earlier one, so they are left unread and the lengths and keys keep the defaults of KeyLines.
    if (complete) {
        lines.firstKeyLength = text_rules::toInteger(Label4->text());
        lines.secondKeyLength = text_rules::toInteger(Label5->text());
        lines.key1 = Label6->text();
        lines.key2 = Label8->text();
    }
    work().recordKeyLines(lines, complete);
}
