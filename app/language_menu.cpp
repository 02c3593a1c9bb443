#include "app/language_menu.h"

#include "app/project1.h"
#include "controls/message_sink.h"
#include "main_window/tform1.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

namespace language_menu {
namespace {

const QString kLanguageKey = QStringLiteral("language");

// What the next start speaks, said in the given language.
QString nextStartNote(translations::Language said, translations::Language chosen)
{
    return chosen == translations::Language::English
               ? translations::translatedInto(said, "Language",
                                              QT_TRANSLATE_NOOP("Language", "Ab dem nächsten Start ist die "
                                                                            "Oberfläche englisch."))
               : translations::translatedInto(said, "Language",
                                              QT_TRANSLATE_NOOP("Language", "Ab dem nächsten Start ist die "
                                                                            "Oberfläche deutsch."));
}

} // namespace

QString rememberedLanguage() { return QSettings().value(kLanguageKey).toString(); }

void rememberLanguage(translations::Language language)
{
    QSettings().setValue(kLanguageKey, translations::codeOf(language));
}

} // namespace language_menu

void Project1::addLanguageMenu()
{
    using translations::Language;
    TForm1& form = *form1_;
    // The title names the language in English too, for one who cannot read the German one.
    auto* menu = new QMenu(QCoreApplication::translate("Language", "&Sprache (Language)"), &form);
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    form.HelpMenu->insertMenu(form.ActionAbout, menu);
    auto* group = new QActionGroup(menu);
    // The next start's language is the one ticked: the one chosen, else the system's.
    const Language next = translations::chooseLanguage(std::nullopt, language_menu::rememberedLanguage()).language;
    // Each named in its own language, so that it is found whichever one is showing.
    for (const auto& [language, name] : {std::pair{Language::German, QStringLiteral("Deutsch")},
                                         std::pair{Language::English, QStringLiteral("English")}}) {
        QAction* item = menu->addAction(name);
        item->setObjectName(QStringLiteral("Language_") + translations::codeOf(language));
        item->setCheckable(true);
        item->setChecked(language == next);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, &form, [this, chosen = language] {
            language_menu::rememberLanguage(chosen);
            // Said in the language showing, and in the one chosen where it differs.
            const Language showing = translations::installedLanguage();
            QString text = language_menu::nextStartNote(showing, chosen);
            if (chosen != showing)
                text += QStringLiteral("\n\n") + language_menu::nextStartNote(chosen, chosen);
            session_.sink().show(form1_.get(), QCoreApplication::translate("Language", "Sprache"), text);
        });
    }
}
