#pragma once

#include "tests/support/dice.h"
#include "tests/whole_procedure/vic_reference.h"

#include <QString>

namespace test_support {

// The number of different letters A to Z in a keyword.
inline int distinctLetters(const QString& keyword)
{
    QString letters;
    for (const QChar c : keyword) {
        if (c >= u'A' && c <= u'Z' && !letters.contains(c))
            letters += c;
    }
    return int(letters.size());
}

// Inputs a user might type, drawn from a seeded generator so that a failure repeats.
class RandomInputs : public Dice {
public:
    using Dice::Dice;

    // Mostly letters, with digits, umlauts, ß, blanks, line breaks and punctuation between.
    QString message(int maxLength)
    {
        static const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        static const QString kOthers = QStringLiteral("0123456789ÄÖÜäöüß .,!?-/:\n");
        QString text;
        const int length = 1 + below(maxLength);
        for (int i = 0; i < length; ++i)
            text += below(4) == 0 ? pick(kOthers) : pick(kLetters);
        return text;
    }
    // A phrase that cleans to at least the 20 letters the key derivation takes.
    QString phrase()
    {
        static const QString kCharacters =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZäöüß 0123456789,.");
        QString text;
        while (vic_reference::cleanPhrase(text).size() < 20)
            text += pick(kCharacters);
        return text;
    }
    // Typed in either case with at least eight different letters; the key filter swallows
    // a J, so none is offered.
    QString keyword()
    {
        static const QString kLetters = QStringLiteral("ABCDEFGHIKLMNOPQRSTUVWXYZabcdefghiklmnopqrstuvwxyz");
        QString text;
        while (distinctLetters(text.toUpper()) < 8 || below(3) == 0)
            text += pick(kLetters);
        return text;
    }
};

} // namespace test_support
