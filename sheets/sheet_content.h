#pragma once

#include "cells/cell.h"
#include "sheets/sheet_input.h"

#include <QCoreApplication>
#include <QString>

#include <variant>
#include <vector>

// What a worksheet and its answer key show, step by step, before it is laid on pages. Both
// sheets are built from the same content: the worksheet leaves out what is a result.
namespace sheets {

enum class SheetKind { Worksheet, AnswerKey };

// One ruled cell. A label (a column number, a row head) is printed on both sheets; a result
// only on the answer key, and so are the looks that give a result away (a triangle).
struct SheetCell {
    QString text;
    bool result = true;
    cells::Rgb colour = cells::colours::clSkyBlue; // printed as a light tint
    bool hatched = false;                          // a triangle cell, also for black-and-white print
    // The worksheet's look where the answer key's would give a result away.
    cells::Rgb worksheetColour = cells::colours::clSkyBlue;
};

// A table of ruled cells, row by row; rows may differ in length. Its first headRows rows head
// every part of it when it runs over a page break.
struct RuledGrid {
    QString caption;
    std::vector<QString> rowLabels; // none, or one beside each row
    std::vector<std::vector<SheetCell>> rows;
    int headRows = 0;
    bool wideCells = false; // two characters to a cell
    int groupColumns = 0;   // a small gap after every so many columns; 0 for none
};

// A line "label: value"; a value that is a result becomes a line to write on in the worksheet.
struct TextLine {
    QString label;
    QString value;
    bool result = true;
    bool digits = false; // set in the fixed-width font
};

using SheetItem = std::variant<TextLine, RuledGrid>;

// One step: a heading and what it shows, kept on one page where it fits.
struct SheetStep {
    QString heading;
    std::vector<SheetItem> items;
};

struct SheetContent {
    QString title; // the message's first words
    QString date;  // TT.MM.JJJJ
    std::vector<SheetStep> steps;
};

// The content of one message's sheets, from its inputs and every step the core worked out.
SheetContent sheetContent(const SheetInput& input, const cipher::Encoding& encoding);

// The headings and labels; German source texts.
struct SheetTexts {
    Q_DECLARE_TR_FUNCTIONS(sheets::SheetTexts)
};

} // namespace sheets
