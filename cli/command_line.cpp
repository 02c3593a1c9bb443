/*
 * Turns the program's arguments into a checked Request and carries that request out on the bytes
 * of standard input. parseArguments examines the raw arguments, then the parser's result, then
 * whether command, variant and options go together, and fills in the key material last. carryOut
 * takes the finished Request and hands it to the cipher core, the worksheet writer or the work
 * file writer. What is refused on the way is thrown as a UserError, so no half-filled Request
 * leaves parseArguments.
 */
#include "cli/command_line.h"

#include "work/work_file.h"

#include "cipher/key_derivation.h"
#include "text_rules/digits.h"
#include "text_rules/user_error.h"
#include "translations/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace cli {
namespace {

using text_rules::ErrorCode;
using text_rules::UserError;

// Options that take a value, the ones only encoding knows, and those of one board only.
const QStringList kValueOptions = {"variant", "keyword",   "date", "random", "phrase", "agent", "blanks",
                                   "direction", "fill", "start", "out",    "solution", "count", "save", "lang"};
// Read by the decode branch of checkOptionsOfCommand alone: a worksheet needs random too, so the
// list does not mean that encode is the one command taking these.
const QStringList kEncodeOnly = {"random", "fill", "start"};
const QStringList kWorksheetOnly = {"out", "solution", "count", "vary-keys"};
// Needed whatever the command and variant; parseArguments copies the list and appends random, out
// and keyword where they apply.
const QStringList kRequired = {"date", "phrase", "agent"};
const QStringList kKeywordBoardOnly = {"blanks", "auto-blanks", "direction"};
const QStringList kRussianBoardOnly = {"start"};

QList<QCommandLineOption> options()
{
    QList<QCommandLineOption> list;
    // The non-empty value name, here the option's own name, makes QCommandLineOption expect a
    // value; the flags below have none. The descriptions stay empty because helpText supplies the
    // help.
    for (const QString& name : kValueOptions)
        list << QCommandLineOption(name, QString(), name);
    list << QCommandLineOption(QStringLiteral("auto-blanks"));
    list << QCommandLineOption(QStringLiteral("vary-keys"));
    list << QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    return list;
}

// The parser's own messages are English; a value missing at the end is found here first.
void checkValuesPresent(const QStringList& arguments)
{
    // The first argument is the program name, so a list of one holds no option to check.
    const QString last = arguments.size() > 1 ? arguments.last() : QString();
    for (const QString& name : kValueOptions) {
        // Only the bare form is compared: a final "--date" is refused here, while
        // "--date=17.11.1989" differs from it and goes on to the parser.
        if (last == u"--" + name)
            throw UserError(ErrorCode::OptionWithoutValue, name);
    }
}

cipher::Rules chosenRules(const QCommandLineParser& parser)
{
    if (!parser.isSet(QStringLiteral("variant")))
        return {};
    const QString name = parser.value(QStringLiteral("variant"));
    if (const auto variant = cipher::variantNamed(name))
        return cipher::rulesOf(*variant);
    throw UserError(ErrorCode::UnknownVariant, name,
                    cipher::variantNames().join(QCoreApplication::translate("cli", " und ")));
}

// Each variant refuses the options its board has no meaning for.
void checkOptionsOfBoard(const QCommandLineParser& parser, const cipher::Rules& rules)
{
    // The list of the other board is picked: the keyword board refuses --start, any other board
    // refuses --blanks, --auto-blanks and --direction.
    for (const QString& name : rules.board == cipher::BoardKind::Keyword ? kRussianBoardOnly : kKeywordBoardOnly) {
        if (parser.isSet(name))
            throw UserError(ErrorCode::OptionNotInVariant, name, cipher::variantName(rules.variant));
    }
}

// Where the sender begins on the Russian board: a count of board symbols.
int startOf(const QCommandLineParser& parser)
{
    if (!parser.isSet(QStringLiteral("start")))
        return 0;
    const QString text = parser.value(QStringLiteral("start"));
    // Nine digits at most keep the greatest value, 999999999, within a 32-bit int, so toInt cannot
    // overflow. A minus sign does not match.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,9}$"));
    if (!number.match(text).hasMatch())
        throw UserError(ErrorCode::BeginNotANumber, text);
    return text.toInt();
}

int countOf(const QCommandLineParser& parser)
{
    if (!parser.isSet(QStringLiteral("count")))
        return 1;
    const QString text = parser.value(QStringLiteral("count"));
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,3}$"));
    // Text that is no number of one to three digits becomes 0, so "abc", "0", "1000" and "101" all
    // end in the same range error below.
    const int count = number.match(text).hasMatch() ? text.toInt() : 0;
    if (count < 1 || count > kLargestClassSet)
        throw UserError(ErrorCode::CountOutOfRange, text, kLargestClassSet);
    return count;
}

