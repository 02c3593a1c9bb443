/*
 * Holds the progress of both procedures and the results their steps pass on. A step's record
 * function stores its results, moves the state that isAvailable() reads, and then emits changed().
 * The main window's steps are switched on and off one by one in mainSteps_, while the two
 * transpositions and the decoding each remember the last step done and allow the one that follows
 * it. Cleaned text becomes code digits in encoding(), the fill lengthens them, and the two
 * read-outs turn them into the finished message; the key lines supply the keys and the indicator
 * on the way. No record function asks isAvailable() itself, so the caller has to ask first.
 */
#include "work/work.h"

#include "cipher/key_order.h"
#include "cipher/triangle_transposition.h"
#include "text_rules/cleaning.h"
#include "text_rules/conversion.h"
#include "text_rules/user_error.h"

#include <algorithm>

namespace work {

namespace {

// Stands in a digit cell that nothing has been written to. It is deliberately no digit, so that a
// row still holding it fails a digit test.
const QString kNoDigit = QStringLiteral("?");
// The block's row 5 starts at its 41st digit.
constexpr qsizetype kBaseRowInBlock = 40;

// Writes a line over cells from its offset on, one character a cell, as far as both reach;
// the cells it does not reach keep their text.
void writeOver(QStringList& cells, const QString& line, qsizetype offset = 0)
{
    // The list never grows here, so its size decides how much is taken. With ten cells and offset
    // 40, a line of 50 characters fills the cells from its 41st to its 50th; a line of 40 or fewer
    // changes nothing.
    for (qsizetype i = 0; i < cells.size() && offset + i < line.size(); ++i)
        cells[i] = line.mid(offset + i, 1);
}

} // namespace

Work::Work(QObject* parent) : QObject(parent)
{
    // The lists start empty, and writeOver() cannot fill cells that do not exist, so they need
    // their sizes before the first derivation.
    clearKeySheet();
}

void Work::clearKeySheet()
{
    // The sizes set here are the number of cells that can ever be written: six date digits, five
    // random digits and three rows of ten, which start as empty texts.
    keySheet_ = {QStringList(6, kNoDigit), QStringList(5, kNoDigit), QStringList(10), QStringList(10), QStringList(10)};
    blankBase_ = QStringList(cipher::kBaseDigitCount, kNoDigit);
}

Direction directionOf(Step step)
{
    // Rests on the order of the enumeration: the decoding steps stand together at its end, from
    // OpenCipherText on. An encoding step added after that point would be counted and scored as
    // decoding.
    return step >= Step::OpenCipherText ? Direction::Decoding : Direction::Encoding;
}

// Compares steps by their place in the enumeration. With DeriveKeys open as an exercise, LayBoard
// and FillUp wait, while Clean, which stands before it, and DeriveKeys itself do not. The steps
// exempted below would otherwise be held up, since they stand after steps that may be open.
bool Work::waitsForExercise(Step step) const
{
    // Starting afresh never waits; nor does taking the cipher text out anew.
    if (step == Step::Restart || step == Step::ClearMessage || step == Step::RestartDecoding ||
        step == Step::OpenCipherText)
        return false;
    const std::optional<Step> open = openExercise(directionOf(step));
    return open && step > *open;
}

bool Work::isAvailable(Step step) const
{
    // An open exercise overrules the state of the steps, so this comes before the switch.
    if (waitsForExercise(step))
        return false;
    switch (step) {
    case Step::Clean:
        return mainSteps_.clean;
    case Step::DeriveKeys:
        return mainSteps_.deriveKeys;
    case Step::ComputeBlanks:
    case Step::BlanksByHand:
        return mainSteps_.blanks;
    case Step::LayBoard:
        return mainSteps_.layBoard;
    case Step::Encode:
        return mainSteps_.encode;
    case Step::OpenTransposition:
        return mainSteps_.openTransposition;
    case Step::ClearMessage:
    case Step::Restart:
        return true;
    case Step::FetchKeys:
        // The chains compare an optional with a step. An empty optional equals no step, so before
        // the first one only this step of the chain is available, and each one taken closes itself
        // and opens its successor.
        return !transpositionDone_;
    case Step::FillUp:
        return transpositionDone_ == Step::FetchKeys;
    case Step::WriteTable:
        return transpositionDone_ == Step::FillUp;
    case Step::Transpose:
        return transpositionDone_ == Step::WriteTable;
    case Step::OpenTriangles:
        return transpositionDone_ == Step::Transpose;
    case Step::TakeOver:
        return !trianglesDone_;
    case Step::MarkTriangles:
        return trianglesDone_ == Step::TakeOver;
    // The write-in may be repeated, with the key mended after a refusal.
    case Step::WriteIn:
        return trianglesDone_ == Step::MarkTriangles || trianglesDone_ == Step::WriteIn ||
               trianglesDone_ == Step::ReadOut;
    case Step::ReadOut:
        return trianglesDone_ == Step::WriteIn || trianglesDone_ == Step::ReadOut;
    // The indicator can be taken out at any time; it starts the chain again.
    case Step::OpenCipherText:
    case Step::RestartDecoding:
        return true;
    case Step::DeriveDecodingKeys:
        return decodingDone_ == Step::OpenCipherText;
    case Step::UndoSecondTransposition:
        return decodingDone_ == Step::DeriveDecodingKeys;
    case Step::UndoFirstTransposition:
        return decodingDone_ == Step::UndoSecondTransposition;
    case Step::ReadPlainText:
        return decodingDone_ == Step::UndoFirstTransposition;
    }
    // Each enumerator has a case above, so only a value outside the enumeration gets here.
    return false;
}

void Work::record(Step step)
{
    // A directly connected slot runs inside this emit and may read the model at once, so callers
    // set their fields first and call this last.
    Q_EMIT changed(step);
}

void Work::recordMainInputs(const MainInputs& inputs)
{
    // Emits nothing, unlike the steps: inputs are noted as they change and do not move any chain.
    inputs_ = inputs;
}

Cleaning Work::cleaningOf(const QString& message) const
{
    // Without a new text the key derivation would go on with the previous one.
    if (message.isEmpty())
        return {cleanedText(), 0, false, 0};
    // A cleaned text of 625 characters is accepted, one of 626 is not; the refused text is still
    // returned with its full length.
    const text_rules::CleanedMessage cleaned = text_rules::CleanMessage(message);
    // The chain would encode only what the text view holds: the user shortens first.
    return {cleaned.text, cleaned.droppedCharacters, cleaned.text.size() <= kTextViewCharacters,
            int(cleaned.text.size())};
}

void Work::recordCleaning(const Cleaning& cleaning)
{
    // Exactly one of the two steps is open afterwards, the cleaning again or the key derivation.
    // The cleaning is stored even when refused.
    cleaning_ = cleaning;
    // A text the later steps cannot take goes back to the user, to be mended and cleaned again.
    mainSteps_.clean = !cleaning.accepted;
    mainSteps_.deriveKeys = cleaning.accepted;
    record(Step::Clean);
}

void Work::recordClearedMessage()
{
    // The cleaned text of the old message must not reach the key derivation or the board.
    mainSteps_.clean = true;
    // cleaning_ itself stays, so cleanedText() still returns the old text; only these switches
    // keep it from the later steps.
    mainSteps_.deriveKeys = false;
    mainSteps_.layBoard = false;
    record(Step::ClearMessage);
}

void Work::recordKeyLines(const KeyLines& lines, bool complete)
{
    if (complete) {
        keyLines_ = lines;
        mainSteps_.deriveKeys = false;
        mainSteps_.blanks = true;
        mainSteps_.layBoard = true;
    } else {
        // The lengths and keys of the last complete derivation stay, and the step remains as
        // available as it was, so it can be pressed again with mended inputs.
        keyLines_.dateDigits = lines.dateDigits;
        keyLines_.randomDigits = lines.randomDigits;
    }
    record(Step::DeriveKeys);
}

void Work::recordKeyWorking(const cipher::KeyWorking& keys)
{
    // The working is kept as it is, however far it got, while the sheet takes only the rows whose
    // stage was passed. Rows of a stage not reached keep what earlier presses wrote.
    keyWorking_ = keys;
    if (keys.passed(cipher::KeyStep::Year)) {
        writeOver(keySheet_.dateDigits, keys.dateDigits);
        writeOver(keySheet_.randomDigits, keys.randomDigits);
    }
    if (keys.passed(cipher::KeyStep::Subtraction)) {
        writeOver(keySheet_.leftRanks, keys.leftRanks);
        writeOver(keySheet_.rightRanks, keys.rightRanks);
    }
    if (keys.passed(cipher::KeyStep::Sums)) {
        // A column without a rank keeps what it held.
        for (qsizetype column = 0; column < std::min(keys.orderCells.size(), keySheet_.columnOrder.size()); ++column) {
            if (!keys.orderCells[column].isEmpty())
                keySheet_.columnOrder[column] = keys.orderCells[column];
        }
        // Takes the digits from the 41st on, which blankBase() later joins into the base of the
        // computed blanks.
        writeOver(blankBase_, keys.chainBlock, kBaseRowInBlock);
    }
    const bool laidOut = keys.passed(cipher::KeyStep::Year);
    if (laidOut)
        cleanedPhrase_ = keys.cleanedPhrase;
    // When the year was not passed, the digits already held are handed back in, so that
    // recordKeyLines() overwrites them with themselves. The keys are passed in either case but are
    // stored only if the derivation did not stop.
    recordKeyLines({laidOut ? keys.dateDigits : keyLines_.dateDigits, laidOut ? keys.randomDigits : keyLines_.randomDigits,
                    keys.firstKeyLength, keys.secondKeyLength, keys.key1, keys.key2},
                   !keys.stopped());
}

cipher::Blanks Work::computeBlanks(const QString& baseDigits)
{
    BlankWorking working;
    try {
        working = {cipher::computeBlanks(baseDigits), true};
    } catch (const text_rules::UserError& error) {
        // Only a base that is not all digits leaves a partial working worth showing. For another
        // error blankWorking_ stays untouched and nothing is emitted.
        if (error.code() != text_rules::ErrorCode::NotAWholeNumber)
            throw;
        // Before any derivation the block holds no digits.
        working.computation.baseDigits = baseDigits;
        working.computation.positionDigits = cipher::positionDigits(baseDigits);
        // Records before rethrowing, so the position digits can be shown although the caller gets
        // an error. The working's complete flag is still false here.
        recordBlankWorking(working);
        throw;
    }
    recordBlankWorking(working);
    return working.computation.held;
}

void Work::recordBlankWorking(const BlankWorking& working)
{
    blankWorking_ = working;
    record(Step::ComputeBlanks);
}

void Work::recordBlanksByHand()
{
    // Changes no state of its own; it only announces the step.
    record(Step::BlanksByHand);
}

std::optional<Board> Work::boardFor(const QString& keyword, cipher::Blanks blanks, cipher::RestDirection direction)
{
    // A board needs two different blank columns: 3 and 7 give one, 3 and 3 give none.
    if (blanks.first == blanks.second)
        return std::nullopt;
    return Board{keyword, cipher::layCheckerboard(keyword, blanks.first, blanks.second, direction), blanks};
}

void Work::recordBoard(const std::optional<Board>& board)
{
    // None leaves an earlier board in place, and encoding() goes on using it; boardOutdated()
    // tells whether its columns still match those held.
    if (board)
        board_ = board;
    mainSteps_.layBoard = false;
    mainSteps_.encode = true;
    record(Step::LayBoard);
}

void Work::recordBoardOutdated()
{
    // Only reopens the laying. The board stays, and the encoding step keeps its state, so it can
    // be pressed again once a new board is laid.
    mainSteps_.layBoard = true;
    record(Step::LayBoard);
}

Encoding Work::encoding(int shownCharacters) const
{
    const QString text = cleanedText().left(shownCharacters);
    Encoding encoding;
    // Gives each character an empty code, so the loop below can index the codes even when no board
    // is laid. With a board the list is replaced, and it must then hold one entry per character
    // too.
    encoding.codes.resize(std::size_t(text.size()));
    if (board_) {
        const cipher::Checkerboard& board = board_->board;
        encoding.codes = cipher::symbolCodes(text, QStringList(board.topRow.begin(), board.topRow.end()),
                                             QStringList(board.lowerRows.begin(), board.lowerRows.end()), board_->blanks);
    }
    QStringList shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<cipher::SymbolCode>& code = encoding.codes[std::size_t(i)];
        // Without a board the text "AB" therefore comes out as "AB" again.
        shown << (code ? code->digits : text.mid(i, 1));
    }
    encoding.codeDigits = shown.join(QString());
    // The table lengths come from the keys, so without two usable keys there is no fit to work
    // out. It then stays empty, and fits() counts that as fitting.
    if (cipher::isDigitKey(keyLines_.key1) && cipher::isDigitKey(keyLines_.key2))
        encoding.fit = cipher::tableFit(shown, int(keyLines_.key1.size()), int(keyLines_.key2.size()));
    return encoding;
}

