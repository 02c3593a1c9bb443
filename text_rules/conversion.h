#pragma once

#include "text_rules/user_error.h"

#include <QString>

#include <optional>

namespace text_rules {

// A text that had to be a whole number and was not one.
class ConversionError : public UserError {
public:
    explicit ConversionError(QString text);
    const QString& offendingText() const { return text_; }

private:
    QString text_;
};

// Integer division by zero, reported to the user like a conversion error.
class DivisionByZero : public UserError {
public:
    DivisionByZero();
};

// Decimal text to int: optional leading blanks, optional sign, digits, within 32 bits.
// Anything else (empty, letters, too long) throws ConversionError.
int toInteger(const QString& text);
// The same conversion for a text that may still be half typed: nullopt instead of the error.
std::optional<int> wholeNumber(const QString& text);

// The user-facing texts of the two errors above.
QString conversionErrorText(const QString& offending);
QString divisionByZeroText();

} // namespace text_rules
