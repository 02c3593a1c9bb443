#pragma once

#include "cipher/blank_positions.h"
#include "cipher/checkerboard.h"
#include "cipher/key_derivation.h"
#include "cipher/message_ends.h"
#include "cipher/substitution.h"
#include "cipher/table_rules.h"
#include "cipher/vic.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The work as one model: the inputs as the user set them, each window's steps done with the
// results they recorded, and which step is available next. The windows show the work; a
// step that takes over what another window worked out reads it here, never from that
// window's controls.
namespace work {

// Every step of the procedure, window by window.
enum class Step {
    // The main window.
    Clean,
    ClearMessage,
    DeriveKeys,
    ComputeBlanks,
    BlanksByHand,
    LayBoard,
    Encode,
    OpenTransposition,
    Restart,
    // The first transposition.
    FetchKeys,
    FillUp,
    WriteTable,
    Transpose,
    OpenTriangles,
    // The second transposition.
    TakeOver,
    MarkTriangles,
    WriteIn,
    ReadOut,
    // The decoding window; a changed input takes its chain back to the first step.
    OpenCipherText,
    DeriveDecodingKeys,
    UndoSecondTransposition,
    UndoFirstTransposition,
    ReadPlainText,
    RestartDecoding,
};

// The two procedures, each with its own exercise switch and score.
enum class Direction { Encoding, Decoding };
Direction directionOf(Step step);

// How a step done as an exercise went.
struct ExerciseScore {
    Step step = Step::Clean;
    int mistakes = 0;
    int hints = 0;
    int shown = 0;
    qint64 milliseconds = 0;
    bool operator==(const ExerciseScore&) const = default;
};

// A number typed into a field beside its spinner: the text as typed, the spinner's position.
struct SpunNumber {
    QString text;
    int position = 0;
    bool operator==(const SpunNumber&) const = default;
};

// The main window's inputs, recorded as they change.
struct MainInputs {
    QString message;
    QString keyword;
    SpunNumber day;
    SpunNumber month;
    SpunNumber year;
    QString randomNumber;
    QString phrase;
    SpunNumber agent;
    cipher::Blanks blanks;
    bool blanksComputed = false;
    cipher::RestDirection direction = cipher::RestDirection::Reverse;
    bool operator==(const MainInputs&) const = default;
};

// The cleaning of the message.
struct Cleaning {
    QString text;
    int droppedCharacters = 0;
    // Whether the later steps may take the text: there was a message, and its cleaned text
    // fits the text view.
    bool accepted = false;
    // The length counted: the text's, or 0 after an empty message, whose cleaning keeps the
    // text of before.
    int length = 0;
};

// The key derivation as far as the later steps take it over: the date and random digits it
// laid out (the indicator group and the digit that places it), and the two keys it cut.
struct KeyLines {
    QString dateDigits;
    QString randomDigits;
    int firstKeyLength = 0;
    int secondKeyLength = 0;
    QString key1;
    QString key2;
    bool operator==(const KeyLines&) const = default;
};

// The working of the computed blank positions. A base that is not all digits stops it after
// the positions: it is then not complete and the sums stay empty.
struct BlankWorking {
    cipher::BlankComputation computation;
    bool complete = false;
};

// The random number as the indicator group, and the sixth date digit that places it.
struct Indicator {
    QString group;
    int sixthDateDigit = 0;
};

// The checkerboard laid by "Keyword anwenden".
struct Board {
    QString keyword;
    cipher::Checkerboard board;
    // The blank columns it was laid with.
    cipher::Blanks blanks;
};

// The cleaned text on the board laid, character by character, as "ENCODING" shows it.
struct Encoding {
    // A character's code, or none where it stands on no cell (or no board is laid) and
    // stands for itself.
    std::vector<std::optional<cipher::SymbolCode>> codes;
    QString codeDigits;
    // The fit of the digits in both tables; none while the keys cannot head a table, which
    // is the transposition window's to report.
    std::optional<cipher::TableFit> fit;
    bool fits() const { return !fit || fit->fits(); }
};

// The three displays that switch between block text and five-digit groups.
enum class GroupedView { Message, Code, FirstReadOut };

// The keys as the first transposition fetched them.
struct FetchedKeys {
    int firstKeyLength = 0;
    int secondKeyLength = 0;
    QString key1;
    QString key2;
    bool operator==(const FetchedKeys&) const = default;
};

// The first transposition, step by step.
struct Transposition {
    std::optional<FetchedKeys> keys;
    // Key 2 as the window's field holds it, typed over or not: what the triangle window takes.
    QString secondKeyField;
    // The fill: with the fixed pattern or ten random digits, the pattern drawn, the digits filled up.
    bool fixedFill = false;
    QString fillPattern;
    std::optional<cipher::FilledCode> fill;
    // The digits written into the table under key 1.
    std::optional<QString> writtenDigits;
    // The table's read-out column by column.
    std::optional<QString> readOut;
};

// The second transposition, step by step.
struct Triangles {
    // Key 2 as the take-over brought it, and the key the triangles were marked with, which
    // the write-in insists on.
    std::optional<QString> takenKey;
    std::optional<QString> markedKey;
    // The key and the digits of the last write-in, which the read-out reads back.
    std::optional<QString> writtenKey;
    QString writtenDigits;
    // Five-digit groups with the indicator group among them.
    QString finishedMessage;
};

// The decoding window: the cipher text and the key material as its fields hold them, and
// what its steps worked out.
struct Decoding {
    QString cipherText;
    bool hayhanen1953 = false;
    cipher::KeyMaterial keyMaterial;
    QString cipherDigits;
    QString indicatorGroup;
    QString messageDigits;
    QString firstKey;
    QString secondKey;
    QString firstTranspositionText;
    QString codeDigits;
    QString decodedText;
};

class Work : public QObject {
    Q_OBJECT
public:
    explicit Work(QObject* parent = nullptr);

