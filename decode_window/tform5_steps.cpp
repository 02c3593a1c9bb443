/*
 * Runs the decoding as a chain of steps, one per button, each starting from what the earlier ones
 * recorded. A step computes into a local value first; only when that succeeds does it clear the
 * later results, record and show its own, and open its exercise. Rejected input therefore leaves
 * the window and the record as they were.
 */
#include "decode_window/tform5.h"

#include "cipher/vic.h"
#include "controls/guard.h"
#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"
#include "text_rules/user_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

bool TForm5::accepted(const std::function<void()>& compute)
{
    // Only errors meant for the user are caught and shown; any other exception passes through to
    // the caller.
    try {
        compute();
        return true;
    } catch (const text_rules::UserError& e) {
        controls::showUserError(messages(), this, e);
        return false;
    }
}

cipher::KeyMaterial TForm5::keyMaterial() const
{
    cipher::KeyMaterial material;
    material.keyword = Edit2->text();
    material.date = Label6->text();
    material.phrase = Edit6->text();
    material.agentNumber = Edit7->text();
    // Blanks left unset tell the derivation that none were chosen by hand.
    if (!CheckBox1->isChecked())
        material.blanks = cipher::Blanks{UpDown5->position(), UpDown6->position()};
    material.direction = RadioGroup1->itemIndex() == 0 ? cipher::RestDirection::Reverse : cipher::RestDirection::Forward;
    return material;
}

void TForm5::BitBtn2Click()
{
    cipher::OpenedCipherText opened;
    if (!accepted([&] {
            opened = cipher::openCipherText(cipher::cipherTextDigits(Memo1->toPlainText()),
                                            cipher::sixthDateDigit(Label6->text()));
        }))
        return;

    restartChain();
    work().recordOpenedCipherText(opened.cipherDigits, opened.indicator.indicator, opened.messageDigits);
    // Kept, counted from 0, because showWithheld marks the group again once the exercise is
    // solved.
    indicatorGroupIndex_ = opened.indicator.groupIndex;
    showIndicator(opened.indicator.groupIndex, int(opened.groups.size()));
    // Comes last: withholdUntilSolved stores the status texts it finds and then blanks them, so a
    // text set afterwards would stay visible.
    openIndicatorExercise(opened);
}

cipher::Rules TForm5::rules() const
{
    // An entry without a known variant name falls back to the workbench rules.
    return cipher::rulesOf(
        cipher::variantNamed(ComboBox1->currentData().toString()).value_or(cipher::Variant::Workbench));
}

bool TForm5::isHayhanen() const
{
    return rules().board == cipher::BoardKind::Russian;
}

void TForm5::BitBtn3Click()
{
    cipher::KeysAndBoard derived;
    if (!accepted([&] { derived = cipher::keysAndBoard(rules(), keyMaterial(), results().indicatorGroup); }))
        return;

    // Clears before recording; the other way round the new keys could be wiped as well.
    clearResultsFrom(3);
    board_ = derived.board;
    work().recordDecodingKeys(derived.keys.key1, derived.keys.key2);
    showKeys(derived);
    openBlockExercise(derived.keys);
}

void TForm5::BitBtn4Click()
{
    cipher::Transposition undone;
    // A reference to the recorded results, not a copy, so it is read before anything is cleared.
    const work::Decoding& done = results();
    if (!accepted([&] { undone = cipher::undoSecondTransposition(rules(), done.messageDigits, done.secondKey); }))
        return;

    clearResultsFrom(4);
    showWorkingTable(matrix(), undone.table, ScrollBox1, matrixSurface_);
    work().recordSecondTranspositionUndone(undone.text);
    Memo2->setText(results().firstTranspositionText);
    openMatrixExercise(undone.table);
}

void TForm5::BitBtn5Click()
{
    cipher::Transposition undone;
    const work::Decoding& done = results();
    if (!accepted(
            [&] { undone = cipher::undoFirstTransposition(rules(), done.firstTranspositionText, done.firstKey); }))
        return;

    clearResultsFrom(5);
    showWorkingTable(table(), undone.table, ScrollBox2, tableSurface_);
    work().recordFirstTranspositionUndone(undone.text);
    Memo3->setText(results().codeDigits);
    openTableExercise(undone.table);
}

void TForm5::BitBtn6Click()
{
    const cipher::PlainText plain = cipher::readThrough(board_, results().codeDigits);
    clearResultsFrom(6);
    // The board is one of several types, and the visit picks the showBoard that fits the one
    // derived with the keys.
    std::visit([this](const auto& board) { showBoard(board); }, board_);
    // explainPlainText and the exercise both read the recorded text, so it is stored before they
    // run.
    work().recordDecodedText(plain.text);
    Memo4->setText(results().decodedText);
    showDecodedText(plain.symbols);
    explainPlainText(plain);
    openPlainTextExercise(plain);
}
