// Writes a picture of the print preview of the guide's example, for docs/images/:
//   vic-sheet-preview-snapshot [--lang de|en] OUT.png
#include "sheets_ui/sheets_dialogs.h"
#include "translations/language.h"

#include <QApplication>
#include <QPrintPreviewDialog>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    std::optional<QString> language;
    QString outPath;
    const QStringList arguments = QApplication::arguments();
    bool usable = true;
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--lang") && i + 1 < arguments.size())
            language = arguments[++i];
        else if (outPath.isEmpty() && !arguments[i].startsWith(QLatin1String("--")))
            outPath = arguments[i];
        else
            usable = false;
    }
    if (!usable || outPath.isEmpty()) {
        std::fprintf(stderr, "usage: vic-sheet-preview-snapshot [--lang de|en] OUT.png\n");
        return 2;
    }
    // As in vic-snapshot: the language asked for, else the system's.
    if (!translations::installChosen(translations::chooseLanguage(language)))
        return 2;

    // The guide's example; its message and key phrase are cipher content and stay German.
    sheets::SheetInput input;
    input.message = QStringLiteral("Treffen morgen um acht am Bahnhof.");
    input.keyword = QStringLiteral("GEHEIMAGENT");
    input.day = QStringLiteral("17");
    input.month = QStringLiteral("11");
    input.year = QStringLiteral("1989");
    input.randomNumber = QStringLiteral("38275");
    input.phrase = QStringLiteral("Die Sonne steht heute am Himmel über dem stillen Bergsee");
    input.agentNumber = QStringLiteral("13");
    input.blanks.reset();
    QPrintPreviewDialog* dialog = sheets::sheetsPreview(nullptr, input);
    dialog->resize(900, 720);
    dialog->show();
    QApplication::processEvents();
    const bool saved = dialog->grab().save(outPath);
    dialog->close();
    return saved ? 0 : 1;
}
