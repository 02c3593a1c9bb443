#include "main_window/tform1.h"

#include "cipher/key_derivation.h"
#include "controls/builders.h"
#include "controls/filtered_line_edit.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"
#include "text_rules/conversion.h"
#include "text_rules/digits.h"
#include "work/work.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>

using cells::colours::clBlack;
using cells::colours::clRed;
using cells::colours::clSkyBlue;

namespace {

// Status bar panels written by the inputs.
using enum TForm1::StatusPanel;

// A text as it enters the keyword: capitals without J; nothing else.
QString keywordLetters(const QString& text)
{
    QString letters;
    for (QChar c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
        if (c >= u'A' && c <= u'Z' && c != u'J')
            letters += c;
    }
    return letters;
}

// The list item the box shows, or -1 once its text has been typed over.
int listPosition(const QComboBox& box)
{
    const int index = box.currentIndex();
    return index >= 0 && box.itemText(index) == box.currentText() ? index : -1;
}

using text_rules::twoDigits;

QString statusBarDate(const TForm1& form)
{
    return form.Edit7->text() + u'.' + form.Edit8->text() + u'.' + form.Edit9->text();
}

void showDate(TForm1& form)
{
    form.Label7->setText(cipher::sixDigitDate(form.Edit7->text(), form.Edit8->text(), form.Edit9->text()));
    form.StatusBar1->setPanelText(kDatePanel, statusBarDate(form));
}

// A day or month typed into its field, checked as the year is: red until it is two digits
// inside its spinner's range; the date display follows, and so does the spinner once the
// text is a number.
void followTypedDayOrMonth(TForm1& form, QLineEdit& field, controls::UpDown& spinner)
{
    const std::optional<int> value = text_rules::wholeNumber(field.text());
    const bool valid = value && field.text().size() == 2 && *value >= spinner.min() && *value <= spinner.max();
    controls::setTextColour(&field, valid ? clBlack : clRed);
    showDate(form);
    if (value)
        spinner.setPosition(*value);
}

} // namespace

void TForm1::filterKeywordTyping()
{
    // Every way text reaches the keyword field passes the key filter.
    const QString keyword = ComboBox1->currentText();
    keywordEdit_ = new controls::FilteredLineEdit(ComboBox1, keywordLetters,
                                                  [this](QKeyEvent* event) { return ComboBox1KeyPress(event); });
    ComboBox1->setLineEdit(keywordEdit_);
    ComboBox1->setEditText(keyword);
}

void TForm1::connectInputHandlers()
{
    // Inline completion would turn typed text into a list item behind the user's back.
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3})
        box->setCompleter(nullptr);

    connect(ComboBox1, &QComboBox::editTextChanged, this, guardedSlot(&TForm1::ComboBox1Change));
    connect(ComboBox1, &QComboBox::activated, this, guardedSlot(&TForm1::ComboBox1Change));
    connect(ComboBox2, &QComboBox::editTextChanged, this, guardedSlot(&TForm1::ComboBox2Change));
    connect(ComboBox2, &QComboBox::activated, this, guardedSlot(&TForm1::ComboBox2Change));
    connect(UpDown3, &controls::UpDown::clicked, this, guardedSlot(&TForm1::UpDown3Click));
    connect(UpDown4, &controls::UpDown::clicked, this, guardedSlot(&TForm1::UpDown4Click));
    connect(UpDown5, &controls::UpDown::clicked, this, guardedSlot(&TForm1::UpDown5Click));
    connect(Edit7, &QLineEdit::textChanged, this, guardedSlot(&TForm1::Edit7Change));
    connect(Edit8, &QLineEdit::textChanged, this, guardedSlot(&TForm1::Edit8Change));
    connect(Edit9, &QLineEdit::textChanged, this, guardedSlot(&TForm1::Edit9Change));
    connect(UpDown6, &controls::UpDown::clicked, this, guardedSlot(&TForm1::UpDown6Click));
    connect(Edit5, &QLineEdit::textChanged, this, guardedSlot(&TForm1::Edit5Change));
    connect(RadioGroup1, &controls::RadioGroup::clicked, this, guardedSlot(&TForm1::RadioGroup1Click));
    connect(BitBtn3, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn3Click));
}

bool TForm1::ComboBox1KeyPress(QKeyEvent* event)
{
    // Pasting would bring any text past the filter.
    if (event->matches(QKeySequence::Paste))
        return true;
    // Backspace, Delete, cursor keys and editing shortcuts keep working.
    if (!controls::typesCharacter(*event))
        return false;

    if (keywordLetters(event->text()) == event->text())
        return false;
    keywordEdit_->insertFiltered(event->text());
    return true;
}

void TForm1::ComboBox1Change()
{
    Label1->setText(QString::number(listPosition(*ComboBox1)));
    StatusBar1->setPanelText(kKeywordPanel, ComboBox1->currentText());
}

void TForm1::ComboBox2Change()
{
    controls::setTextColour(ComboBox2, ComboBox2->currentText().size() == 5 ? clBlack : clRed);
    Label2->setText(QString::number(listPosition(*ComboBox2)));
    StatusBar1->setPanelText(kRandomNumberPanel, ComboBox2->currentText());
}

void TForm1::UpDown3Click()
{
    Edit7->setText(twoDigits(UpDown3->position()));
    showDate(*this);
}

