#pragma once

#include "cipher/variant.h"
#include "cipher/vic.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace work {
struct WorkDocument;
}

// The command line of the cipher core: what vic-cli was asked to do, and doing it.
namespace cli {

// A date TT.MM.JJJJ as two-digit day and month and the year.
struct DateParts {
    QString day;
    QString month;
    QString year;
};

enum class Command { Encode, Decode, Worksheet };
enum class Fill { Fixed, Random };

struct Request {
    Command command = Command::Encode;
    cipher::Rules rules; // of the chosen variant
    cipher::KeyMaterial material;
    DateParts date; // as given; the material holds its six digits
    Fill fill = Fill::Fixed;
    int start = 0; // on the Russian board: the symbol the enciphered text begins with
    // The worksheet command: where the sheets go, how many, whether the key material varies.
    QString worksheetPath;
    QString solutionPath; // empty: no answer key
    int count = 1;
    bool varyKeys = false;
    // Encoding: where the work goes as a file the program opens; empty: nowhere.
    QString workPath;
};

// The most worksheets one call makes.
inline constexpr int kLargestClassSet = 100;

// The parts of a date TT.MM.JJJJ; throws text_rules::UserError.
DateParts datePartsOf(const QString& date);

// The value of --lang among the arguments, read as parseArguments reads them; nullopt when
// not given or without a value (which parseArguments then reports).
std::optional<QString> languageArgument(const QStringList& arguments);

// The request of the program's arguments (the program name first), or nullopt when help
// was asked for. Throws text_rules::UserError for anything wrong.
std::optional<Request> parseArguments(const QStringList& arguments);

// The six-digit date string of TT.MM.JJJJ: last digit of day and month, then the year.
QString dateString(const QString& date);

// The message as read from standard input: UTF-8 (refused with the position of a malformed
// byte), one final line break dropped, every line break as carriage return + line feed like
// the main window's memo.
QString messageFromInput(const QByteArray& input);

// The line to print for a request on its input; throws text_rules::UserError.
QString carryOut(const Request& request, const QByteArray& input);

// The fixed pattern, or ten digits drawn afresh for each call.
QString fillPattern(Fill fill);

// The worksheet command: writes the sheets, returns what it wrote; throws text_rules::UserError.
QString writeWorksheets(const Request& request, const QString& message);

// The steps a user presses in the windows for the whole encoding of the message, with the
// request's key material and fill, as a work file holds them.
work::WorkDocument encodingWork(const Request& request, const QString& message, const QString& fillPattern,
                                const cipher::Encoding& encoding);
// Writes a work file whole or not at all; throws text_rules::UserError.
void saveWork(const QString& path, const work::WorkDocument& document);

QString helpText();

} // namespace cli
