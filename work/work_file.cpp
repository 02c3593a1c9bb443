/*
 * Turns a WorkDocument into indented JSON and reads it back: the inputs of the windows, the steps
 * taken and the windows shown. The writer stores a step's inputs as differences from the step
 * before, so the reader has to rebuild the steps in order, carrying the previous step's complete
 * inputs along. Reading goes down the document through field(), which lengthens a path such as
 * steps[2].inputs.main and hands the value to a FieldReader check. The first bad field throws a
 * UserError with its path, so a caller gets a complete document or none.
 */
#include "work/work_file.h"

#include "cipher/variant.h"
#include "text_rules/cleaning.h"
#include "text_rules/user_error.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace work {
namespace {

using text_rules::ErrorCode;
using text_rules::UserError;

// Bounds of the free texts: far above any real use, so that a file cannot make a window
// hold more than a user would type into it.
constexpr int kMaxKeyword = 100;
constexpr int kMaxPhrase = 500;
// Bounds the text of a spun number, the random number and the optional keys of the transposition
// and triangles windows.
constexpr int kMaxKey = 100;
// Also bounds the raw message of the main window; the cleaned message has a separate limit.
constexpr int kMaxCipherText = 20000;
constexpr int kMaxAnswers = 4;
constexpr int kMaxPosition = 9999;

// One table serves both directions: windowName() searches it by window, FieldReader::window() by
// name. Changing a name here makes files that hold the old one fail to read.
const std::vector<std::pair<Window, QString>>& windowNames()
{
    static const std::vector<std::pair<Window, QString>> names{
        {Window::Main, QStringLiteral("main")},
        {Window::Transposition, QStringLiteral("transposition")},
        {Window::Triangles, QStringLiteral("triangles")},
        {Window::Decoding, QStringLiteral("decoding")}};
    return names;
}

// FieldReader::direction compares with the results of this function instead of literals of its
// own, so writer and reader cannot drift apart.
QString directionName(cipher::RestDirection direction)
{
    return direction == cipher::RestDirection::Reverse ? QStringLiteral("revers") : QStringLiteral("direkt");
}

// A missing text becomes JSON null while an empty one stays an empty string, so the reader can
// tell the two apart.
QJsonValue optionalText(const std::optional<QString>& text) { return text ? QJsonValue(*text) : QJsonValue(); }

QJsonObject spunNumber(const SpunNumber& number)
{
    return {{QStringLiteral("text"), number.text}, {QStringLiteral("position"), number.position}};
}

// The two blanks go out as plain integers here, while the decoding inputs store objects with text
// and position under the same keys. A key added or renamed here needs the same change in
// readMainInputs, which requires every one of them.
QJsonObject mainInputs(const MainInputs& inputs)
{
    return {{QStringLiteral("message"), inputs.message},
            {QStringLiteral("keyword"), inputs.keyword},
            {QStringLiteral("day"), spunNumber(inputs.day)},
            {QStringLiteral("month"), spunNumber(inputs.month)},
            {QStringLiteral("year"), spunNumber(inputs.year)},
            {QStringLiteral("randomNumber"), inputs.randomNumber},
            {QStringLiteral("phrase"), inputs.phrase},
            {QStringLiteral("agent"), spunNumber(inputs.agent)},
            {QStringLiteral("firstBlank"), inputs.blanks.first},
            {QStringLiteral("secondBlank"), inputs.blanks.second},
            {QStringLiteral("blanksComputed"), inputs.blanksComputed},
            {QStringLiteral("direction"), directionName(inputs.direction)}};
}

// The variant is stored by name, and readDecodingInputs accepts it only if cipher::variantNames()
// lists it.
QJsonObject decodingInputs(const DecodingInputs& inputs)
{
    return {{QStringLiteral("cipherText"), inputs.cipherText},
            {QStringLiteral("variant"), inputs.variant},
            {QStringLiteral("keyword"), inputs.keyword},
            {QStringLiteral("day"), spunNumber(inputs.day)},
            {QStringLiteral("month"), spunNumber(inputs.month)},
            {QStringLiteral("year"), spunNumber(inputs.year)},
            {QStringLiteral("phrase"), inputs.phrase},
            {QStringLiteral("agent"), spunNumber(inputs.agent)},
            {QStringLiteral("firstBlank"), spunNumber(inputs.firstBlank)},
            {QStringLiteral("secondBlank"), spunNumber(inputs.secondBlank)},
            {QStringLiteral("blanksComputed"), inputs.blanksComputed},
            {QStringLiteral("direction"), directionName(inputs.direction)}};
}

// The inputs of every window, or of those that differ from `before`: a step keeps only
// what changed since the step before it.
QJsonObject workInputs(const WorkInputs& inputs, const WorkInputs* before)
{
    // The comparison is made per window, not per field: one changed field writes all fields of its
    // window. A step with the same inputs as the one before gives an empty object.
    QJsonObject object;
    if (!before || inputs.main != before->main)
        object.insert(QStringLiteral("main"), mainInputs(inputs.main));
    // An absent key means "unchanged" to the reader, so a window whose inputs went from present to
    // none must be written as an explicit null. Leaving it out would bring the earlier inputs
    // back.
    if (!before || inputs.transposition != before->transposition)
        object.insert(QStringLiteral("transposition"),
                      inputs.transposition
                          ? QJsonValue(QJsonObject{{QStringLiteral("fixedFill"), inputs.transposition->fixedFill},
                                                   {QStringLiteral("secondKey"),
                                                    optionalText(inputs.transposition->secondKey)}})
                          : QJsonValue());
    if (!before || inputs.triangles != before->triangles)
        object.insert(QStringLiteral("triangles"),
                      inputs.triangles
                          ? QJsonValue(QJsonObject{{QStringLiteral("key"), optionalText(inputs.triangles->key)}})
                          : QJsonValue());
    if (!before || inputs.decoding != before->decoding)
        object.insert(QStringLiteral("decoding"),
                      inputs.decoding ? QJsonValue(decodingInputs(*inputs.decoding)) : QJsonValue());
    return object;
}

// The German kind names are marked with QT_TRANSLATE_NOOP where they are passed in, because the
// translation tools cannot collect a text from a variable. Without a matching translation the
// German text itself comes back.
QString kindText(const char* kind) { return QCoreApplication::translate("WorkFile", kind); }

// Reads one field after another, each by its path in the document, and refuses the first
// that is missing, of the wrong type or out of its bounds.
class FieldReader {
public:
    // QJsonObject gives Undefined for an absent key but Null for a stored null. Only the absent
    // key is refused here; a null goes on to the type check, where optional fields accept it.
    QJsonValue value(const QJsonObject& object, const QString& key, const QString& path) const
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            throw UserError(ErrorCode::FileFieldMissing, path);
        return value;
    }

