#include "translations/language.h"

#include "text_rules/user_error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace translations {
namespace {

const QString kOptionName = QStringLiteral("lang");
// The translators this file installed, found again by their name to be replaced.
const QString kTranslatorName = QStringLiteral("vic-translator");
const QString kEnglishCatalogue = QStringLiteral(":/i18n/vic_en.qm");

Language installed = Language::German;

QTranslator* newTranslator()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(kTranslatorName);
    return translator;
}

void removeInstalled()
{
    const auto children =
        QCoreApplication::instance()->findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : children) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

QString codeOf(Language language) { return language == Language::English ? QStringLiteral("en") : QStringLiteral("de"); }

std::optional<Language> languageOfCode(const QString& code)
{
    if (code == u"de")
        return Language::German;
    if (code == u"en")
        return Language::English;
    return std::nullopt;
}

Language systemLanguage()
{
    return QLocale::system().language() == QLocale::English ? Language::English : Language::German;
}

QCommandLineOption languageOption()
{
    return QCommandLineOption(kOptionName,
                              QCoreApplication::translate("Language", "Sprache der Oberfläche: de oder en (ohne "
                                                                      "Angabe die im Menü gewählte, sonst die "
                                                                      "des Systems)."),
                              QCoreApplication::translate("Language", "SPRACHE"));
}

std::optional<QString> languageArgument(const QStringList& arguments, QList<QCommandLineOption> options)
{
    const bool known = std::any_of(options.begin(), options.end(),
                                   [](const QCommandLineOption& option) { return option.names().contains(kOptionName); });
    if (!known)
        options << languageOption();
    // A --lang at the very end has no value, which the program's parser reports; one before
    // it still chooses the language of that report.
    QStringList read = arguments;
    if (read.size() > 1 && read.last() == u"--" + kOptionName)
        read.removeLast();
    QCommandLineParser parser;
    parser.addOptions(options);
    // Other faults of the command line are for the program's own parser to report, once
    // the language is in place; the parser reads on past them.
    parser.parse(read);
    if (!parser.isSet(kOptionName))
        return std::nullopt;
    return parser.value(kOptionName);
}

Choice chooseLanguage(const std::optional<QString>& argument, const QString& remembered)
{
    Choice choice;
    choice.language = languageOfCode(remembered).value_or(systemLanguage());
    if (argument) {
        if (const std::optional<Language> asked = languageOfCode(*argument))
            choice.language = *asked;
        else
            choice.refused = *argument;
    }
    return choice;
}

bool installChosen(const Choice& choice)
{
    install(choice.language);
    if (!choice.refused)
        return true;
    const QString message = text_rules::errorText(text_rules::ErrorCode::UnknownLanguage, {*choice.refused}) + u'\n';
    std::fputs(message.toLocal8Bit().constData(), stderr);
    return false;
}

void install(Language language)
{
    removeInstalled();
    QTranslator* translator = newTranslator();
    if (language == Language::English) {
        // Built into the program: a program without it is broken, not merely untranslated.
        if (!translator->load(kEnglishCatalogue))
            qFatal("The English texts (%s) are missing from the program", qPrintable(kEnglishCatalogue));
    } else if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The program's own texts are German already; Qt's stay English without their package.
        delete translator;
        translator = nullptr;
    }
    if (translator)
        QCoreApplication::installTranslator(translator);
    installed = language;
}

Language installedLanguage() { return installed; }

QString translatedInto(Language language, const char* context, const char* source)
{
    if (language == Language::German)
        return QString::fromUtf8(source);
    QTranslator english;
    if (!english.load(kEnglishCatalogue))
        return QString::fromUtf8(source);
    const QString text = english.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace translations