// Each command refuses the options that belong to another.
void checkOptionsOfCommand(const QCommandLineParser& parser, const Request& request)
{
    if (request.command == Command::Decode) {
        for (const QString& name : kEncodeOnly) {
            if (parser.isSet(name))
                throw UserError(ErrorCode::OptionOnlyForEncode, name);
        }
    }
    // Tested apart from kEncodeOnly because that list is checked for decode alone, while save is
    // refused for a worksheet as well.
    if (request.command != Command::Encode && parser.isSet(QStringLiteral("save")))
        throw UserError(ErrorCode::OptionOnlyForEncode, QStringLiteral("save"));
    // The windows encode on the keyword board alone.
    if (parser.isSet(QStringLiteral("save")) && request.rules.variant != cipher::Variant::Workbench)
        throw UserError(ErrorCode::WorkFileVariant, cipher::variantName(request.rules.variant));
    if (request.command != Command::Worksheet) {
        for (const QString& name : kWorksheetOnly) {
            if (parser.isSet(name))
                throw UserError(ErrorCode::OptionOnlyForWorksheet, name);
        }
    } else if (request.rules.variant != cipher::Variant::Workbench) {
        // The sheets follow the windows' procedure, which has the keyword board only.
        throw UserError(ErrorCode::WorksheetVariant, cipher::variantName(request.rules.variant));
    }
}

// The two size checks come first so that positional[0] exists and stands alone. "encode text.txt"
// is refused naming "text.txt", since the message comes from standard input and not from a file
// argument.
Command commandOf(const QStringList& positional)
{
    if (positional.isEmpty())
        throw UserError(ErrorCode::CommandMissing);
    if (positional.size() > 1)
        throw UserError(ErrorCode::SurplusArgument, positional[1]);
    if (positional[0] == u"encode")
        return Command::Encode;
    if (positional[0] == u"decode")
        return Command::Decode;
    if (positional[0] == u"worksheet")
        return Command::Worksheet;
    throw UserError(ErrorCode::UnknownCommand, positional[0]);
}

// Three outcomes: nullopt asks for blanks calculated from the key, a default Blanks stands for
// neither option given, and otherwise the pair typed is used.
std::optional<cipher::Blanks> blanksOf(const QCommandLineParser& parser)
{
    if (parser.isSet(QStringLiteral("auto-blanks"))) {
        if (parser.isSet(QStringLiteral("blanks")))
            throw UserError(ErrorCode::BlanksBothWays);
        return std::nullopt;
    }
    if (!parser.isSet(QStringLiteral("blanks")))
        return cipher::Blanks{};
    const QString text = parser.value(QStringLiteral("blanks"));
    // One digit on each side and no space: "2,5" gives 2 and 5, while "2, 5" and "10,2" are
    // refused.
    static const QRegularExpression pair(QStringLiteral("^([0-9]),([0-9])$"));
    const QRegularExpressionMatch match = pair.match(text);
    if (!match.hasMatch())
        throw UserError(ErrorCode::BlanksForm, text);
    return cipher::Blanks{match.captured(1).toInt(), match.captured(2).toInt()};
}

cipher::RestDirection directionOf(const QCommandLineParser& parser)
{
    const QString text = parser.isSet(QStringLiteral("direction")) ? parser.value(QStringLiteral("direction"))
                                                                    : QStringLiteral("direkt");
    if (text == u"direkt")
        return cipher::RestDirection::Forward;
    if (text == u"revers")
        return cipher::RestDirection::Reverse;
    throw UserError(ErrorCode::UnknownDirection, text);
}