    QJsonObject object(const QJsonValue& value, const QString& path) const
    {
        if (!value.isObject())
            throw UserError(ErrorCode::FileFieldType, path, kindText(QT_TRANSLATE_NOOP("WorkFile", "ein Objekt")));
        return value.toObject();
    }

    QJsonArray array(const QJsonValue& value, const QString& path) const
    {
        if (!value.isArray())
            throw UserError(ErrorCode::FileFieldType, path, kindText(QT_TRANSLATE_NOOP("WorkFile", "eine Liste")));
        return value.toArray();
    }

    // The length is counted in UTF-16 units, as QString::size() does, so a character outside the
    // basic plane counts as two. A text of exactly maxCharacters passes.
    QString text(const QJsonValue& value, const QString& path, int maxCharacters) const
    {
        if (!value.isString())
            throw UserError(ErrorCode::FileFieldType, path, kindText(QT_TRANSLATE_NOOP("WorkFile", "ein Text")));
        const QString text = value.toString();
        if (text.size() > maxCharacters)
            throw UserError(ErrorCode::FileFieldTooLong, path, int(text.size()), maxCharacters);
        return text;
    }

    // An empty text passes, because all_of holds for an empty range; readStep needs this for steps
    // without random digits. Only ASCII 0 to 9 are accepted, not the digits of other scripts.
    QString digits(const QJsonValue& value, const QString& path, int maxDigits) const
    {
        const QString digits = text(value, path, maxDigits);
        if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            throw UserError(ErrorCode::FileFieldNotDigits, path, digits);
        return digits;
    }

