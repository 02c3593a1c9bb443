#pragma once

#include "text_rules/user_error.h"

#include <QString>

#include <optional>

namespace text_rules {

// Decimal text to int: optional leading blanks, optional sign, digits, within 32 bits.
// Anything else (empty, letters, too long) throws UserError NotAWholeNumber with the text.
int toInteger(const QString& text);
// The same conversion for a text that may still be half typed: nullopt instead of the error.
std::optional<int> wholeNumber(const QString& text);

} // namespace text_rules