// Decoding ends up with Fixed, because checkOptionsOfCommand has already refused --fill there;
// carryOut does not use the fill for it.
Fill fillOf(const QCommandLineParser& parser)
{
    const QString text =
        parser.isSet(QStringLiteral("fill")) ? parser.value(QStringLiteral("fill")) : QStringLiteral("fixed");
    if (text == u"fixed")
        return Fill::Fixed;
    if (text == u"random")
        return Fill::Random;
    throw UserError(ErrorCode::UnknownFill, text);
}

// The main window's keyword filter writes typed letters as capitals.
QString keywordOf(const QString& typed)
{
    QString keyword = typed;
    // Only a to z change, by their distance from 'a': 'c' is 2 beyond it and becomes 'C'. Umlauts
    // and Cyrillic letters stay as typed.
    for (QChar& c : keyword) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return keyword;
}

// The position, counted from 1, of the byte where the first malformed UTF-8 character
// begins, or 0 when every byte belongs to a character.
qsizetype firstMalformedUtf8(const QByteArray& bytes)
{
    // i stands on a lead byte at the start of each round. For the bytes 41 C3 41 the first round
    // moves i to 1; C3 then wants a continuation byte, 41 is none, and the result is 2.
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Continuation bytes after the lead; the second byte's range excludes overlong
        // forms, surrogates and code points beyond U+10FFFF.
        int continuations = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80)
            continuations = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            continuations = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            continuations = 2;
            // E0 9F BF would spell U+07FF, which fits in two bytes, so after E0 the second byte
            // starts at A0. ED A0 80 would spell U+D800, the first surrogate, so after ED it ends
            // at 9F.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuations = 3;
            // F0 90 80 80 is U+10000, the first code point that needs four bytes, and F4 8F BF BF
            // is U+10FFFF, the last one there is.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else
            return i + 1;
        for (int k = 1; k <= continuations; ++k) {
            // Input that ends inside a character is reported at the lead byte, not at the end: 41
            // E2 82 gives 2.
            if (i + k >= bytes.size())
                return i + 1;
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return i + 1;
        }
        i += 1 + continuations;
    }
    return 0;
}

// Standard input as text; a malformed byte sequence is refused, never guessed at.
QString textOfInput(const QByteArray& input)
{
    // The position counts from 1, hence the index at - 1. The cast keeps a byte such as E4 from
    // becoming a negative number where char is signed.
    if (const qsizetype at = firstMalformedUtf8(input))
        throw UserError(ErrorCode::InputNotUtf8, at,
                        QString::number(static_cast<unsigned char>(input[at - 1]), 16).toUpper());
    return QString::fromUtf8(input);
}

} // namespace

QString fillPattern(Fill fill)
{
    if (fill == Fill::Fixed)
        return cipher::fixedFillPattern();
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
    QString pattern;
    // bounded(10) excludes its limit, so the digits run from 0 to 9.
    for (int i = 0; i < cipher::kRandomFillLength; ++i)
        pattern += QChar(u'0' + int(generator.bounded(10)));
    return pattern;
}

// main asks for this before parseArguments runs, so that errors in the arguments already appear in
// the chosen language. Using the same options() keeps both readings in step.
std::optional<QString> languageArgument(const QStringList& arguments)
{
    return translations::languageArgument(arguments, options());
}