    // Null means no text, whereas an empty string is a text. The key itself must still exist when
    // read through field().
    std::optional<QString> optionalText(const QJsonValue& value, const QString& path, int maxCharacters) const
    {
        if (value.isNull())
            return std::nullopt;
        return text(value, path, maxCharacters);
    }

    bool boolean(const QJsonValue& value, const QString& path) const
    {
        if (!value.isBool())
            throw UserError(ErrorCode::FileFieldType, path,
                            kindText(QT_TRANSLATE_NOOP("WorkFile", "wahr oder falsch (true/false)")));
        return value.toBool();
    }

    // JSON has a single number type, so wholeness is tested by a round trip through qint64: 3.5
    // becomes 3 and differs, while 3.0 comes back equal and is accepted as 3. Both bounds are
    // inclusive.
    int integer(const QJsonValue& value, const QString& path, int lowest, int highest) const
    {
        // A value that is not a number gives 0 here, which would pass as whole, so isDouble() has
        // to be asked as well.
        const double number = value.toDouble();
        if (!value.isDouble() || number != double(qint64(number)))
            throw UserError(ErrorCode::FileFieldType, path, kindText(QT_TRANSLATE_NOOP("WorkFile", "eine ganze Zahl")));
        if (number < lowest || number > highest)
            throw UserError(ErrorCode::FileFieldOutOfRange, path, QString::number(qint64(number)), lowest, highest);
        return int(number);
    }

    // The match is exact, including upper and lower case. The name is capped at kMaxKeyword first,
    // which keeps an unknown name short when the error quotes it beside the accepted ones.
    QString choice(const QJsonValue& value, const QString& path, const QStringList& names) const
    {
        const QString name = text(value, path, kMaxKeyword);
        if (!names.contains(name))
            throw UserError(ErrorCode::FileFieldUnknown, path, name, names.join(QStringLiteral(", ")));
        return name;
    }

    // A number as typed beside its spinner: the field takes any text, as the user's keys do.
    SpunNumber spunNumber(const QJsonValue& value, const QString& path) const
    {
        const QJsonObject number = object(value, path);
        const QString textPath = path + QStringLiteral(".text");
        const QString positionPath = path + QStringLiteral(".position");
        // The parameter hides the method of the same name, hence this->value. For the day of the
        // first step the paths become steps[0].inputs.main.day.text and
        // steps[0].inputs.main.day.position.
        return {text(this->value(number, QStringLiteral("text"), textPath), textPath, kMaxKey),
                integer(this->value(number, QStringLiteral("position"), positionPath), positionPath, 0, kMaxPosition)};
    }

    cipher::RestDirection direction(const QJsonValue& value, const QString& path) const
    {
        const QString name = choice(value, path,
                                    {directionName(cipher::RestDirection::Reverse),
                                     directionName(cipher::RestDirection::Forward)});
        // choice() has let through only the two names, so whatever is not the reverse one is the
        // forward one.
        return name == directionName(cipher::RestDirection::Reverse) ? cipher::RestDirection::Reverse
                                                                     : cipher::RestDirection::Forward;
    }

    Window window(const QJsonValue& value, const QString& path) const
    {
        QStringList names;
        for (const auto& [window, name] : windowNames())
            names << name;
        const QString name = choice(value, path, names);
        // The search cannot miss, because choice() accepted only names collected from this same
        // table. That is what allows the result to be dereferenced without a test.
        return std::find_if(windowNames().begin(), windowNames().end(), [&](const auto& entry) {
                   return entry.second == name;
               })->first;
    }
};

// Reads a field of an object by its key, with the path extended by it.
template <typename Read>
auto field(const QJsonObject& object, const QString& path, const char* key, Read read)
{
    // The root has an empty path, so its fields are reported by key alone, as "steps"; deeper ones
    // get a dot, as in "steps[2].window".
    const QString fieldPath = path.isEmpty() ? QString::fromLatin1(key) : path + u'.' + QLatin1String(key);
    // The presence check runs before read, so read never receives an undefined value. Its return
    // type becomes that of field().
    return read(FieldReader().value(object, QLatin1String(key), fieldPath), fieldPath);
}

