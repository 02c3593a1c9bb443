#pragma once

#include <QString>
#include <QStringList>

#include <concepts>
#include <stdexcept>

namespace text_rules {

// Every kind of input the program refuses, one value each. The comment names the arguments
// its text takes, in their order.
enum class ErrorCode {
    NotAWholeNumber,         // the text
    DivisionByZero,

    // Key material.
    KeywordUnusable,
    RussianKeywordOnly,      // the fixed keyword, the keyword given
    EqualBlanks,
    BlanksOutOfRange,        // first blank, second blank
    DateNotSixDigits,        // date
    RandomNotFiveDigits,     // random number
    PhraseTooShort,          // letters, letters needed
    AgentNumberOutOfRange,   // agent number
    LastRowOneDigit,         // the block's last row

    // The message and its tables.
    EmptyInput,
    NothingToEncipher,
    TextTooLong,
    FillPatternTooShort,     // fill pattern
    NoRussianSymbol,
    UnusableBegin,           // begin, last possible begin
    // digits, key 1 width, its rows, key 2 width, its rows, table rows, characters to drop
    TableOverflow,
    FirstTableTooSmall,      // digits, key width, cells, rows
    SecondTableTooSmall,     // as above
    KeyNotDigits,

    // The finished message to decode.
    CipherTextCharacter,     // position, character
    CipherTextNotGroups,     // digit count
    CipherTextWithoutDigits,
    CipherTextOneGroup,

    // vic-cli's command line.
    OptionWithoutValue,      // option
    UnknownVariant,          // variant, the variants there are
    OptionNotInVariant,      // option, variant
    BeginNotANumber,         // text
    CommandMissing,
    SurplusArgument,         // argument
    UnknownCommand,          // command
    BlanksBothWays,
    BlanksForm,              // text
    UnknownDirection,        // text
    UnknownFill,             // text
    InputNotUtf8,            // byte position, byte in hex
    UnknownOption,           // "-" or "--", option
    CommandLineFaulty,
    OptionOnlyForEncode,     // option
    OptionMissing,           // option
    DateForm,                // date
    OptionOnlyForWorksheet,  // option
    CountOutOfRange,         // text, largest count
    WorksheetVariant,        // variant
    FileNotWritable,         // file
    WorkFileVariant,         // variant
    UnknownLanguage,         // the language asked for (vic, vic-cli and vic-probe)

    // The work file.
    FileNotOpened,           // file name, reason
    FileNotSaved,            // file name, reason
    FileTooLarge,            // bytes, bytes allowed
    FileNotJson,             // character position
    FileOtherFormat,         // format name found
    FileNewerVersion,        // version, newest version read
    FileFieldMissing,        // field
    FileFieldType,           // field, kind expected
    FileFieldNotDigits,      // field, value
    FileFieldTooLong,        // field, characters, characters allowed
    FileFieldOutOfRange,     // field, value, lowest, highest
    FileFieldUnknown,        // field, value, the values there are
    FileMessageTooLong,      // field, characters after the cleaning, characters allowed
    FileFieldRefused,        // field, value
    FileStepRefused,         // step number, window, step
};

// The German text of an error (in English when the English texts are installed), each argument
// in its place. The arguments are put in in one pass: an argument that itself holds "%1"
// stays as it is.
QString errorText(ErrorCode code, const QStringList& arguments = {});

// Input the program cannot use, reported to the user and mended by the user. A fault of the
// program itself is not a UserError, so catching this catches nothing else. Which box or
// stream shows it is up to the one who catches it.
class UserError : public std::runtime_error {
public:
    template <typename... Arguments>
        requires(sizeof...(Arguments) > 0)
    explicit UserError(ErrorCode code, const Arguments&... arguments)
        : UserError(code, QStringList{argumentText(arguments)...})
    {
    }
    UserError(ErrorCode code, QStringList arguments = {});

    ErrorCode code() const { return code_; }
    const QStringList& arguments() const { return arguments_; }
    QString message() const { return errorText(code_, arguments_); }

private:
    static QString argumentText(const QString& text) { return text; }
    static QString argumentText(std::integral auto number) { return QString::number(number); }

    ErrorCode code_;
    QStringList arguments_;
};

} // namespace text_rules
