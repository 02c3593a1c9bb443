// Writes a picture of the print preview of the guide's example, for docs/images/.
#include "sheets_ui/sheets_dialogs.h"

#include <QApplication>
#include <QPrintPreviewDialog>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // QApplication has already taken Qt's own options, such as -platform, out of argc, so the
    // program name and the output path must be what is left.
    if (argc != 2) {
        std::fprintf(stderr, "usage: vic-sheet-preview-snapshot OUT.png\n");
        return 2;
    }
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
    // No event loop runs here, so the layout and paint events that show() queued are handled now,
    // before grab() renders the dialog.
    QApplication::processEvents();
    // A failed save() becomes exit code 1.
    const bool saved = dialog->grab().save(QString::fromLocal8Bit(argv[1]));
    dialog->close();
    return saved ? 0 : 1;
}