// Every key is required, even in a step that changed just one of them, since the writer stores a
// changed window whole. With several bad fields, the order of reading decides which one is
// reported.
MainInputs readMainInputs(const QJsonObject& object, const QString& path)
{
    const FieldReader r;
    MainInputs inputs;
    inputs.message = field(object, path, "message", [&](auto v, auto p) {
        return r.text(v, p, kMaxCipherText);
    });
    // The length limit of the main window applies to the cleaned message, so a cleaned copy is
    // measured. inputs.message keeps the text as it was stored. The raw limit has been checked by
    // now, which bounds the work of cleaning.
    const int cleaned = int(text_rules::CleanMessage(inputs.message).text.size());
    if (cleaned > kMaxCleanedMessage)
        throw UserError(ErrorCode::FileMessageTooLong, path + QStringLiteral(".message"), cleaned, kMaxCleanedMessage);
    inputs.keyword = field(object, path, "keyword", [&](auto v, auto p) { return r.text(v, p, kMaxKeyword); });
    inputs.day = field(object, path, "day", [&](auto v, auto p) { return r.spunNumber(v, p); });
    inputs.month = field(object, path, "month", [&](auto v, auto p) { return r.spunNumber(v, p); });
    inputs.year = field(object, path, "year", [&](auto v, auto p) { return r.spunNumber(v, p); });
    inputs.randomNumber = field(object, path, "randomNumber", [&](auto v, auto p) { return r.text(v, p, kMaxKey); });
    inputs.phrase = field(object, path, "phrase", [&](auto v, auto p) { return r.text(v, p, kMaxPhrase); });
    inputs.agent = field(object, path, "agent", [&](auto v, auto p) { return r.spunNumber(v, p); });
    // A blank is a single digit in this window: 9 passes, 10 is out of range.
    inputs.blanks.first = field(object, path, "firstBlank", [&](auto v, auto p) { return r.integer(v, p, 0, 9); });
    inputs.blanks.second = field(object, path, "secondBlank", [&](auto v, auto p) { return r.integer(v, p, 0, 9); });
    inputs.blanksComputed = field(object, path, "blanksComputed", [&](auto v, auto p) { return r.boolean(v, p); });
    inputs.direction = field(object, path, "direction", [&](auto v, auto p) { return r.direction(v, p); });
    return inputs;
}

DecodingInputs readDecodingInputs(const QJsonObject& object, const QString& path)
{
    const FieldReader r;
    DecodingInputs inputs;
    inputs.cipherText = field(object, path, "cipherText", [&](auto v, auto p) { return r.text(v, p, kMaxCipherText); });
    // The accepted names come from the cipher code, so renaming a variant there makes files with
    // the old name fail here.
    inputs.variant = field(object, path, "variant", [&](auto v, auto p) {
        return r.choice(v, p, cipher::variantNames());
    });
    inputs.keyword = field(object, path, "keyword", [&](auto v, auto p) { return r.text(v, p, kMaxKeyword); });
    inputs.day = field(object, path, "day", [&](auto v, auto p) { return r.spunNumber(v, p); });
    inputs.month = field(object, path, "month", [&](auto v, auto p) { return r.spunNumber(v, p); });
    inputs.year = field(object, path, "year", [&](auto v, auto p) { return r.spunNumber(v, p); });
    inputs.phrase = field(object, path, "phrase", [&](auto v, auto p) { return r.text(v, p, kMaxPhrase); });
    inputs.agent = field(object, path, "agent", [&](auto v, auto p) { return r.spunNumber(v, p); });
    // Unlike in the main window, a blank may hold any text up to kMaxKey, with a position beside
    // it.
    inputs.firstBlank = field(object, path, "firstBlank", [&](auto v, auto p) { return r.spunNumber(v, p); });
    inputs.secondBlank = field(object, path, "secondBlank", [&](auto v, auto p) { return r.spunNumber(v, p); });
    inputs.blanksComputed = field(object, path, "blanksComputed", [&](auto v, auto p) { return r.boolean(v, p); });
    inputs.direction = field(object, path, "direction", [&](auto v, auto p) { return r.direction(v, p); });
    return inputs;
}

