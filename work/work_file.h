#pragma once

#include "work/work.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The work as a file: a JSON document with a format name and a version. It holds the inputs
// of every window and the steps the user took, in their order, each with the inputs it was
// taken with; opening presses the same steps again. Reading checks every field before any
// of it is used.
namespace work {

// The windows whose steps and inputs a work file holds.
enum class Window { Main, Transposition, Triangles, Decoding };

// A step as the file names it, and the button that takes it in its window.
struct StepButton {
    Window window;
    QString name;
    QString button;
};
// Every step a file may hold: the buttons a user presses, window by window.
const std::vector<StepButton>& stepButtons();

// The first transposition's inputs: the kind of fill, and key 2 as its field holds it once
// the keys are fetched (none while the field only shows its hint).
struct TranspositionInputs {
    bool fixedFill = false;
    std::optional<QString> secondKey;
    bool operator==(const TranspositionInputs&) const = default;
};

// The second transposition's key field, once the key was taken over.
struct TriangleInputs {
    std::optional<QString> key;
    bool operator==(const TriangleInputs&) const = default;
};

// The decoding window's fields.
struct DecodingInputs {
    QString cipherText;
    // The variant's name as the command line knows it: "standard" or "1953".
    QString variant;
    QString keyword;
    SpunNumber day;
    SpunNumber month;
    SpunNumber year;
    QString phrase;
    SpunNumber agent;
    SpunNumber firstBlank;
    SpunNumber secondBlank;
    bool blanksComputed = true;
    cipher::RestDirection direction = cipher::RestDirection::Forward;
    bool operator==(const DecodingInputs&) const = default;
};

// The inputs of all windows at one moment; none for a window not built yet.
struct WorkInputs {
    MainInputs main;
    std::optional<TranspositionInputs> transposition;
    std::optional<TriangleInputs> triangles;
    std::optional<DecodingInputs> decoding;
    bool operator==(const WorkInputs&) const = default;
};

// One press of a step button, with the inputs as they stood just before it.
struct StepTaken {
    Window window = Window::Main;
    QString name;
    WorkInputs inputs;
    // The answers the user gave to the questions the step asked ("Ja": true).
    std::vector<bool> answers;
    // The random digits a fill drew, so that opening fills with the same digits.
    QString randomDigits;
    bool operator==(const StepTaken&) const = default;
};

struct WorkDocument {
    std::vector<StepTaken> steps;
    // The inputs after the last step.
    WorkInputs inputs;
    // The windows on screen besides the main window.
    std::vector<Window> shownWindows;
    bool operator==(const WorkDocument&) const = default;
};

// The format's name and the newest version this program writes and reads.
inline constexpr const char* kWorkFormatName = "vic-werkbank-arbeit";
inline constexpr int kWorkFormatVersion = 1;
// Larger files are refused before they are parsed.
inline constexpr qint64 kMaxWorkFileBytes = 1024 * 1024;
// The longest message the cleaning takes, in characters after the cleaning.
inline constexpr int kMaxCleanedMessage = 625;
// The digits a random fill draws.
inline constexpr int kRandomFillDigits = 10;

QByteArray writeWorkDocument(const WorkDocument& document);
// Throws a text_rules::UserError that says what is wrong, naming the field.
WorkDocument readWorkDocument(const QByteArray& bytes);

// The window's name in the file.
QString windowName(Window window);

} // namespace work
