/*
 * Checks a typed text against a solution by walking both in step and skipping whitespace in each.
 * The constructor strips the solution once; compare and withNextCharacterShown then count an index
 * over the entry's non-blank characters and match it against that stripped text. No method changes
 * the object, so they may be called in any order.
 */
#include "exercise/text_exercise.h"

namespace exercise {
namespace {

bool compared(QChar c) { return !c.isSpace(); }

// Typed in either case: a text may hold small letters (the 1953 board's "пвт").
bool same(QChar typed, QChar solution) { return typed.toUpper() == solution.toUpper(); }

QString comparedCharacters(const QString& text)
{
    QString characters;
    for (QChar c : text) {
        if (compared(c))
            characters += c;
    }
    return characters;
}

} // namespace

// characters_ is built from the member, as the parameter has been moved from by then; solution_
// must stay declared before it.
TextExercise::TextExercise(QString solution, Takes takes, HintOf hint)
    : solution_(std::move(solution)), characters_(comparedCharacters(solution_)), takes_(takes), hint_(std::move(hint))
{
}

bool TextExercise::accepts(QChar character) const
{
    if (character.isSpace())
        return true;
    if (takes_ == Takes::Digit)
        return character >= u'0' && character <= u'9';
    if (takes_ == Takes::Any)
        return character.isPrint();
    return !character.isDigit() && character.isPrint();
}

TextExercise::Compared TextExercise::compare(const QString& entry) const
{
    Compared result;
    qsizetype index = 0;
    for (qsizetype place = 0; place < entry.size(); ++place) {
        if (!compared(entry[place]))
            continue;
        // Matching goes by index alone, so one omission shifts the rest: for 12345, the entry 1345
        // gives places 1, 2 and 3 as wrong and one missing.
        if (index >= characters_.size())
            ++result.beyond;
        else if (!same(entry[place], characters_[index]))
            result.wrongAt.push_back(place);
        ++index;
    }
    result.missing = std::max<qsizetype>(0, characters_.size() - index);
    return result;
}

std::optional<QString> TextExercise::withNextCharacterShown(const QString& entry) const
{
    qsizetype index = 0;
    for (qsizetype place = 0; place < entry.size(); ++place) {
        if (!compared(entry[place]))
            continue;
        // Excess goes in one cut: for 12, the entry "12 34" becomes "12 ".
        if (index >= characters_.size())
            return entry.left(place);
        if (!same(entry[place], characters_[index])) {
            QString mended = entry;
            mended[place] = characters_[index];
            return mended;
        }
        ++index;
    }
    if (index < characters_.size())
        return entry + characters_[index];
    return std::nullopt;
}

// In "123 45" place 4 gives 3; a place at the end gives the index of the next character to type.
qsizetype TextExercise::characterIndexAt(const QString& entry, qsizetype place)
{
    qsizetype index = 0;
    for (qsizetype i = 0; i < std::min(place, entry.size()); ++i) {
        if (compared(entry[i]))
            ++index;
    }
    return index;
}

QString TextExercise::hint(qsizetype characterIndex) const
{
    if (!hint_ || characterIndex < 0 || characterIndex >= characters_.size())
        return {};
    return hint_(int(characterIndex));
}

} // namespace exercise