void Work::recordEncoding(const QString& codeDigits, bool fits)
{
    codeDigits_ = codeDigits;
    // Both copies start equal. The fill later changes only codeDigits_, and the view only the
    // shown one.
    shownCodeDigits_ = codeDigits;
    mainSteps_.encode = false;
    // A message too long for the tables goes back to the cleaning, to be shortened there.
    mainSteps_.openTransposition = fits;
    mainSteps_.clean = !fits;
    record(Step::Encode);
}

void Work::recordCodeView(const QString& shownDigits)
{
    // Leaves codeDigits_ alone, so grouping the display never puts blanks into the digits the
    // transposition works on.
    shownCodeDigits_ = shownDigits;
}

bool Work::inGroups(GroupedView view) const
{
    // The enumerator's value is the index, so a view added to GroupedView needs a further element
    // in the array.
    return inGroups_[std::size_t(view)];
}

void Work::recordGroupedView(GroupedView view, bool inGroups)
{
    inGroups_[std::size_t(view)] = inGroups;
}

void Work::recordFetchedKeys(const FetchedKeys& keys)
{
    transposition_.keys = keys;
    // Keeps the whole key lines, because the fetched keys lack the date and random digits that
    // make up the indicator.
    keyLinesAtFetch_ = keyLines_;
    transpositionDone_ = Step::FetchKeys;
    record(Step::FetchKeys);
}