// The inputs of every window; those missing from a step's are the ones of the step before.
WorkInputs readWorkInputs(const QJsonObject& object, const QString& path, const WorkInputs* before)
{
    const FieldReader r;
    // Starting from a full copy keeps the values of windows the step leaves out. If the second of
    // three steps holds a decoding object and the third has no such key, the third still gets
    // those decoding inputs.
    WorkInputs inputs = before ? *before : WorkInputs{};
    // With no step before, this is true even for an absent key, and field() then reports the key
    // as missing. The first step and the document's own inputs must therefore name all four
    // windows, if only with null for those not built.
    const auto present = [&](const char* key) { return !before || object.contains(QLatin1String(key)); };
    if (present("main"))
        inputs.main = field(object, path, "main", [&](auto v, auto p) { return readMainInputs(r.object(v, p), p); });
    // A window not built yet has no inputs: null.
    const auto window = [&](const char* key, auto read) {
        using Inputs = decltype(read(QJsonObject(), QString()));
        // The return type is spelled out because the two return statements have different types,
        // nullopt and the plain inputs.
        return field(object, path, key, [&](auto v, auto p) -> std::optional<Inputs> {
            // An explicit null clears the inputs copied from the step before; only an absent key
            // keeps them.
            if (v.isNull())
                return std::nullopt;
            return read(r.object(v, p), p);
        });
    };
    if (present("transposition"))
        inputs.transposition = window("transposition", [&](const QJsonObject& o, const QString& p) {
            TranspositionInputs read;
            read.fixedFill = field(o, p, "fixedFill", [&](auto v, auto q) { return r.boolean(v, q); });
            read.secondKey = field(o, p, "secondKey", [&](auto v, auto q) { return r.optionalText(v, q, kMaxKey); });
            return read;
        });
    if (present("triangles"))
        inputs.triangles = window("triangles", [&](const QJsonObject& o, const QString& p) {
            return TriangleInputs{field(o, p, "key", [&](auto v, auto q) { return r.optionalText(v, q, kMaxKey); })};
        });
    if (present("decoding"))
        inputs.decoding = window("decoding", [&](const QJsonObject& o, const QString& p) {
            return readDecodingInputs(o, p);
        });
    return inputs;
}

// Pass null as before for the first step, otherwise the complete inputs of the step directly
// preceding it. The window is read first, because it decides which step names are accepted.
StepTaken readStep(const QJsonObject& object, const QString& path, const WorkInputs* before)
{
    const FieldReader r;
    StepTaken step;
    step.window = field(object, path, "window", [&](auto v, auto p) { return r.window(v, p); });
    QStringList names;
    // Step names are unique only within a window: "close" occurs in three of them and "deriveKeys"
    // in two. Filtering by window refuses, for example, "encode" in the triangles window.
    for (const StepButton& button : stepButtons()) {
        if (button.window == step.window)
            names << button.name;
    }
    step.name = field(object, path, "step", [&](auto v, auto p) { return r.choice(v, p, names); });
    // The result holds the inputs of all windows, not just the stored differences, so it can serve
    // as the base for the next step.
    step.inputs = field(object, path, "inputs", [&](auto v, auto p) {
        return readWorkInputs(r.object(v, p), p, before);
    });
    const QJsonArray answers = field(object, path, "answers", [&](auto v, auto p) { return r.array(v, p); });
    // The count is checked before the elements are read: none to four answers pass, five are
    // refused.
    if (answers.size() > kMaxAnswers)
        throw UserError(ErrorCode::FileFieldOutOfRange, path + QStringLiteral(".answers"), int(answers.size()), 0,
                        kMaxAnswers);
    // The index goes into the path, so a wrong second answer of the first step is reported as
    // steps[0].answers[1].
    for (qsizetype i = 0; i < answers.size(); ++i)
        step.answers.push_back(r.boolean(answers[i], QStringLiteral("%1.answers[%2]").arg(path).arg(i)));
    step.randomDigits =
        field(object, path, "randomDigits", [&](auto v, auto p) { return r.digits(v, p, kRandomFillDigits); });
    // The digits come either not at all or in full number. digits() has already refused a longer
    // text, so this catches the ones that are too short; equal bounds in the error name the exact
    // length.
    if (!step.randomDigits.isEmpty() && step.randomDigits.size() != kRandomFillDigits)
        throw UserError(ErrorCode::FileFieldOutOfRange, path + QStringLiteral(".randomDigits"),
                        int(step.randomDigits.size()), kRandomFillDigits, kRandomFillDigits);
    return step;
}

} // namespace

