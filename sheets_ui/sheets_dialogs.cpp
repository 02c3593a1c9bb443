/*
 * Turns the current work into worksheets and answer keys and sends them to a print preview or a
 * PDF file. Both ways run the same path: sheetInputFrom copies the inputs, encodingOf works the
 * message out, sheetsOf picks the sheets, and paintSheets or writeSheetsPdf puts them out. The
 * encoding is done before a dialog opens, so refused input brings the error message at once. The
 * choice travels as a list position cast to SheetChoice, which ties the order of the names to that
 * enum.
 */
#include "sheets_ui/sheets_dialogs.h"

#include "controls/message_sink.h"
#include "text_rules/user_error.h"
#include "work/work.h"

#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace sheets {
namespace {

// The main window's spinners may hold one digit; the date wants two.
QString twoDigitText(const QString& text)
{
    // "7" becomes "07"; "12" and an empty text pass unchanged.
    return text.size() == 1 ? u'0' + text : text;
}

QStringList choiceNames()
{
    // The order must match the values of SheetChoice, because callers cast the position in this
    // list to it.
    return {SheetDialogTexts::tr("Arbeitsblatt"), SheetDialogTexts::tr("Lösungsblatt"), SheetDialogTexts::tr("Arbeitsblatt und Lösungsblatt")};
}

QString suggestedFileName(SheetChoice choice)
{
    // No default branch, so a compiler can warn when a new choice is not handled. Both leaves the
    // switch for the return below.
    switch (choice) {
    case SheetChoice::Worksheet: return SheetDialogTexts::tr("arbeitsblatt.pdf");
    case SheetChoice::AnswerKey: return SheetDialogTexts::tr("loesungsblatt.pdf");
    case SheetChoice::Both: break;
    }
    return SheetDialogTexts::tr("arbeitsblatt-und-loesung.pdf");
}

} // namespace

SheetInput sheetInputFrom(const work::Work& work)
{
    const work::MainInputs& inputs = work.mainInputs();
    SheetInput input;
    input.message = inputs.message;
    input.keyword = inputs.keyword;
    input.day = twoDigitText(inputs.day.text);
    input.month = twoDigitText(inputs.month.text);
    input.year = inputs.year.text;
    input.randomNumber = inputs.randomNumber;
    input.phrase = inputs.phrase;
    input.agentNumber = inputs.agent.text;
    // Left empty when the blanks are computed: encoding then takes them from the chain block
    // instead of from a stored pair.
    if (!inputs.blanksComputed)
        input.blanks = inputs.blanks;
    input.direction = inputs.direction;
    const work::Transposition& transposition = work.transposition();
    // Otherwise the fixed pattern stays, which SheetInput sets by default; this also covers a
    // random fill whose digits do not exist yet.
    if (!transposition.fixedFill && !transposition.fillPattern.isEmpty())
        input.fillPattern = transposition.fillPattern;
    return input;
}

std::vector<Sheet> sheetsOf(SheetChoice choice, const SheetInput& input, const cipher::Encoding& encoding)
{
    // Built once and copied into each sheet, so worksheet and answer key cannot differ in content.
    // For Both, both conditions below hold and the worksheet comes first.
    const SheetContent content = sheetContent(input, encoding);
    std::vector<Sheet> sheets;
    if (choice != SheetChoice::AnswerKey)
        sheets.push_back({content, SheetKind::Worksheet, 0});
    if (choice != SheetChoice::Worksheet)
        sheets.push_back({content, SheetKind::AnswerKey, 0});
    return sheets;
}

QPrintPreviewDialog* sheetsPreview(QWidget* parent, const SheetInput& input)
{
    // Throws UserError for refused input, before the dialog exists, so nothing is left to clean
    // up.
    const cipher::Encoding encoding = encodingOf(input);
    auto* dialog = new QPrintPreviewDialog(parent);
    // The dialog deletes itself on closing; the caller neither deletes it nor uses the pointer
    // afterwards.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(SheetDialogTexts::tr("Drucken – Arbeitsblatt und Lösungsblatt"));
    dialog->printer()->setDocName(messageTitle(input.message));

    auto* choice = new QComboBox(dialog);
    choice->setObjectName(QStringLiteral("sheetChoice"));
    choice->addItems(choiceNames());
    // First in the tool bar, where a narrow window does not fold it away.
    if (auto* toolBar = dialog->findChild<QToolBar*>()) {
        // Null for an empty tool bar, in which case Qt appends the box and the separator instead.
        QAction* first = toolBar->actions().value(0);
        toolBar->insertWidget(first, choice);
        toolBar->insertSeparator(first);
    }
    // Runs on every repaint, long after this function has returned, hence the copies of input and
    // encoding. Only the choice is read afresh; the message is not encoded again.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [choice, input, encoding](QPrinter* printer) {
        paintSheets(*printer, sheetsOf(SheetChoice(choice->currentIndex()), input, encoding));
    });
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    // Connected after the names were added, so filling the box triggers no update. updatePreview
    // makes the dialog request painting again, which picks up the new choice.
    QObject::connect(choice, &QComboBox::currentIndexChanged, dialog, [preview] {
        if (preview)
            preview->updatePreview();
    });
    return dialog;
}

void printSheets(QWidget* parent, const SheetInput& input, controls::MessageSink& messages)
{
    try {
        sheetsPreview(parent, input)->exec();
    } catch (const text_rules::UserError& error) {
        messages.achtung(parent, error.message());
    }
}

void exportSheetsPdf(QWidget* parent, const SheetInput& input, controls::MessageSink& messages)
{
    try {
        const cipher::Encoding encoding = encodingOf(input);
        bool chosen = false;
        // Position 2, both sheets, is preselected. The list is not editable, so the name returned
        // is one of choiceNames.
        const QString name = QInputDialog::getItem(parent, SheetDialogTexts::tr("Als PDF exportieren"), SheetDialogTexts::tr("Welche Blätter?"),
                                                   choiceNames(), 2, false, &chosen);
        if (!chosen)
            return;
        // indexOf finds the first match, so the translated names must differ from one another.
        const auto choice = SheetChoice(choiceNames().indexOf(name));
        const QString path = QFileDialog::getSaveFileName(parent, SheetDialogTexts::tr("Als PDF exportieren"),
                                                          suggestedFileName(choice), SheetDialogTexts::tr("PDF-Dateien (*.pdf)"));
        if (path.isEmpty())
            return;
        // A file that cannot be written also raises UserError and ends in the message below.
        writeSheetsPdf(path, sheetsOf(choice, input, encoding));
    } catch (const text_rules::UserError& error) {
        messages.achtung(parent, error.message());
    }
}

} // namespace sheets