void TForm1::UpDown4Click()
{
    Edit8->setText(twoDigits(UpDown4->position()));
    showDate(*this);
}

void TForm1::Edit7Change()
{
    followTypedDayOrMonth(*this, *Edit7, *UpDown3);
}

void TForm1::Edit8Change()
{
    followTypedDayOrMonth(*this, *Edit8, *UpDown4);
}

void TForm1::Edit9Change()
{
    // A year being retyped is no number for a moment: it shows red, and the key derivation
    // reports it if it stays so.
    const std::optional<int> year = text_rules::wholeNumber(Edit9->text());
    controls::setTextColour(Edit9, year && Edit9->text().size() == 4 ? clBlack : clRed);
    showDate(*this);
    if (year)
        UpDown5->setPosition(*year);
}

void TForm1::UpDown5Click()
{
    Edit9->setText(QString::number(UpDown5->position()));
    controls::stopIfInnerHandlerFailed();
    UpDown5->setPosition(text_rules::toInteger(Edit9->text()));
    StatusBar1->setPanelText(kDatePanel, statusBarDate(*this));
}

void TForm1::UpDown6Click()
{
    Edit5->setText(QString::number(UpDown6->position()));
}

void TForm1::Edit5Change()
{
    StatusBar1->setPanelText(kAgentPanel, Edit5->text());
    // The spinner follows a typed number, so that the extension of the chain block and the
    // rows read per column agree; anything else waits for the press to refuse it.
    if (const std::optional<int> agent = text_rules::wholeNumber(Edit5->text()))
        UpDown6->setPosition(*agent);
}

void TForm1::RadioGroup1Click()
{
    StatusBar1->setPanelText(kDirectionPanel,
                             RadioGroup1->itemIndex() == 0 ? tr("revers") : tr("direkt"));
}

void TForm1::BitBtn3Click()
{
    // The steps start again from the cleaning; the tick box of the computed blanks is open again.
    work().restart();
    for (QWidget* input :
         std::initializer_list<QWidget*>{Edit9, RadioGroup1, UpDown6, UpDown5, ComboBox2, ComboBox3, ComboBox1})
        input->setEnabled(true);
    // Ticked, the blanks come from the next derivation: a position set by hand would be lost.
    UpDown1->setEnabled(!CheckBox1->isChecked());
    UpDown2->setEnabled(!CheckBox1->isChecked());

    // The next message goes through both transposition windows afresh; the blank window keeps
    // its working. Windows not built yet have nothing to hide or take back.
    for (controls::FormBase* secondary :
         {context().Form2.builtFrame(), context().Form3.builtFrame(), context().Form4.builtFrame()}) {
        if (secondary) {
            secondary->hide();
            secondary->returnToStart();
        }
    }

    Edit6->clear();

    BitBtn4->setEnabled(false);
    BitBtn4->setText(tr("Fünfer-Gruppen schalten"));

    Memo1->clear();
    Memo2->clear();
    // Nothing of the previous message stays in view: keys, block, board and codes.
    returnResultsToStart();

    fillTextCellsWithRandomLetters();
    for (int i = 0; i < TextCells.size(); ++i) {
        TextCells.setBackground(i, clSkyBlue);
        TextCells.setFontColor(i, clBlack);
    }
}

void TForm1::captureResultsAtStart()
{
    resultsAtStart_.capture({Edit1, Edit4, Memo3, Memo4, BitBtn8, Label3, Label4, Label5, Label6, Label8, Label9},
                            {&BoardTopRow, &BoardRowLabels, &BoardLowerRows, &DateDigitCells, &RandomDigitCells,
                             &DifferenceCells, &BasisCells, &ChainCells});
    statusAtStart_ = StatusBar1->panelTexts();
}

void TForm1::returnResultsToStart()
{
    resultsAtStart_.restore();
    for (const int panel : {kTextLengthPanel, kPhrasePanel, kKeyLengthsPanel})
        StatusBar1->setPanelText(panel, statusAtStart_[panel]);
}

void TForm1::connectWork()
{
    // Connected after the handlers, so that each change is recorded as its handler left it.
    const auto record = [this] { recordInputs(); };
    for (QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, record);
    for (QPlainTextEdit* memo : findChildren<QPlainTextEdit*>())
        connect(memo, &QPlainTextEdit::textChanged, this, record);
    for (controls::UpDown* spinner : findChildren<controls::UpDown*>())
        connect(spinner, &controls::UpDown::clicked, this, record);
    // Buttons and the tick box: a step may set the blank positions.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, record);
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
    inputs.direction = RadioGroup1->itemIndex() == 0 ? cipher::RestDirection::Reverse : cipher::RestDirection::Forward;
    work().recordMainInputs(inputs);
}

void TForm1::followWork()
{
    using work::Step;
    BitBtn2->setEnabled(work().isAvailable(Step::Clean));
    BitBtn6->setEnabled(work().isAvailable(Step::DeriveKeys));
    CheckBox1->setEnabled(work().isAvailable(Step::ComputeBlanks));
    Button1->setEnabled(work().isAvailable(Step::LayBoard));
    Button2->setEnabled(work().isAvailable(Step::Encode));
    BitBtn7->setEnabled(work().isAvailable(Step::OpenTransposition));
}
