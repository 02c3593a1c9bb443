/*
 * Turns a finished encoding and its inputs into a sheet: a list of steps, each with a heading,
 * text lines and ruled grids. sheetContent calls one builder for each step in the order of the
 * calculation. The builders mainly arrange and colour values that the encoding already holds;
 * codeStep and the two transposition steps also call the cipher functions again for the codes and
 * the column orders. Headings are numbered at the end, because the step for computed blanks is not
 * always there.
 */
#include "sheets/sheet_content.h"

#include "cipher/key_order.h"
#include "cipher/substitution.h"
#include "cipher/table_rules.h"
#include "cipher/indicator.h"

namespace sheets {
namespace {

using namespace cells::colours;

// A row of 25 letters is five groups of kGroup. Code rows are shorter because their cells are
// wide, as one cell can hold a code of more than one digit.
constexpr int kTextColumns = 25;
constexpr int kCodeColumns = 20;
constexpr int kGroup = 5;

// Differs from result() only in the first flag. Both give the cell's colour and its
// worksheetColour the same value; codeStep sets the two apart afterwards.
SheetCell label(const QString& text, cells::Rgb colour)
{
    return SheetCell{text, false, colour, false, colour};
}

SheetCell result(const QString& text, cells::Rgb colour = clSkyBlue)
{
    return SheetCell{text, true, colour, false, colour};
}

// One result cell per character.
std::vector<SheetCell> resultRow(const QString& text, cells::Rgb colour = clSkyBlue)
{
    std::vector<SheetCell> row;
    for (const QChar c : text)
        row.push_back(result(QString(c), colour));
    return row;
}

// Here a cell holds a whole number: 10 stays together in one cell, where the text version would
// split it into "1" and "0".
std::vector<SheetCell> resultRow(const std::vector<int>& numbers, cells::Rgb colour)
{
    std::vector<SheetCell> row;
    for (const int number : numbers)
        row.push_back(result(QString::number(number), colour));
    return row;
}

// The cells cut into rows of `columns`.
std::vector<std::vector<SheetCell>> wrapped(const std::vector<SheetCell>& cells, int columns)
{
    std::vector<std::vector<SheetCell>> rows;
    // With 25 columns, 53 cells give rows of 25, 25 and 3; std::min ends the last row at the last
    // cell. No cells give no rows, and columns must be above zero or the loop would not advance.
    for (std::size_t i = 0; i < cells.size(); i += std::size_t(columns))
        rows.emplace_back(cells.begin() + std::ptrdiff_t(i),
                          cells.begin() + std::ptrdiff_t(std::min(cells.size(), i + std::size_t(columns))));
    return rows;
}

TextLine inputLine(const QString& labelText, const QString& value)
{
    return TextLine{labelText, value, false, false};
}

// The last flag says that the value consists of digits. blanksStep passes false, because its value
// has a word between the two numbers.
TextLine resultLine(const QString& labelText, const QString& value, bool digits = true)
{
    return TextLine{labelText, value, true, digits};
}

QString inGroups(const QString& digits)
{
    return cipher::fiveDigitGroups(digits).join(u' ');
}

SheetStep inputsStep(const SheetInput& input)
{
    // Unset blanks mean that the positions were left to the computation, so the line says so
    // instead of naming numbers. The computed pair appears later, in blanksStep.
    const QString blanks = input.blanks ? SheetTexts::tr("%1 und %2").arg(input.blanks->first).arg(input.blanks->second)
                                        : SheetTexts::tr("automatisch berechnen");
    const QString direction = input.direction == cipher::RestDirection::Forward ? SheetTexts::tr("direkt")
                                                                                : SheetTexts::tr("revers");
    // The kind of fill is told from the pattern alone: random digits that happen to equal the
    // fixed pattern are also shown as fixed values.
    const QString fill = input.fillPattern == cipher::fixedFillPattern()
                             ? SheetTexts::tr("mit festen Werten (%1)").arg(input.fillPattern)
                             : SheetTexts::tr("mit den Zufallsziffern %1").arg(input.fillPattern);
    // Works on a copy, as the input is constant. Each CR LF pair becomes one line feed, so a line
    // end counts once.
    QString message = input.message;
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return {SheetTexts::tr("Eingaben"),
            {inputLine(SheetTexts::tr("Nachricht"), message), inputLine(SheetTexts::tr("Keyword"), input.keyword),
             inputLine(SheetTexts::tr("Datum"), dateText(input)),
             inputLine(SheetTexts::tr("Zufallszahl"), input.randomNumber),
             inputLine(SheetTexts::tr("Kennsatz"), input.phrase),
             inputLine(SheetTexts::tr("Agenten-Kennzahl"), input.agentNumber),
             inputLine(SheetTexts::tr("Fehlstellen"), blanks), inputLine(SheetTexts::tr("Restalphabet"), direction),
             inputLine(SheetTexts::tr("Auffüllen"), fill)}};
}

SheetStep cleaningStep(const cipher::Encoding& encoding)
{
    RuledGrid grid;
    grid.rows = wrapped(resultRow(encoding.cleanedText), kTextColumns);
    grid.groupColumns = kGroup;
    return {SheetTexts::tr("Bereinigte Nachricht"), {grid}};
}

SheetStep basicDigitsStep(const cipher::KeyDerivation& keys)
{
    RuledGrid grid;
    grid.rowLabels = {SheetTexts::tr("Zufallszahl"), SheetTexts::tr("bereinigtes Datum"),
                      SheetTexts::tr("Modulo-Differenz"), SheetTexts::tr("erweitert auf 10 Stellen")};
    // The date row takes at most the first five digits, so 140789 appears as 14078 and lines up
    // with a five-digit random number. The line above the grid shows the date digits in full.
    grid.rows = {resultRow(keys.randomDigits, clGreen), resultRow(keys.dateDigits.left(5), clNavy),
                 resultRow(keys.difference, clMaroon), resultRow(keys.extendedDigits)};
    return {SheetTexts::tr("Mathematische Grundwerte"),
            {resultLine(SheetTexts::tr("Datumsziffern"), keys.dateDigits), grid}};
}

// The digits 1 to 9 and 0 over ten columns.
QStringList keyOrderLabels()
{
    return {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
}

SheetStep phraseStep(const cipher::KeyDerivation& keys)
{
    // Two halves of ten columns with a separator column between them.
    const auto halves = [](std::vector<SheetCell> left, std::vector<SheetCell> right) {
        // The right half follows directly after the separator, so it begins in the twelfth cell
        // only when the left half has exactly ten. A full row has 10 + 1 + 10 = 21 cells.
        left.push_back(label(QString(), clGreen));
        left.insert(left.end(), right.begin(), right.end());
        return left;
    };
    std::vector<SheetCell> heads;
    std::vector<SheetCell> labels;
    for (const QString& digit : keyOrderLabels()) {
        heads.push_back(label(digit, clYellow));
        labels.push_back(label(digit, clNavy));
    }
    RuledGrid grid;
    grid.headRows = 1;
    grid.rowLabels = {QString(),
                      SheetTexts::tr("Kennsatz"),
                      SheetTexts::tr("Rangfolge"),
                      SheetTexts::tr("erweiterte Differenz"),
                      SheetTexts::tr("Summe mod 10"),
                      SheetTexts::tr("umcodiert"),
                      SheetTexts::tr("Spaltenfolge")};
    // These seven rows belong to the seven labels above by position, so a row added here needs a
    // label at the same place. The last three rows have no right half and end before the
    // separator.
    grid.rows = {halves(heads, heads),
                 halves(resultRow(keys.leftLetters), resultRow(keys.rightLetters)),
                 halves(resultRow(keys.leftRanks), resultRow(keys.rightRanks)),
                 halves(resultRow(keys.extendedDigits), labels),
                 resultRow(keys.sumRow),
                 resultRow(keys.recodedRow),
                 resultRow(keys.columnOrder, clGreen)};
    return {SheetTexts::tr("Kennsatz und Rangfolgen"), {grid}};
}

SheetStep chainStep(const cipher::KeyDerivation& keys)
{
    RuledGrid grid;
    grid.headRows = 1;
    grid.rowLabels.push_back(SheetTexts::tr("Spaltenfolge"));
    grid.rows.push_back(resultRow(keys.columnOrder, clGreen));
    // Ten digits make a row, as in the column order above them: a block of 50 digits gives "Zeile
    // 1" to "Zeile 5", and a longer block simply adds rows. blanksStep names row 5 of the matrix
    // by this numbering.
    const std::vector<std::vector<SheetCell>> block = wrapped(resultRow(keys.chainBlock, clWhite), 10);
    for (std::size_t row = 0; row < block.size(); ++row) {
        grid.rowLabels.push_back(SheetTexts::tr("Zeile %1").arg(row + 1));
        grid.rows.push_back(block[row]);
    }
    return {SheetTexts::tr("Schlüsselmatrix (Kettenaddition)"),
            {grid, resultLine(SheetTexts::tr("spaltenweise ausgelesen"), inGroups(keys.readOut)),
             resultLine(SheetTexts::tr("1. Transpositionslänge"), QString::number(keys.firstKeyLength)),
             resultLine(SheetTexts::tr("2. Transpositionslänge"), QString::number(keys.secondKeyLength)),
             resultLine(SheetTexts::tr("erster Transpositionsschlüssel"), keys.key1),
             resultLine(SheetTexts::tr("zweiter Transpositionsschlüssel"), keys.key2)}};
}

// Called only when the blanks were computed. The grid shows the two rows of digits with their sums
// below, and the line after it the pair of positions that came out.
SheetStep blanksStep(const cipher::BlankComputation& computation)
{
    RuledGrid grid;
    grid.rowLabels = {SheetTexts::tr("Zeile 5 der Matrix"), SheetTexts::tr("Positionsziffern"),
                      SheetTexts::tr("Summe mod 10")};
    grid.rows = {resultRow(computation.baseDigits, clNavy), resultRow(computation.positionDigits),
                 resultRow(computation.sums)};
    return {SheetTexts::tr("Fehlstellen berechnen"),
            {grid, resultLine(SheetTexts::tr("Fehlstellen"), SheetTexts::tr("%1 und %2")
                                                                 .arg(computation.held.first)
                                                                 .arg(computation.held.second),
                              false)}};
}

SheetStep boardStep(const cipher::BoardChoice& choice)
{
    RuledGrid grid;
    grid.headRows = 1;
    // The empty first cell stands over the row heads, so that each column number is above its
    // letters. The top row starts with an empty cell for the same reason.
    std::vector<SheetCell> heads{label(QString(), clWhite)};
    for (int column = 0; column < cipher::kBoardColumns; ++column)
        heads.push_back(label(QString::number(column), clYellow));
    std::vector<SheetCell> top{label(QString(), clNavy)};
    for (const QString& letter : choice.board.topRow)
        top.push_back(result(letter));
    grid.rows = {heads, top};
    // The first blank heads the first lower row and the second blank the other. In a straddling
    // checkerboard that digit opens the code of each letter in the row, so swapping the two would
    // make the board contradict the codes.
    const int rowHeads[] = {choice.blanks.first, choice.blanks.second};
    for (int row = 0; row < 2; ++row) {
        std::vector<SheetCell> lower{result(QString::number(rowHeads[row]), clNavy)};
        for (int column = 0; column < cipher::kBoardColumns; ++column)
            lower.push_back(result(choice.board.lowerRows[std::size_t(row * cipher::kBoardColumns + column)]));
        grid.rows.push_back(lower);
    }
    return {SheetTexts::tr("Checkerboard"), {grid}};
}

SheetStep codeStep(const cipher::Encoding& encoding, const cipher::BoardChoice& choice)
{
    // The loop below pairs codes[i] with character i of the cleaned text, so it relies on one code
    // for each character.
    const QStringList codes = cipher::substituteEach(encoding.cleanedText, choice.board, choice.blanks);
    RuledGrid grid;
    grid.wideCells = true;
    // Each pass adds two rows, the characters and their codes beneath them. With 45 codes the
    // passes start at 0, 20 and 40, and the last pair of rows has five cells.
    for (qsizetype start = 0; start < codes.size(); start += kCodeColumns) {
        std::vector<SheetCell> symbols;
        std::vector<SheetCell> digits;
        for (qsizetype i = start; i < std::min(codes.size(), start + kCodeColumns); ++i) {
            // The main window's colours: a letter of the top row on maroon, of a lower row on green.
            const cells::Rgb colour = codes[i].size() == 1 ? clMaroon : clGreen;
            symbols.push_back(result(encoding.cleanedText.mid(i, 1), colour));
            digits.push_back(result(codes[i]));
        }
        grid.rows.push_back(symbols);
        grid.rows.push_back(digits);
    }
    // Only the worksheet colour is made uniform here; the maroon and green that tell the board's
    // rows apart stay in the cell's other colour.
    for (auto& row : grid.rows) {
        for (SheetCell& cell : row)
            cell.worksheetColour = clSkyBlue;
    }
    return {SheetTexts::tr("Codeziffern"),
            {grid, resultLine(SheetTexts::tr("Füllziffern"), encoding.fillDigits),
             resultLine(SheetTexts::tr("Codeziffern mit Füllziffern"), inGroups(encoding.filledDigits))}};
}

// A transposition table: the column numbers, the key, the order the columns are read in,
// then the digits row by row, each row headed by its number.
RuledGrid transpositionTable(const cipher::TableWorking& table, const std::vector<int>& readPlaces)
{
    // The key sets the width, one column for each of its digits. readPlaces must have the same
    // length, or the order row would not line up with the columns.
    const int width = int(table.key.size());
    RuledGrid grid;
    grid.headRows = 3;
    grid.rowLabels = {SheetTexts::tr("Spalte"), SheetTexts::tr("Schlüssel"), SheetTexts::tr("Reihenfolge")};
    std::vector<SheetCell> columns{label(QString(), clWhite)};
    for (int column = 1; column <= width; ++column)
        columns.push_back(label(QString::number(column), clNavy));
    std::vector<SheetCell> key{label(QString(), clWhite)};
    for (const SheetCell& cell : resultRow(table.key, clYellow))
        key.push_back(cell);
    std::vector<SheetCell> order{label(QString(), clWhite)};
    for (const SheetCell& cell : resultRow(readPlaces, clGreen))
        order.push_back(cell);
    grid.rows = {columns, key, order};
    for (int row = 0; row < table.rows; ++row) {
        grid.rowLabels.push_back(QString());
        std::vector<SheetCell> cells{label(QString::number(row + 1), clNavy)};
        for (int column = 0; column < width; ++column) {
            const int index = row * width + column;
            // The digits lie row by row in one string: with a width of 12, row 2 and column 3,
            // both counted from 0, are index 27. Past the end of the string mid() returns an empty
            // text, so an incomplete last row is filled up with empty cells.
            SheetCell cell = result(table.cells.mid(index, 1));
            // inTriangle may be shorter than the table or empty; the size check then leaves such
            // cells without hatching.
            if (std::size_t(index) < table.inTriangle.size() && table.inTriangle[std::size_t(index)]) {
                cell.colour = clMoneyGreen;
                cell.hatched = true;
            }
            cells.push_back(cell);
        }
        grid.rows.push_back(cells);
    }
    return grid;
}

// For each column, the place (from 1) at which it is read out.
std::vector<int> placesOf(const std::vector<int>& columnsInOrder, int width, int firstColumn)
{
    // Turns the list around, from columns in reading order to a place for each column. With
    // firstColumn 1, the order 3, 1, 2 gives the places 2, 3, 1: column 1 is read second, column 2
    // third and column 3 first. A column missing from the list keeps 0, and column numbers must
    // stay within width.
    std::vector<int> places(std::size_t(width), 0);
    for (std::size_t place = 0; place < columnsInOrder.size(); ++place)
        places[std::size_t(columnsInOrder[place] - firstColumn)] = int(place) + 1;
    return places;
}

SheetStep firstTranspositionStep(const cipher::Encoding& encoding)
{
    const QString& key = encoding.firstTable.key;
    // sortedColumnOrder counts columns from 1, hence the last argument. With 0 instead, the
    // highest column would be written past the end of the places.
    const std::vector<int> places = placesOf(cipher::sortedColumnOrder(cipher::keyDigits(key)), int(key.size()), 1);
    return {SheetTexts::tr("Erste Transposition"),
            {transpositionTable(encoding.firstTable, places),
             resultLine(SheetTexts::tr("spaltenweise ausgelesen"), inGroups(encoding.firstTransposition))}};
}

SheetStep secondTranspositionStep(const cipher::Encoding& encoding)
{
    const QString& key = encoding.secondTable.key;
    // keyOrderColumns counts columns from 0, unlike the order used for the first table, so the
    // last argument is 0 here.
    const std::vector<int> places = placesOf(cipher::keyOrderColumns(key), int(key.size()), 0);
    return {SheetTexts::tr("Zweite Transposition (Dreiecke)"),
            {transpositionTable(encoding.secondTable, places),
             resultLine(SheetTexts::tr("spaltenweise ausgelesen"), inGroups(encoding.secondTransposition))}};
}

SheetStep finishedStep(const cipher::Encoding& encoding)
{
    // The index counts from 0 and the sheet from 1: index 4 is shown as 5.
    return {SheetTexts::tr("Fertige Nachricht"),
            {resultLine(SheetTexts::tr("Kenngruppe an Stelle"), QString::number(encoding.indicatorIndex + 1)),
             resultLine(SheetTexts::tr("Fünfergruppen"), encoding.finishedMessage)}};
}

} // namespace

// Expects an encoding that went through to the end, because each builder takes its results as they
// are.
SheetContent sheetContent(const SheetInput& input, const cipher::Encoding& encoding)
{
    SheetContent content;
    content.title = messageTitle(input.message);
    content.date = dateText(input);
    content.steps = {inputsStep(input), cleaningStep(encoding), basicDigitsStep(encoding.keys),
                     phraseStep(encoding.keys), chainStep(encoding.keys)};
    // std::get throws std::bad_variant_access when the board holds anything but a BoardChoice, so
    // no sheet is built without a chosen board.
    const auto& choice = std::get<cipher::BoardChoice>(encoding.board);
    // With computed blanks this becomes step 5 and the checkerboard step 6; with given blanks the
    // checkerboard is step 5. For this reason no builder puts a number in its own heading.
    if (choice.computation)
        content.steps.push_back(blanksStep(*choice.computation));
    content.steps.push_back(boardStep(choice));
    content.steps.push_back(codeStep(encoding, choice));
    content.steps.push_back(firstTranspositionStep(encoding));
    content.steps.push_back(secondTranspositionStep(encoding));
    content.steps.push_back(finishedStep(encoding));
    // The inputs stand above the steps, which are numbered in their order.
    for (std::size_t step = 1; step < content.steps.size(); ++step)
        content.steps[step].heading = SheetTexts::tr("%1. %2").arg(step).arg(content.steps[step].heading);
    return content;
}

} // namespace sheets
