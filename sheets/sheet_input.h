#pragma once

#include "cipher/blank_positions.h"
#include "cipher/checkerboard.h"
#include "cipher/vic.h"

#include <QString>

#include <optional>

// The inputs of one message as a worksheet and its answer key take them.
namespace sheets {

struct SheetInput {
    QString message; // as typed; line breaks as carriage return + line feed
    QString keyword;
    QString day;     // two digits
    QString month;   // two digits
    QString year;    // four digits
    QString randomNumber;
    QString phrase;
    QString agentNumber;
    std::optional<cipher::Blanks> blanks; // nullopt: computed from the chain block
    cipher::RestDirection direction = cipher::RestDirection::Forward;
    QString fillPattern = cipher::fixedFillPattern(); // the fixed pattern or ten random digits
};

// The date as a reader writes it: TT.MM.JJJJ.
QString dateText(const SheetInput& input);

cipher::KeyMaterial keyMaterialOf(const SheetInput& input);

// What the footer names the message by: its first words, cut short with an ellipsis.
QString messageTitle(const QString& message);

// Every step of the message worked out by the core; throws text_rules::UserError for input
// the core refuses.
cipher::Encoding encodingOf(const SheetInput& input);

} // namespace sheets
