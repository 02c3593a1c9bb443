/*
 * Keeps the key material's fields, their spinners and the six-digit date in step, and fills them
 * from the main window or with the 1953 message. A spinner writes its position into its field; for
 * the date and the agent number, the field's change brings a typed number back to the spinner.
 * Changed inputs also restart the decoding chain. Both loading methods choose the variant before
 * they fill the fields.
 */
#include "decode_window/tform5.h"

#include "cipher/key_derivation.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"
#include "text_rules/digits.h"
#include "work/work.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using text_rules::twoDigits;

} // namespace

// Qt calls slots in the order they were connected, so a field's own handler has moved its spinner
// before restartChain runs.
void TForm5::connectKeyMaterialHandlers()
{
    connect(BitBtn7, &QPushButton::clicked, this, guardedSlot(&TForm5::BitBtn7Click));
    connect(UpDown1, &controls::UpDown::clicked, this, guardedSlot(&TForm5::UpDown1Click));
    connect(UpDown2, &controls::UpDown::clicked, this, guardedSlot(&TForm5::UpDown2Click));
    connect(UpDown3, &controls::UpDown::clicked, this, guardedSlot(&TForm5::UpDown3Click));
    connect(UpDown4, &controls::UpDown::clicked, this, guardedSlot(&TForm5::UpDown4Click));
    connect(UpDown5, &controls::UpDown::clicked, this, guardedSlot(&TForm5::UpDown5Click));
    connect(UpDown6, &controls::UpDown::clicked, this, guardedSlot(&TForm5::UpDown6Click));
    connect(Edit3, &QLineEdit::textChanged, this, guardedSlot(&TForm5::Edit3Change));
    connect(Edit4, &QLineEdit::textChanged, this, guardedSlot(&TForm5::Edit4Change));
    connect(Edit5, &QLineEdit::textChanged, this, guardedSlot(&TForm5::Edit5Change));
    connect(Edit7, &QLineEdit::textChanged, this, guardedSlot(&TForm5::Edit7Change));
    // The clicked signal comes only from the user, while toggled, connected below, also comes from
    // setChecked.
    connect(CheckBox1, &QCheckBox::clicked, this, guardedSlot(&TForm5::CheckBox1Click));
    connect(BitBtn8, &QPushButton::clicked, this, guardedSlot(&TForm5::BitBtn8Click));
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, guardedSlot(&TForm5::ComboBox1Change));

    // Whatever the steps after the indicator used may have changed.
    for (QLineEdit* input : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        connect(input, &QLineEdit::textChanged, this, &TForm5::restartChain);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm5::restartChain);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm5::restartChain);
    connect(RadioGroup1, &controls::RadioGroup::clicked, this, &TForm5::restartChain);
}

void TForm5::UpDown1Click()
{
    Edit3->setText(twoDigits(UpDown1->position()));
    showSixDigitDate();
}

void TForm5::UpDown2Click()
{
    Edit4->setText(twoDigits(UpDown2->position()));
    showSixDigitDate();
}

// The date needs no call here: the changed text reaches Edit5Change, which shows it.
void TForm5::UpDown3Click()
{
    Edit5->setText(QString::number(UpDown3->position()));
}

void TForm5::Edit3Change()
{
    followTypedNumber(*Edit3, *UpDown1);
}

void TForm5::Edit4Change()
{
    followTypedNumber(*Edit4, *UpDown2);
}

void TForm5::Edit5Change()
{
    followTypedNumber(*Edit5, *UpDown3);
}

// With an empty field or "1x" the spinner keeps its old position, but the date is shown again from
// the text as it stands.
void TForm5::followTypedNumber(const QLineEdit& field, controls::UpDown& spinner)
{
    // A date being typed need not be a number yet; the spinner follows when it is one.
    bool isNumber = false;
    const int value = field.text().toInt(&isNumber);
    if (isNumber)
        spinner.setPosition(value);
    showSixDigitDate();
}

void TForm5::Edit7Change()
{
    bool isNumber = false;
    const int agentNumber = Edit7->text().toInt(&isNumber);
    if (isNumber)
        UpDown4->setPosition(agentNumber);
}

void TForm5::UpDown4Click()
{
    Edit7->setText(QString::number(UpDown4->position()));
}

void TForm5::UpDown5Click()
{
    Edit8->setText(QString::number(UpDown5->position()));
}

void TForm5::UpDown6Click()
{
    Edit9->setText(QString::number(UpDown6->position()));
}

