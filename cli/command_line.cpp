#include "cli/command_line.h"

#include "cipher/key_derivation.h"
#include "cipher/cipher_error.h"

#include <QCommandLineParser>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace cli {
namespace {

using cipher::CipherError;

// Options that take a value, and the ones only encoding knows.
const QStringList kValueOptions = {"keyword", "date", "random", "phrase", "agent", "blanks", "direction", "fill"};
const QStringList kEncodeOnly = {"random", "fill"};
const QStringList kRequired = {"keyword", "date", "phrase", "agent"};

QList<QCommandLineOption> options()
{
    QList<QCommandLineOption> list;
    for (const QString& name : kValueOptions)
        list << QCommandLineOption(name, QString(), name);
    list << QCommandLineOption(QStringLiteral("auto-blanks"));
    list << QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    return list;
}

// The parser's own messages are English; a value missing at the end is found here first.
void checkValuesPresent(const QStringList& arguments)
{
    const QString last = arguments.size() > 1 ? arguments.last() : QString();
    for (const QString& name : kValueOptions) {
        if (last == u"--" + name)
            throw CipherError(QStringLiteral("Die Option --%1 braucht einen Wert.").arg(name));
    }
}

Command commandOf(const QStringList& positional)
{
    if (positional.isEmpty())
        throw CipherError(QStringLiteral("Es fehlt der Befehl: encode oder decode (Hilfe: vic-cli --help)."));
    if (positional.size() > 1)
        throw CipherError(QStringLiteral("Überzähliges Argument '%1' (Hilfe: vic-cli --help).").arg(positional[1]));
    if (positional[0] == u"encode")
        return Command::Encode;
    if (positional[0] == u"decode")
        return Command::Decode;
    throw CipherError(QStringLiteral("Unbekannter Befehl '%1' - erlaubt sind encode und decode.").arg(positional[0]));
}

std::optional<cipher::Blanks> blanksOf(const QCommandLineParser& parser)
{
    if (parser.isSet(QStringLiteral("auto-blanks"))) {
        if (parser.isSet(QStringLiteral("blanks")))
            throw CipherError(QStringLiteral("--blanks und --auto-blanks schließen einander aus."));
        return std::nullopt;
    }
    if (!parser.isSet(QStringLiteral("blanks")))
        return cipher::Blanks{};
    const QString text = parser.value(QStringLiteral("blanks"));
    static const QRegularExpression pair(QStringLiteral("^([0-9]),([0-9])$"));
    const QRegularExpressionMatch match = pair.match(text);
    if (!match.hasMatch())
        throw CipherError(
            QStringLiteral("Die Fehlstellen '%1' haben nicht die Form A,B mit zwei Spalten von 1 bis 9.").arg(text));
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
    throw CipherError(QStringLiteral("Die Arbeitsrichtung '%1' gibt es nicht - erlaubt sind direkt und revers.").arg(text));
}

Fill fillOf(const QCommandLineParser& parser)
{
    const QString text =
        parser.isSet(QStringLiteral("fill")) ? parser.value(QStringLiteral("fill")) : QStringLiteral("fixed");
    if (text == u"fixed")
        return Fill::Fixed;
    if (text == u"random")
        return Fill::Random;
    throw CipherError(QStringLiteral("Die Füllart '%1' gibt es nicht - erlaubt sind fixed und random.").arg(text));
}

// The main window's keyword filter writes typed letters as capitals.
QString keywordOf(const QString& typed)
{
    QString keyword = typed;
    for (QChar& c : keyword) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return keyword;
}

QString randomFillPattern()
{
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
    QString pattern;
    for (int i = 0; i < cipher::kRandomFillLength; ++i)
        pattern += QChar(u'0' + int(generator.bounded(10)));
    return pattern;
}

} // namespace

std::optional<Request> parseArguments(const QStringList& arguments)
{
    checkValuesPresent(arguments);
    QCommandLineParser parser;
    parser.addOptions(options());
    parser.addPositionalArgument(QStringLiteral("command"), QString());
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            throw CipherError(QStringLiteral("Unbekannte Option '%1%2' (Hilfe: vic-cli --help).")
                                  .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                                       unknown.first()));
        throw CipherError(QStringLiteral("Die Befehlszeile ist fehlerhaft (Hilfe: vic-cli --help)."));
    }
    if (parser.isSet(QStringLiteral("help")))
        return std::nullopt;

    Request request;
    request.command = commandOf(parser.positionalArguments());
    if (request.command == Command::Decode) {
        for (const QString& name : kEncodeOnly) {
            if (parser.isSet(name))
                throw CipherError(QStringLiteral("Die Option --%1 gibt es nur bei encode.").arg(name));
        }
    }
    QStringList required = kRequired;
    if (request.command == Command::Encode)
        required << QStringLiteral("random");
    for (const QString& name : required) {
        if (!parser.isSet(name))
            throw CipherError(QStringLiteral("Die Option --%1 fehlt (Hilfe: vic-cli --help).").arg(name));
    }

    cipher::KeyMaterial& material = request.material;
    material.keyword = keywordOf(parser.value(QStringLiteral("keyword")));
    material.date = dateString(parser.value(QStringLiteral("date")));
    material.randomNumber = parser.value(QStringLiteral("random"));
    material.phrase = parser.value(QStringLiteral("phrase"));
    material.agentNumber = parser.value(QStringLiteral("agent"));
    material.blanks = blanksOf(parser);
    material.direction = directionOf(parser);
    request.fill = fillOf(parser);
    return request;
}

QString dateString(const QString& date)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})$"));
    const QRegularExpressionMatch match = form.match(date);
    const int day = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (day < 1 || day > 31 || month < 1 || month > 12)
        throw CipherError(QStringLiteral("Das Datum '%1' hat nicht die Form TT.MM.JJJJ und ergibt so keine sechs "
                                         "Ziffern.")
                              .arg(date));
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return cipher::sixDigitDate(twoDigits(day), twoDigits(month), match.captured(3));
}

QString messageFromInput(const QByteArray& input)
{
    QString message = QString::fromUtf8(input);
    if (message.endsWith(u'\n'))
        message.chop(message.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    message.replace(u'\r', u'\n');
    message.replace(u'\n', QStringLiteral("\r\n"));
    return message;
}

QString carryOut(const Request& request, const QByteArray& input)
{
    if (request.command == Command::Decode)
        return cipher::decode(request.material, QString::fromUtf8(input)).text.text;
    const QString pattern = request.fill == Fill::Fixed ? cipher::fixedFillPattern() : randomFillPattern();
    return cipher::encode(request.material, messageFromInput(input), pattern).finishedMessage;
}

} // namespace cli
