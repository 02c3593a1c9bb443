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
    cipher::Variant variant = cipher::Variant::Workbench;
    cipher::KeyMaterial material;
    QString cipherText;

    static DecodeInputs of(const TForm5& form5);
    bool operator==(const DecodeInputs&) const;
};

// A message to decode and what its decoding must begin with when the key material matches.
struct MessageToDecode {
    cipher::Variant variant = cipher::Variant::Workbench;
    cipher::KeyMaterial material;
    QString cipherText;
    QString plainTextStart;
};

// Whether the decoding window's inputs decode the message as its sender meant: the same
// variant and digits, and key material that decodes them alike (the same keyword, date,
// phrase, agent number and, on the keyword board, the same direction and blank positions
// whether set or computed).
bool matches(const DecodeInputs& inputs, const MessageToDecode& message);

// A message the core encoded from random key material and a random text, under either variant.
MessageToDecode coreMessage(RandomChoice& random, cipher::Variant variant);

// The 1953 message with its key material.
MessageToDecode hollowNickelMessage();

// The key material changed in one place, as a user mistypes or mixes up one input.
cipher::KeyMaterial mistaken(RandomChoice& random, cipher::KeyMaterial material, cipher::Variant variant);

// A user's inputs into the decoding window: the variant from its list, the texts pasted
// over what the fields hold, day, month and blank positions by their spinners, the check
// box and the direction by clicks.
void chooseItem(QComboBox* box, int item);
void chooseVariant(TForm5& form5, cipher::Variant variant);
void enterKeyMaterial(TForm5& form5, const cipher::KeyMaterial& material, cipher::Variant variant);
void pasteText(QWidget* field, const QString& text);

} // namespace exerciser
