#pragma once

#include "cipher/vic.h"

#include <QString>

// The message of 1953 the variant "Häyhänen 1953" was made for, with its key material.
namespace cipher {

// The message as found: 207 five-digit groups, ten to a line.
QString hollowNickelMessage();

// The key material it was enciphered with: date 03.09.1945, the phrase "Только слышно на
// улице где-то одинокая бродит гармонь", agent number 13, keyword СНЕГОПАД.
KeyMaterial hollowNickelKeyMaterial();

// Whether a decoded text is the message's own plain text.
bool isHollowNickelText(const QString& plainText);

} // namespace cipher
