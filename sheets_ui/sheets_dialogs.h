#pragma once

#include "sheets/sheet_input.h"
#include "sheets/sheet_pages.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

class QPrintPreviewDialog;
class QWidget;

namespace controls {
class MessageSink;
}
namespace work {
class Work;
}

// Printing the worksheet and the answer key of the work, and exporting them as PDF.
namespace sheets {

// The inputs of the message the main window holds, and the fill the first transposition
// drew (the fixed pattern until it drew one).
SheetInput sheetInputFrom(const work::Work& work);

// Which sheets go to the printer or the file.
enum class SheetChoice { Worksheet, AnswerKey, Both };

// The sheets of a choice, worksheet first.
std::vector<Sheet> sheetsOf(SheetChoice choice, const SheetInput& input, const cipher::Encoding& encoding);

// The print preview with the choice of sheets in its tool bar; the caller shows it.
// Throws text_rules::UserError when the core refuses the input.
QPrintPreviewDialog* sheetsPreview(QWidget* parent, const SheetInput& input);

// "Drucken …": the preview, then the printer. Input the core refuses is reported instead.
void printSheets(QWidget* parent, const SheetInput& input, controls::MessageSink& messages);

// "Als PDF exportieren …": the choice of sheets, then the file.
void exportSheetsPdf(QWidget* parent, const SheetInput& input, controls::MessageSink& messages);

struct SheetDialogTexts {
    Q_DECLARE_TR_FUNCTIONS(sheets::SheetDialogTexts)
};

} // namespace sheets