    // Whether a step may be taken now, as the steps recorded so far leave it; the windows'
    // step buttons follow this.
    bool isAvailable(Step step) const;

    const MainInputs& mainInputs() const { return inputs_; }
    void recordMainInputs(const MainInputs& inputs);
    // The blank positions set by hand before they were computed, for when they are set by hand again.
    cipher::Blanks handSetBlanks() const { return handSetBlanks_; }
    void recordHandSetBlanks(cipher::Blanks blanks) { handSetBlanks_ = blanks; }

    // The characters the main window's text view holds; the encoding takes no more.
    static constexpr int kTextViewCharacters = 625;
    // The cleaning of a message as "Bereinigen" takes it; recorded by recordCleaning.
    Cleaning cleaningOf(const QString& message) const;
    const std::optional<Cleaning>& cleaning() const { return cleaning_; }
    void recordCleaning(const Cleaning& cleaning);
    // The text and length of the last cleaning; none before one.
    QString cleanedText() const { return cleaning_ ? cleaning_->text : QString(); }
    int cleanedLength() const { return cleaning_ ? cleaning_->length : 0; }
    void recordClearedMessage();

    const KeyLines& keyLines() const { return keyLines_; }
    // complete: the derivation reached the keys; one that stopped before them recorded
    // only the digits it laid out, and the later steps keep the keys of before.
    void recordKeyLines(const KeyLines& lines, bool complete);
    // The main window's derivation as far as its last press got, recorded with the lines it
    // laid out; one that stopped at the year laid out nothing and keeps the digits of before.
    const cipher::KeyWorking& keyWorking() const { return keyWorking_; }
    void recordKeyWorking(const cipher::KeyWorking& keys);
    // The phrase as the last derivation that laid out the digits cleaned it.
    const QString& cleanedPhrase() const { return cleanedPhrase_; }
    // The cells the presses so far wrote that the next derivation may read as they stand;
    // "?" in the digit cells, nothing in the rank cells before any press.
    const cipher::KeySheet& keySheet() const { return keySheet_; }
    // The block's row 5 as the presses so far wrote it, the base of the computed blanks.
    QString blankBase() const { return blankBase_.join(QString()); }

