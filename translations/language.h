#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The language the program speaks: German, its source language, or English. The cipher's
// content (the checkerboard, the cleaning's German number words) is the same in both.
namespace translations {

enum class Language { German, English };

// "de" or "en", as --lang and the setting spell them.
QString codeOf(Language language);
std::optional<Language> languageOfCode(const QString& code);

// English when the system's language is English, German otherwise.
Language systemLanguage();

// The option --lang, for a program's own parser.
QCommandLineOption languageOption();

// The value of --lang among the arguments (the program's name first) as a parser that knows
// the given options reads them; nullopt when it is not given or has no value.
std::optional<QString> languageArgument(const QStringList& arguments, QList<QCommandLineOption> options = {});

// The language to start in: the one asked for on the command line, else the one remembered
// (a code; empty for none), else the system's. refused holds an argument that names no
// language; the program then speaks the one it would have spoken without it.
struct Choice {
    Language language = Language::German;
    std::optional<QString> refused;
};
Choice chooseLanguage(const std::optional<QString>& argument, const QString& remembered = {});

// Installs the language chosen; false after saying on standard error that the one asked for
// does not exist (the program then speaks the one it would have spoken without it).
bool installChosen(const Choice& choice);

// Puts the program's texts in the language into the application, and for German Qt's own
// (its dialogs and the parser's messages) where the system has them. Replaces what an
// earlier call put in. The application object must exist.
void install(Language language);
// The language installed last; German before any.
Language installedLanguage();

// One of the program's texts in the given language, whichever is installed.
QString translatedInto(Language language, const char* context, const char* source);

} // namespace translations