void Work::recordSecondKeyField(const QString& text)
{
    transposition_.secondKeyField = text;
}

void Work::recordFill(bool fixedPattern, const QString& pattern, const cipher::FilledCode& fill)
{
    transposition_.fixedFill = fixedPattern;
    transposition_.fillPattern = pattern;
    // Kept beside codeDigits_, which takes the same digits below: codeAsFilled() compares the two
    // and turns false once a new encoding replaces codeDigits_.
    transposition_.fill = fill;
    // The fill replaces the encoded digits by the filled-up ones.
    codeDigits_ = fill.filledDigits;
    transpositionDone_ = Step::FillUp;
    record(Step::FillUp);
}

void Work::recordTable(const QString& writtenDigits)
{
    transposition_.writtenDigits = writtenDigits;
    transpositionDone_ = Step::WriteTable;
    record(Step::WriteTable);
}

void Work::recordFirstReadOut(const QString& readOut)
{
    transposition_.readOut = readOut;
    transpositionDone_ = Step::Transpose;
    record(Step::Transpose);
}

QString Work::readOutTable()
{
    // Reads under the key that was fetched, not the one the main window may have derived since.
    // Without a table or a key, empty texts are passed on, and a failed read-out becomes an empty
    // one, which is still recorded and completes the step.
    const QString readOut =
        cipher::columnarEncipher(transposition_.writtenDigits.value_or(QString()),
                                 transposition_.keys ? transposition_.keys->key1 : QString())
            .value_or(QString());
    recordFirstReadOut(readOut);
    return readOut;
}

