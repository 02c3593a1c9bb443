#pragma once

#include <QStringList>

namespace main_window {

// List items of the keyword, random-number and key-phrase boxes.
const QStringList& keywordItems();
const QStringList& randomNumberItems();
const QStringList& keyPhraseItems();

// Start values shown in the inputs; none of them is a list item.
namespace start_values {
inline const QString keyword = QStringLiteral("GEHEIMAGENT");
inline const QString randomNumber = QStringLiteral("38275");
// Its first five words hold exactly twenty letters.
inline const QString keyPhrase = QStringLiteral("Die Sonne steht heute am Himmel über dem stillen Bergsee");
inline constexpr int day = 17;
inline constexpr int month = 11;
inline constexpr int year = 1989;
inline constexpr int agentNumber = 13;
} // namespace start_values

} // namespace main_window