// The second string of an entry is the step name stored in the file, so changing it makes files
// with the old name fail in readStep. The third repeats between windows too, so it identifies an
// entry only together with the window.
const std::vector<StepButton>& stepButtons()
{
    static const std::vector<StepButton> buttons{
        {Window::Main, QStringLiteral("clean"), QStringLiteral("BitBtn2")},
        {Window::Main, QStringLiteral("clearMessage"), QStringLiteral("BitBtn5")},
        {Window::Main, QStringLiteral("deriveKeys"), QStringLiteral("BitBtn6")},
        {Window::Main, QStringLiteral("layBoard"), QStringLiteral("Button1")},
        {Window::Main, QStringLiteral("encode"), QStringLiteral("Button2")},
        {Window::Main, QStringLiteral("openTransposition"), QStringLiteral("BitBtn7")},
        {Window::Main, QStringLiteral("restart"), QStringLiteral("BitBtn3")},
        {Window::Main, QStringLiteral("messageGroups"), QStringLiteral("BitBtn4")},
        {Window::Main, QStringLiteral("codeGroups"), QStringLiteral("BitBtn8")},
        {Window::Main, QStringLiteral("openDecoding"), QStringLiteral("BitBtn9")},
        {Window::Transposition, QStringLiteral("fetchKeys"), QStringLiteral("BitBtn2")},
        {Window::Transposition, QStringLiteral("fillUp"), QStringLiteral("BitBtn7")},
        {Window::Transposition, QStringLiteral("writeTable"), QStringLiteral("BitBtn3")},
        {Window::Transposition, QStringLiteral("transpose"), QStringLiteral("BitBtn4")},
        {Window::Transposition, QStringLiteral("openTriangles"), QStringLiteral("BitBtn5")},
        {Window::Transposition, QStringLiteral("readOutGroups"), QStringLiteral("BitBtn6")},
        {Window::Transposition, QStringLiteral("close"), QStringLiteral("BitBtn1")},
        {Window::Triangles, QStringLiteral("takeOver"), QStringLiteral("BitBtn2")},
        {Window::Triangles, QStringLiteral("markTriangles"), QStringLiteral("BitBtn3")},
        {Window::Triangles, QStringLiteral("writeIn"), QStringLiteral("BitBtn4")},
        {Window::Triangles, QStringLiteral("readOut"), QStringLiteral("BitBtn5")},
        {Window::Triangles, QStringLiteral("close"), QStringLiteral("BitBtn1")},
        {Window::Decoding, QStringLiteral("takeIndicator"), QStringLiteral("BitBtn2")},
        {Window::Decoding, QStringLiteral("deriveKeys"), QStringLiteral("BitBtn3")},
        {Window::Decoding, QStringLiteral("undoSecondTransposition"), QStringLiteral("BitBtn4")},
        {Window::Decoding, QStringLiteral("undoFirstTransposition"), QStringLiteral("BitBtn5")},
        {Window::Decoding, QStringLiteral("plainText"), QStringLiteral("BitBtn6")},
        {Window::Decoding, QStringLiteral("takeKeyMaterial"), QStringLiteral("BitBtn7")},
        {Window::Decoding, QStringLiteral("load1953"), QStringLiteral("BitBtn8")},
        {Window::Decoding, QStringLiteral("close"), QStringLiteral("BitBtn1")}};
    return buttons;
}

// A new Window value needs its entry in windowNames(), because the search result is dereferenced
// directly.
QString windowName(Window window)
{
    return std::find_if(windowNames().begin(), windowNames().end(), [&](const auto& entry) {
               return entry.first == window;
           })->second;
}

