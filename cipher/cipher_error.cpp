/*
 * Fills the base exception's text before the message is moved away.
 */
#include "cipher/cipher_error.h"

namespace cipher {

CipherError::CipherError(QString message)
    : std::runtime_error(message.toStdString()), message_(std::move(message)) {}

} // namespace cipher
