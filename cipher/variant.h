#pragma once

#include "cipher/key_derivation.h"
#include "cipher/table_geometry.h"
#include "cipher/table_rules.h"

#include <QString>
#include <QStringList>

#include <optional>

// The two variants of the cipher: the program's own, and the one of the 1953 message, each
// as the rules the pipeline in vic.h follows.
namespace cipher {

enum class Variant { Workbench, Hayhanen1953 };

// The names the command line and the decoding window choose a variant by: "standard" and
// "1953". The first is the default.
QStringList variantNames();
std::optional<Variant> variantNamed(const QString& name);
QString variantName(Variant variant);

// How a window shows the variant: "Standard (Werkbank)" and "Häyhänen 1953".
QString variantTitle(Variant variant);

// How the material gives the two keys. The program's own schedule takes a German phrase;
// the widths are the agent number plus the last two digits of the block's fifth row (its
// ninth when extended). The 1953 schedule takes a Russian phrase; the widths are the agent
// number plus the two width digits of the block's last row.
enum class KeySchedule { FifthRowWidths, LastRowWidths };

// The board the text goes through: laid from the user's keyword with two blank columns and
// a rest direction, or the Russian board of 1953 with its own keyword, a header from the
// block's last row, number mode and a start marker.
enum class BoardKind { Keyword, Russian };

// What a variant decides. Under the key-order sort the keys are sequenced, and the tables
// show the ranks above their keys. The triangles follow the table height: a fixed table
// marks the later triangles in its last row again, a table as tall as the message drops them.
// Default-constructed, these are the program's own rules.
struct Rules {
    Variant variant = Variant::Workbench;
    KeySchedule keys = KeySchedule::FifthRowWidths;
    BoardKind board = BoardKind::Keyword;
    ColumnSort sort = ColumnSort::Swaps;
    TableHeight height = TableHeight::Fixed;

    // The alphabet the phrase is taken in, as the key schedule has it.
    PhraseAlphabet phraseAlphabet() const;
    bool operator==(const Rules&) const = default;
};

Rules rulesOf(Variant variant);

} // namespace cipher
