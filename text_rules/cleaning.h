#pragma once

#include <QString>

namespace text_rules {

// The message in the cipher alphabet: A-Z, "/" for blanks and line breaks, "." and "/"
// kept, digits as German number words, umlauts as two letters; everything else dropped.
// A cleaned text cleans to itself. Line breaks are expected as carriage return + line feed.
QString CleanInputText(const QString& message);

// The key phrase in capital letters only: the message rules without "/" and ".".
QString CleanPhrase(const QString& phrase);

// The text cut into blocks of five separated by single blanks, counting up to startCount.
QString GroupInFives(const QString& text, int startCount);

} // namespace text_rules
