#pragma once

#include <QString>

#include <stdexcept>

namespace cipher {

// Input the cipher cannot work with, carrying the German message that says what and where.
class CipherError : public std::runtime_error {
public:
    explicit CipherError(QString message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace cipher
