/*
 * Sets the application's identity, style and language; the name has to come first, because the
 * default QSettings holding the remembered language are located by it.
 */
#include "app/program_start.h"

#include "app/language_menu.h"
#include "controls/group_box_frame_style.h"
#include "translations/language.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace program_start {

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("vic"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VIC_VERSION));
}

void nameForTheDesktop() { QGuiApplication::setDesktopFileName(QStringLiteral(VIC_APP_ID)); }

void useProgramStyle() { controls::fillGroupBoxFrames(); }

bool speakChosenLanguage()
{
    // The arguments are read from the application object, so one must exist by now.
    return translations::installChosen(translations::chooseLanguage(
        translations::languageArgument(QCoreApplication::arguments()), language_menu::rememberedLanguage()));
}

} // namespace program_start
