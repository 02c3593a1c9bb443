#pragma once

#include <QString>

// Russian letters as the 1953 variant takes them.
namespace cipher {

// The Russian alphabet in its order, Ё after Е: the order phrase letters are ranked in.
inline const QString kRussianAlphabet = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");

// The capital of a letter of the Russian alphabet, lower or upper case; a null QChar for any
// other character.
QChar russianCapital(QChar c);

// The phrase's Russian letters as capitals; everything else is dropped.
QString cleanRussianPhrase(const QString& phrase);

} // namespace cipher
