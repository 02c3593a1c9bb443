#pragma once

#include "text_rules/user_error.h"

namespace cipher {

// Input the cipher cannot work with, carrying the German message that says what and where.
class CipherError : public text_rules::UserError {
public:
    explicit CipherError(QString message) : UserError(std::move(message), Box::Achtung) {}
};

} // namespace cipher
