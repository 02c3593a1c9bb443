#pragma once

#include <QString>

namespace text_rules {

// A message in the cipher alphabet, and how many of its characters left nothing there.
struct CleanedMessage {
    QString text;
    int droppedCharacters = 0;
};

// The message in the cipher alphabet: A-Z, "/" for blanks and line breaks, "." and "/"
// kept, digits as German number words, umlauts as two letters, other letters with
// diacritics as their base letters (É -> E, Œ -> OE); everything else dropped.
// A cleaned text cleans to itself. Line breaks are expected as carriage return + line feed;
// the line feed of a line break does not count as dropped.
CleanedMessage CleanMessage(const QString& message);

// The text of CleanMessage.
QString CleanInputText(const QString& message);

// The key phrase in capital letters only: A-Z, digits as number words, umlauts as two
// letters; blanks, punctuation and every other letter dropped, so that every phrase gives
// the keys it always gave.
QString CleanPhrase(const QString& phrase);

// The text cut into blocks of five separated by single blanks, counting up to startCount.
QString GroupInFives(const QString& text, int startCount);

} // namespace text_rules