QByteArray writeWorkDocument(const WorkDocument& document)
{
    QJsonArray steps;
    // Null makes workInputs write all windows for the first step, which gives the reader a
    // complete base to build on.
    const WorkInputs* before = nullptr;
    for (const StepTaken& step : document.steps) {
        QJsonArray answers;
        for (const bool answer : step.answers)
            answers.append(answer);
        steps.append(QJsonObject{{QStringLiteral("window"), windowName(step.window)},
                                 {QStringLiteral("step"), step.name},
                                 {QStringLiteral("inputs"), workInputs(step.inputs, before)},
                                 {QStringLiteral("answers"), answers},
                                 {QStringLiteral("randomDigits"), step.randomDigits}});
        // The next step is compared with the full inputs of this one, not with the differences
        // just written. The pointer stays valid because the loop does not change the document's
        // steps.
        before = &step.inputs;
    }
    QJsonArray shown;
    for (const Window window : document.shownWindows)
        shown.append(windowName(window));
    // The current inputs are written in full, independent of the last step. QJsonObject keeps its
    // keys sorted, so the order of the entries here does not set their order in the file.
    const QJsonObject root{{QStringLiteral("format"), QLatin1String(kWorkFormatName)},
                           {QStringLiteral("version"), kWorkFormatVersion},
                           {QStringLiteral("inputs"), workInputs(document.inputs, nullptr)},
                           {QStringLiteral("steps"), steps},
                           {QStringLiteral("shownWindows"), shown}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The checks go from coarse to fine: size, JSON syntax, format name, version, then the fields.
// Keys the reader does not ask for are ignored.
WorkDocument readWorkDocument(const QByteArray& bytes)
{
    // Checked before parsing, so an oversized file costs no parsing work.
    if (bytes.size() > kMaxWorkFileBytes)
        throw UserError(ErrorCode::FileTooLarge, qint64(bytes.size()), kMaxWorkFileBytes);
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw UserError(ErrorCode::FileNotJson, parseError.offset);
    if (!json.isObject())
        throw UserError(ErrorCode::FileOtherFormat, QString());

    const FieldReader r;
    const QJsonObject root = json.object();
    // A missing format, or one that is not a text, gives an empty string here and is compared like
    // any other name. The general field checks are left out so that a foreign JSON file is
    // reported as another format, not as a missing field.
    const QString format = root.value(QStringLiteral("format")).toString();
    if (format != QLatin1String(kWorkFormatName))
        throw UserError(ErrorCode::FileOtherFormat, format);
    const QJsonValue version = root.value(QStringLiteral("version"));
    // This has to come before the range check below, which would report a file of a later format
    // merely as a number out of range.
    if (version.isDouble() && version.toDouble() > kWorkFormatVersion)
        throw UserError(ErrorCode::FileNewerVersion, QString::number(version.toDouble()), kWorkFormatVersion);
    // Called only for its checks; the number is not kept. It refuses a missing version, text, zero
    // and negative numbers.
    r.integer(r.value(root, QStringLiteral("version"), QStringLiteral("version")), QStringLiteral("version"), 1,
              kWorkFormatVersion);

    WorkDocument document;
    const QJsonArray steps = field(root, QString(), "steps", [&](auto v, auto p) { return r.array(v, p); });
    const WorkInputs* before = nullptr;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString path = QStringLiteral("steps[%1]").arg(i);
        document.steps.push_back(readStep(r.object(steps[i], path), path, before));
        // The pointer is taken anew after each push_back, since growing the list may move the
        // earlier steps. The old one is last used inside readStep, which finishes before the new
        // step is added.
        before = &document.steps.back().inputs;
    }
    // Read with no step before, so all windows must be present here even when the last step holds
    // the same inputs.
    document.inputs = readWorkInputs(r.object(r.value(root, QStringLiteral("inputs"), QStringLiteral("inputs")),
                                              QStringLiteral("inputs")),
                                     QStringLiteral("inputs"), nullptr);
    const QJsonArray shown = r.array(r.value(root, QStringLiteral("shownWindows"), QStringLiteral("shownWindows")),
                                     QStringLiteral("shownWindows"));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString path = QStringLiteral("shownWindows[%1]").arg(i);
        const Window window = r.window(shown[i], path);
        // The main window is not a valid entry, and a window may be listed only once: with
        // "triangles" twice, the second is refused as shownWindows[1]. The order of the list is
        // kept.
        if (window == Window::Main || std::ranges::find(document.shownWindows, window) != document.shownWindows.end())
            throw UserError(ErrorCode::FileFieldUnknown, path, windowName(window),
                            QStringLiteral("transposition, triangles, decoding"));
        document.shownWindows.push_back(window);
    }
    return document;
}

} // namespace work