    const std::optional<BlankWorking>& blankWorking() const { return blankWorking_; }
    // Computes the blank positions from the ten digits of the block's row 5 and records the
    // working; returns the positions as the spinners hold them. A base without digits stops
    // the working after the position digits and throws the user error of a text that is no number.
    cipher::Blanks computeBlanks(const QString& baseDigits);
    void recordBlanksByHand();

    const std::optional<Board>& board() const { return board_; }
    // The board a usable keyword gives with the blank columns held, or none when the two
    // columns are the same; recorded by recordBoard.
    static std::optional<Board> boardFor(const QString& keyword, cipher::Blanks blanks,
                                         cipher::RestDirection direction);
    // The board laid, or none when the blank columns are equal (the step still goes on).
    void recordBoard(const std::optional<Board>& board);
    // "ENCODING" refused a board laid with other blank columns than the spinners now hold:
    // the board may be laid again.
    void recordBoardOutdated();

    // Whether the board was laid with other blank columns than those held now: codes from it
    // would fit neither board.
    bool boardOutdated(cipher::Blanks held) const { return board_ && board_->blanks != held; }
    // The encoding of the first shownCharacters of the cleaned text on the board laid,
    // with its fit under the keys derived.
    Encoding encoding(int shownCharacters) const;
    // fits: the digits fit both tables of the transpositions.
    void recordEncoding(const Encoding& encoding) { recordEncoding(encoding.codeDigits, encoding.fits()); }
    // The encoded digits: what "ENCODING" joined, after the fill with its fill digits.
    const QString& codeDigits() const { return codeDigits_; }
    // fits: the digits fit both tables of the transpositions.
    void recordEncoding(const QString& codeDigits, bool fits);
    // The digits the main window's code view shows, in block text or groups: the last encoded
    // digits it was given, a fill appended only once the view is switched.
    const QString& shownCodeDigits() const { return shownCodeDigits_; }
    void recordCodeView(const QString& shownDigits);
    // Whether a view's toggle last switched it to five-digit groups.
    bool inGroups(GroupedView view) const;
    void recordGroupedView(GroupedView view, bool inGroups);

    const Transposition& transposition() const { return transposition_; }
    // The keys as the first transposition fetches them from the key derivation.
    FetchedKeys keysToFetch() const;
    void recordFetchedKeys(const FetchedKeys& keys);
    void recordSecondKeyField(const QString& text);
    void recordFill(bool fixedPattern, const QString& pattern, const cipher::FilledCode& fill);
    void recordTable(const QString& writtenDigits);
    void recordFirstReadOut(const QString& readOut);
    // The digits written into the table, read column by column in the order the columns are
    // sorted to under key 1; recorded as the first transposition's read-out.
    QString readOutTable();
    // The read-out as digits, without the blanks of five-digit groups; none while nothing is
    // read out or the read-out holds anything but digits.
    std::optional<QString> firstReadOutDigits() const;
    // Whether the main window's keys are still the ones the first transposition fetched.
    bool keysAsFetched() const;
    // Whether the encoded digits are still the ones the fill filled up.
    bool codeAsFilled() const;
    // Whether the whole key derivation, indicator included, is still the one the first
    // transposition worked with.
    bool keyLinesAsFetched() const;

    // A transposition step that moves its window's chain on as soon as it is pressed, before
    // its results are in (they may never come, when its input is no number).
    void recordStepTaken(Step step);

