#pragma once

#include "tools/exerciser/random_choice.h"

#include "cipher/vic.h"

#include <QString>

#include <optional>

class QComboBox;
class QWidget;
class TForm5;

namespace exerciser {

// What the decoding window's inputs hold: the variant, the key material and the cipher
// text, read from its fields as a user sees them.
struct DecodeInputs {
    bool hayhanen = false;
    cipher::KeyMaterial material;
    QString cipherText;

    static DecodeInputs of(const TForm5& form5);
    bool operator==(const DecodeInputs&) const;
};

// A message to decode and what its decoding must begin with when the key material matches.
struct MessageToDecode {
    bool hayhanen = false;
    cipher::KeyMaterial material;
    QString cipherText;
    QString plainTextStart;
};

// Whether the decoding window's inputs decode the message as its sender meant: the same
// variant and digits, and key material that decodes them alike (the same keyword, date,
// phrase, agent number and direction, and the same blank positions whether set or
// computed; the 1953 variant has no blanks and no direction).
bool matches(const DecodeInputs& inputs, const MessageToDecode& message);

// A message the core encoded from random key material and a random text, under either variant.
MessageToDecode coreMessage(RandomChoice& random, bool hayhanen);

// The 1953 message with its key material.
MessageToDecode hollowNickelMessage();

// The key material changed in one place, as a user mistypes or mixes up one input.
cipher::KeyMaterial mistaken(RandomChoice& random, cipher::KeyMaterial material, bool hayhanen);

// A user's inputs into the decoding window: the variant from its list, the texts pasted
// over what the fields hold, day, month and blank positions by their spinners, the check
// box and the direction by clicks.
void chooseItem(QComboBox* box, int item);
void chooseVariant(TForm5& form5, bool hayhanen);
void enterKeyMaterial(TForm5& form5, const cipher::KeyMaterial& material, bool hayhanen);
void pasteText(QWidget* field, const QString& text);

} // namespace exerciser
