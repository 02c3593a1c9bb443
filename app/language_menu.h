#pragma once

#include "translations/language.h"

#include <QString>

// The language chosen in the menu, in the user's settings beside the recent works: the next
// start of the program speaks it unless --lang says otherwise.
namespace language_menu {

// Its code ("de" or "en"); empty when none was chosen.
QString rememberedLanguage();
void rememberLanguage(translations::Language language);

} // namespace language_menu