std::optional<Request> parseArguments(const QStringList& arguments)
{
    // Must precede the parser: it would fail on the missing value without an unknown option to
    // name, and the user would get just the general CommandLineFaulty.
    checkValuesPresent(arguments);
    QCommandLineParser parser;
    parser.addOptions(options());
    parser.addPositionalArgument(QStringLiteral("command"), QString());
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            throw UserError(ErrorCode::UnknownOption,
                            unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), unknown.first());
        throw UserError(ErrorCode::CommandLineFaulty);
    }
    // Answered before command and required options are checked, so "--help" is enough by itself;
    // an unknown option beside it has been refused above.
    if (parser.isSet(QStringLiteral("help")))
        return std::nullopt;

    Request request;
    request.command = commandOf(parser.positionalArguments());
    request.rules = chosenRules(parser);
    // Both checks read request.rules, and this one request.command too, so the two assignments
    // above have to come first.
    checkOptionsOfCommand(parser, request);
    checkOptionsOfBoard(parser, request.rules);
    QStringList required = kRequired;
    if (request.command != Command::Decode)
        required << QStringLiteral("random");
    if (request.command == Command::Worksheet)
        required << QStringLiteral("out");
    // The Russian board has its own keyword.
    if (request.rules.board == cipher::BoardKind::Keyword)
        required << QStringLiteral("keyword");
    // The first one missing in list order is reported. For a worksheet on the keyword board that
    // order is date, phrase, agent, random, out, keyword.
    for (const QString& name : required) {
        if (!parser.isSet(name))
            throw UserError(ErrorCode::OptionMissing, name);
    }

    cipher::KeyMaterial& material = request.material;
    // The built-in keyword is reached on the Russian board only, since the loop above has insisted
    // on --keyword for the other.
    material.keyword = parser.isSet(QStringLiteral("keyword")) ? keywordOf(parser.value(QStringLiteral("keyword")))
                                                               : cipher::kHayhanenKeyword;
    request.date = datePartsOf(parser.value(QStringLiteral("date")));
    // 17.11.1989 becomes 711989: the 7 of the day, the last 1 of the month, then the year.
    material.date = cipher::sixDigitDate(request.date.day, request.date.month, request.date.year);
    material.randomNumber = parser.value(QStringLiteral("random"));
    material.phrase = parser.value(QStringLiteral("phrase"));
    material.agentNumber = parser.value(QStringLiteral("agent"));
    material.blanks = blanksOf(parser);
    material.direction = directionOf(parser);
    request.fill = fillOf(parser);
    request.start = startOf(parser);
    // The parser returns an empty string for an option not given; carryOut relies on that for
    // workPath, where empty means that nothing is saved.
    request.worksheetPath = parser.value(QStringLiteral("out"));
    request.solutionPath = parser.value(QStringLiteral("solution"));
    request.count = countOf(parser);
    request.varyKeys = parser.isSet(QStringLiteral("vary-keys"));
    request.workPath = parser.value(QStringLiteral("save"));
    return request;
}

DateParts datePartsOf(const QString& date)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})$"));
    const QRegularExpressionMatch match = form.match(date);
    // Without a match day and month are 0, which fails the range test below, so a wrong form and a
    // day of 32 share one error.
    const int day = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (day < 1 || day > 31 || month < 1 || month > 12)
        throw UserError(ErrorCode::DateForm, date);
    return {text_rules::twoDigits(day), text_rules::twoDigits(month), match.captured(3)};
}

QString dateString(const QString& date)
{
    const DateParts parts = datePartsOf(date);
    return cipher::sixDigitDate(parts.day, parts.month, parts.year);
}

QString messageFromInput(const QByteArray& input)
{
    QString message = textOfInput(input);
    // Whichever way the lines end, the last line's ending is no part of the message.
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Has to follow the replacement of "\r\n", or each such pair would turn into two line breaks.
    message.replace(u'\r', u'\n');
    if (message.endsWith(u'\n'))
        message.chop(1);
    // Comes last, so that the chop above had a single character to remove. "a\n\n" loses one break
    // and leaves here as "a\r\n".
    message.replace(u'\n', QStringLiteral("\r\n"));
    return message;
}

QString carryOut(const Request& request, const QByteArray& input)
{
    // Decoding takes the text with its line breaks untouched; the rewriting in messageFromInput is
    // for messages to be enciphered.
    if (request.command == Command::Decode)
        return cipher::decode(request.rules, request.material, textOfInput(input)).text.text;
    const QString message = messageFromInput(input);
    if (request.command == Command::Worksheet)
        return writeWorksheets(request, message);
    // Drawn once and passed to both encode and encodingWork: with random fill a second call would
    // give the saved work other digits than the message.
    const QString pattern = fillPattern(request.fill);
    const cipher::Encoding encoding = cipher::encode(request.rules, request.material, message, pattern, request.start);
    // Saving comes before the return: if it throws, main prints the error and no finished message.
    if (!request.workPath.isEmpty())
        saveWork(request.workPath, encodingWork(request, message, pattern, encoding));
    return encoding.finishedMessage;
}

} // namespace cli