namespace {

bool allDigits(const QString& text)
{
    // True for an empty text as well, so callers check the length themselves.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

std::optional<QString> Work::firstReadOutDigits() const
{
    QString digits = transposition_.readOut.value_or(QString());
    // The read-out may be held in groups: "12345 67890" is returned as "1234567890".
    digits.remove(u' ');
    if (digits.isEmpty() || !allDigits(digits))
        return std::nullopt;
    return digits;
}

FetchedKeys Work::keysToFetch() const
{
    return {keyLines_.firstKeyLength, keyLines_.secondKeyLength, keyLines_.key1, keyLines_.key2};
}

bool Work::keysAsFetched() const
{
    // False before any fetch, since an empty optional equals no value.
    return transposition_.keys == keysToFetch();
}

bool Work::codeAsFilled() const
{
    return transposition_.fill && transposition_.fill->filledDigits == codeDigits_;
}

bool Work::keyLinesAsFetched() const
{
    // Stricter than keysAsFetched(): new date or random digits that happened to lead to the same
    // keys would pass there but fail here, because the indicator has changed.
    return transposition_.keys && keyLines_ == keyLinesAtFetch_;
}

void Work::recordStepTaken(Step step)
{
    switch (step) {
    case Step::FetchKeys:
    case Step::FillUp:
    case Step::WriteTable:
    case Step::Transpose:
        // Moves the chain without touching any result. The step's own record function sets the
        // same step again once the results are in, and changed() is then emitted a second time.
        transpositionDone_ = step;
        break;
    case Step::TakeOver:
    case Step::MarkTriangles:
    case Step::WriteIn:
    case Step::ReadOut:
        trianglesDone_ = step;
        break;
    default:
        // A step outside the two transposition chains is ignored, without a signal.
        return;
    }
    record(step);
}

void Work::recordTakeOver(const QString& key)
{
    triangles_.takenKey = key;
    trianglesDone_ = Step::TakeOver;
    record(Step::TakeOver);
}

void Work::recordMarking(const QString& key)
{
    triangles_.markedKey = key;
    trianglesDone_ = Step::MarkTriangles;
    record(Step::MarkTriangles);
}

void Work::recordWriteIn(const QString& key, const QString& digits)
{
    // Key and digits are stored as a pair, so finishMessage() reads the triangles back under the
    // very key they were written with.
    triangles_.writtenKey = key;
    triangles_.writtenDigits = digits;
    trianglesDone_ = Step::WriteIn;
    record(Step::WriteIn);
}

void Work::recordFinishedMessage(const QString& message)
{
    triangles_.finishedMessage = message;
    trianglesDone_ = Step::ReadOut;
    record(Step::ReadOut);
}

std::optional<Indicator> Work::indicator() const
{
    // Yields an empty text when there are fewer than six digits: "391752" gives "2", "39175" gives
    // nothing and so no indicator.
    const QString sixthDateDigit = keyLines_.dateDigits.mid(5, 1);
    if (keyLines_.randomDigits.size() != 5 || !allDigits(keyLines_.randomDigits) || sixthDateDigit.size() != 1 ||
        !allDigits(sixthDateDigit))
        return std::nullopt;
    return Indicator{keyLines_.randomDigits, sixthDateDigit.toInt()};
}

QString Work::finishMessage(const Indicator& indicator)
{
    const QString key = triangles_.writtenKey.value_or(QString());
    // Without a write-in, or when the read-out fails, the text is empty, and only the indicator is
    // left for the finishing to work with.
    const QString readOut = cipher::triangleEncipher(triangles_.writtenDigits, key).value_or(QString());
    // The namespace is needed: inside this member the bare name would find the member itself.
    const QString finished = cipher::finishMessage(readOut, indicator.group, indicator.sixthDateDigit).finishedMessage;
    recordFinishedMessage(finished);
    return finished;
}

void Work::recordOpenedCipherText(const QString& cipherDigits, const QString& indicatorGroup,
                                  const QString& messageDigits)
{
    // The results are stored before the shared function runs, since it emits the signal. It clears
    // only what later steps produced, so they survive it.
    decoding_.cipherDigits = cipherDigits;
    decoding_.indicatorGroup = indicatorGroup;
    decoding_.messageDigits = messageDigits;
    recordDecodingStep(Step::OpenCipherText);
}

void Work::recordDecodingKeys(const QString& firstKey, const QString& secondKey)
{
    decoding_.firstKey = firstKey;
    decoding_.secondKey = secondKey;
    recordDecodingStep(Step::DeriveDecodingKeys);
}

void Work::recordSecondTranspositionUndone(const QString& text)
{
    decoding_.firstTranspositionText = text;
    recordDecodingStep(Step::UndoSecondTransposition);
}

void Work::recordFirstTranspositionUndone(const QString& codeDigits)
{
    decoding_.codeDigits = codeDigits;
    recordDecodingStep(Step::UndoFirstTransposition);
}

void Work::recordDecodedText(const QString& text)
{
    decoding_.decodedText = text;
    recordDecodingStep(Step::ReadPlainText);
}

void Work::restartDecoding()
{
    // The fields' own contents, the cipher text and the key material, are kept; only what was
    // worked out from them goes.
    recordDecodingStep(Step::RestartDecoding);
}

void Work::recordDecodingStep(Step step)
{
    // A new start of the decoding is scored afresh.
    if (step == Step::RestartDecoding || step == Step::OpenCipherText) {
        exercises_[index(Direction::Decoding)].open.reset();
        exercises_[index(Direction::Decoding)].scores.clear();
    }
    // Each case drops the results of the steps after it.
    switch (step) {
    // A step enters below its own results and falls through all that follow. DeriveDecodingKeys
    // keeps the two keys and clears the first transposition's text, the code digits and the
    // decoded text.
    case Step::RestartDecoding:
        decoding_.cipherDigits.clear();
        decoding_.indicatorGroup.clear();
        decoding_.messageDigits.clear();
        [[fallthrough]];
    case Step::OpenCipherText:
        decoding_.firstKey.clear();
        decoding_.secondKey.clear();
        [[fallthrough]];
    case Step::DeriveDecodingKeys:
        decoding_.firstTranspositionText.clear();
        [[fallthrough]];
    case Step::UndoSecondTransposition:
        decoding_.codeDigits.clear();
        [[fallthrough]];
    case Step::UndoFirstTransposition:
        decoding_.decodedText.clear();
        break;
    // ReadPlainText ends the chain and has nothing after it to drop.
    default:
        break;
    }
    // A restart is not a link of the chain. With nothing recorded as done, only opening the cipher
    // text or restarting is available.
    if (step == Step::RestartDecoding)
        decodingDone_.reset();
    else
        decodingDone_ = step;
    record(step);
}

void Work::restart()
{
    // The inputs, the decoding and its exercises are left alone, as the next message may be worked
    // with the same keyword and date.
    cleaning_.reset();
    keyLines_ = {};
    keyWorking_ = {};
    cleanedPhrase_.clear();
    // Puts the cells back to their sizes and placeholders; clearing the lists would leave
    // writeOver() nothing to write to.
    clearKeySheet();
    keyLinesAtFetch_ = {};
    board_.reset();
    codeDigits_.clear();
    shownCodeDigits_.clear();
    inGroups_ = {};
    // The key field is the window's to put back; it records the field as it changes.
    const QString secondKeyField = transposition_.secondKeyField;
    transposition_ = {};
    transposition_.secondKeyField = secondKeyField;
    triangles_ = {};
    // Back to the defaults, under which only the cleaning is open.
    mainSteps_ = {};
    // The inputs are open again, the tick box of the computed blanks among them.
    mainSteps_.blanks = true;
    // With both chains empty, FetchKeys and TakeOver are their next steps again.
    transpositionDone_.reset();
    trianglesDone_.reset();
    // The switch stays as it is; the next message is scored afresh.
    exercises_[index(Direction::Encoding)].open.reset();
    exercises_[index(Direction::Encoding)].scores.clear();
    record(Step::Restart);
}

void Work::recordExerciseMode(Direction direction, bool on)
{
    // Setting the mode it already has emits nothing, so a window that sets its switch in answer to
    // the signal starts no loop.
    if (exercises_[index(direction)].mode == on)
        return;
    exercises_[index(direction)].mode = on;
    Q_EMIT exerciseModeChanged(direction);
}

void Work::recordExerciseOpened(Step step)
{
    // A procedure has one open exercise at most; opening another replaces it. The signal follows
    // so that the steps which now have to wait can be shown as such.
    exercises_[index(directionOf(step))].open = step;
    record(step);
}

void Work::recordExerciseSolved(const ExerciseScore& score)
{
    Exercises& exercises = exercises_[index(directionOf(score.step))];
    // Only the step that is open is closed. A score for another step is still added, but the steps
    // waiting for the open one go on waiting.
    if (exercises.open == score.step)
        exercises.open.reset();
    exercises.scores.push_back(score);
    record(score.step);
}

} // namespace work
