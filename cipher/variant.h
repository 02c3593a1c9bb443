#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The two variants of the cipher: the program's own, and the one of the 1953 message.
namespace cipher {

enum class Variant { Workbench, Hayhanen1953 };

// The names the command line and the decoding window choose a variant by: "standard" and
// "1953". The first is the default.
QStringList variantNames();
std::optional<Variant> variantNamed(const QString& name);
QString variantName(Variant variant);

// How a window shows the variant: "Standard (Werkbank)" and "Häyhänen 1953".
QString variantTitle(Variant variant);

} // namespace cipher
