#pragma once

#include "sheets/sheet_content.h"

#include <QPagedPaintDevice>
#include <QString>

#include <vector>

// Worksheets and answer keys laid on A4 pages: one code path for every paged device, the
// PDF writer and the printer alike.
namespace sheets {

struct Sheet {
    SheetContent content;
    SheetKind kind = SheetKind::Worksheet;
    int number = 0; // in a class set, from 1; 0 for a single sheet
};

// Where each step begins and ends on the pages of one sheet, counted from 0 over the whole
// document; what a caller needs to check the page breaks.
struct StepPlacement {
    int firstPage = 0;
    int lastPage = 0;
};

// Sets the device to A4 portrait and paints the sheets, each starting on a new page.
// Returns, per sheet, where its steps were placed; empty when the device cannot be painted on.
std::vector<std::vector<StepPlacement>> paintSheets(QPagedPaintDevice& device, const std::vector<Sheet>& sheets);

// Writes the sheets as one PDF file; throws text_rules::UserError when it cannot.
void writeSheetsPdf(const QString& path, const std::vector<Sheet>& sheets);

} // namespace sheets