// Works from the present state, not from the click, so ComboBox1Change and takeOverKeyMaterial can
// call it too.
void TForm5::CheckBox1Click()
{
    const bool setByHand = !isHayhanen() && !CheckBox1->isChecked();
    UpDown5->setEnabled(setByHand);
    UpDown6->setEnabled(setByHand);
}

void TForm5::ComboBox1Change()
{
    // The 1953 board has no blank positions and no rest alphabet, but a third lower row.
    const bool hayhanen = isHayhanen();
    CheckBox1->setEnabled(!hayhanen);
    RadioGroup1->setEnabled(!hayhanen);
    CheckBox1Click();
    BoardRowLabels.setVisible(2, hayhanen);
    // FormCreate adds the lower rows one after the other, so the indices from here on are the
    // third row.
    for (int i = 2 * cipher::kBoardColumns; i < BoardLowerRows.size(); ++i)
        BoardLowerRows.setVisible(i, hayhanen);
    showVariantNotes();
    restartChain();
}

void TForm5::BitBtn8Click()
{
    ComboBox1->setCurrentIndex(ComboBox1->findData(cipher::variantName(cipher::Variant::Hayhanen1953)));
    // If the index changed, ComboBox1Change has already run; the check stands before the fields
    // are filled.
    controls::stopIfInnerHandlerFailed();
    const cipher::KeyMaterial material = cipher::hollowNickelKeyMaterial();
    Edit2->setText(material.keyword);
    setDateFields(material.date);
    Edit6->setText(material.phrase);
    Edit7->setText(material.agentNumber);
    controls::stopIfInnerHandlerFailed();
    Memo1->setPlainText(cipher::hollowNickelMessage());
}

// The first digit is the day, the second the month, the other four the year: "401957" gives day 4,
// month 10 and year 1957. The text needs at least two characters, as both are read without a test.
// The year's spinner follows through Edit5Change.
void TForm5::setDateFields(const QString& sixDigits)
{
    const auto dayOrMonth = [](QChar digit) { return digit == u'0' ? 10 : digit.digitValue(); };
    UpDown1->setPosition(dayOrMonth(sixDigits[0]));
    Edit3->setText(twoDigits(UpDown1->position()));
    UpDown2->setPosition(dayOrMonth(sixDigits[1]));
    Edit4->setText(twoDigits(UpDown2->position()));
    Edit5->setText(sixDigits.mid(2));
    showSixDigitDate();
}

void TForm5::BitBtn7Click()
{
    takeOverKeyMaterial();
    // Pressed, the button starts the chain again, whatever it changed.
    restartChain();
}

void TForm5::takeOverKeyMaterial()
{
    const work::MainInputs& main = work().mainInputs();
    // The main window encodes in the workbench's own variant only.
    ComboBox1->setCurrentIndex(ComboBox1->findData(cipher::variantName(cipher::Variant::Workbench)));
    controls::stopIfInnerHandlerFailed();
    Edit2->setText(main.keyword);

    // Text and position are stored apart because a text need not be a number. For the year only
    // the text is set, and Edit5Change moves the spinner.
    UpDown1->setPosition(main.day.position);
    Edit3->setText(main.day.text);
    UpDown2->setPosition(main.month.position);
    Edit4->setText(main.month.text);
    Edit5->setText(main.year.text);

    Edit6->setText(main.phrase);
    Edit7->setText(main.agent.text);
    // Set after the text, so that the stored position has the last word over the one Edit7Change
    // derived.
    UpDown4->setPosition(main.agent.position);
    controls::stopIfInnerHandlerFailed();

    // The spinners hold the positions the board was built with, also computed ones.
    UpDown5->setPosition(main.blanks.first);
    Edit8->setText(QString::number(UpDown5->position()));
    UpDown6->setPosition(main.blanks.second);
    Edit9->setText(QString::number(UpDown6->position()));
    CheckBox1->setChecked(main.blanksComputed);
    // setChecked emits no clicked signal, so the two spinners are enabled or locked by this call.
    CheckBox1Click();

    // Set from here, the direction reports no change of its own.
    const int direction = main.direction == cipher::RestDirection::Reverse ? 0 : 1;
    if (RadioGroup1->itemIndex() != direction) {
        RadioGroup1->setItemIndex(direction);
        restartChain();
    }
    showSixDigitDate();
}

// Reads the texts, not the spinners, so a half-typed date goes in as typed.
void TForm5::showSixDigitDate()
{
    Label6->setText(cipher::sixDigitDate(Edit3->text(), Edit4->text(), Edit5->text()));
}
