/*
 * Ties each variant to its names and its rules. Listing and lookup both take the names from
 * variantName, so they cannot drift apart in spelling, but each has its own list of variants and a
 * new one must be entered in both.
 */
#include "cipher/variant.h"

namespace cipher {

QStringList variantNames()
{
    return {variantName(Variant::Workbench), variantName(Variant::Hayhanen1953)};
}

std::optional<Variant> variantNamed(const QString& name)
{
    for (const Variant variant : {Variant::Workbench, Variant::Hayhanen1953}) {
        if (variantName(variant) == name)
            return variant;
    }
    return std::nullopt;
}

QString variantName(Variant variant)
{
    return variant == Variant::Hayhanen1953 ? QStringLiteral("1953") : QStringLiteral("standard");
}

QString variantTitle(Variant variant)
{
    return variant == Variant::Hayhanen1953 ? QStringLiteral("Häyhänen 1953") : QStringLiteral("Standard (Werkbank)");
}

PhraseAlphabet Rules::phraseAlphabet() const
{
    return keys == KeySchedule::LastRowWidths ? PhraseAlphabet::Russian : PhraseAlphabet::German;
}

Rules rulesOf(Variant variant)
{
    // Empty braces take the default member values of Rules, so a changed default there changes
    // this variant.
    if (variant == Variant::Workbench)
        return {};
    return {variant, KeySchedule::LastRowWidths, BoardKind::Russian, ColumnSort::KeyOrder, TableHeight::AsNeeded};
}

} // namespace cipher