    const Triangles& triangles() const { return triangles_; }
    void recordTakeOver(const QString& key);
    void recordMarking(const QString& key);
    void recordWriteIn(const QString& key, const QString& digits);
    void recordFinishedMessage(const QString& message);
    // The random number and the sixth date digit as the key derivation laid them out; none
    // while either is not complete.
    std::optional<Indicator> indicator() const;
    // The digits of the last write-in read column by column in key order, in groups with the
    // indicator among them; recorded as the finished message.
    QString finishMessage(const Indicator& indicator);

    // The decoding window's fields, recorded as they change, and its steps' results.
    const Decoding& decoding() const { return decoding_; }
    void recordDecodingInputs(const QString& cipherText, bool hayhanen1953, const cipher::KeyMaterial& material)
    {
        decoding_.cipherText = cipherText;
        decoding_.hayhanen1953 = hayhanen1953;
        decoding_.keyMaterial = material;
    }
    // Each decoding step records its results and drops those of the steps after it, which
    // came from the results of before.
    void recordOpenedCipherText(const QString& cipherDigits, const QString& indicatorGroup,
                                const QString& messageDigits);
    void recordDecodingKeys(const QString& firstKey, const QString& secondKey);
    void recordSecondTranspositionUndone(const QString& text);
    void recordFirstTranspositionUndone(const QString& codeDigits);
    void recordDecodedText(const QString& text);
    // An input of the decoding changed: every result is stale, the chain starts again.
    void restartDecoding();

    // "Wiederholen": the next message starts from the cleaning, both transpositions afresh.
    void restart();

    // Whether the steps of a procedure leave their results to the learner.
    bool exerciseMode(Direction direction) const { return exercises_[index(direction)].mode; }
    void recordExerciseMode(Direction direction, bool on);
    // The step whose results the learner is filling in; the steps after it wait until it is solved.
    std::optional<Step> openExercise(Direction direction) const { return exercises_[index(direction)].open; }
    void recordExerciseOpened(Step step);
    void recordExerciseSolved(const ExerciseScore& score);
    // The steps done as exercises since the procedure started, in order.
    const std::vector<ExerciseScore>& exerciseScores(Direction direction) const
    {
        return exercises_[index(direction)].scores;
    }

Q_SIGNALS:
    // A step recorded its results.
    void changed(work::Step step);
    // A procedure's exercise mode was switched.
    void exerciseModeChanged(work::Direction direction);

private:
    static std::size_t index(Direction direction) { return direction == Direction::Encoding ? 0 : 1; }
    // Whether a step waits for an exercise of an earlier step to be solved.
    bool waitsForExercise(Step step) const;
    void record(Step step);
    void recordBlankWorking(const BlankWorking& working);
    void clearKeySheet();
    void recordDecodingStep(Step step);

    MainInputs inputs_;
    cipher::Blanks handSetBlanks_;
    std::optional<Cleaning> cleaning_;
    KeyLines keyLines_;
    cipher::KeyWorking keyWorking_;
    QString cleanedPhrase_;
    cipher::KeySheet keySheet_;
    QStringList blankBase_;
    // The key lines as the first transposition fetched its keys.
    KeyLines keyLinesAtFetch_;
    std::optional<BlankWorking> blankWorking_;
    std::optional<Board> board_;
    QString codeDigits_;
    QString shownCodeDigits_;
    std::array<bool, 3> inGroups_{};
    Transposition transposition_;
    Triangles triangles_;
    Decoding decoding_;

    // The main window's steps are not one chain: each has its own state.
    struct MainSteps {
        bool clean = true;
        bool deriveKeys = false;
        bool blanks = false;
        bool layBoard = false;
        bool encode = false;
        bool openTransposition = false;
    };
    MainSteps mainSteps_;
    // The last step each transposition window took; its chain goes on from there.
    std::optional<Step> transpositionDone_;
    std::optional<Step> trianglesDone_;
    std::optional<Step> decodingDone_;

    struct Exercises {
        bool mode = false;
        std::optional<Step> open;
        std::vector<ExerciseScore> scores;
    };
    std::array<Exercises, 2> exercises_;
};

} // namespace work
