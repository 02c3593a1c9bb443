#include "text_rules/user_error.h"

namespace text_rules {

UserError::UserError(QString message, Box box)
    : std::runtime_error(message.toStdString()), message_(std::move(message)), box_(box) {}

} // namespace text_rules
