#pragma once

#include <QString>

#include <stdexcept>

namespace text_rules {

// Input the program cannot use, reported to the user and mended by the user. Every such error
// derives from this one class, so that the handler guard (and the command line) catch them all
// and nothing else: a fault of the program itself is not a UserError.
class UserError : public std::runtime_error {
public:
    // Which box shows it: the error box of a failed conversion or division, or the program's
    // own "Achtung" box.
    enum class Box { Error, Achtung };

    UserError(QString message, Box box);
    const QString& message() const { return message_; }
    Box box() const { return box_; }

private:
    QString message_;
    Box box_;
};

} // namespace text_rules
