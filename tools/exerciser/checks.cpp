/*
 * Collects breaches of what must hold in the running program as lines of text; an empty list means
 * that a check passed. invariantBreaches joins the checks that need nothing but the project and
 * the application's windows. roundTripBreaches and plainTextBreaches stand apart, because they
 * need a text to compare with. For the round trip, shownKeyMaterial can gather the key material
 * from what the main window displays. The two grid checks share the table from expectedGrids.
 */
#include "tools/exerciser/checks.h"

#include "app/project1.h"
#include "controls/radio_group.h"
#include "decode_window/tform5.h"
#include "main_window/tform1.h"
#include "text_rules/user_error.h"
#include "transposition_window/tform2.h"
#include "triangle_window/tform3.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDialog>
#include <QMap>
#include <QRegularExpression>

#include <utility>
#include <vector>

namespace exerciser {
namespace {

// One row of the table that both grid checks walk. The grid belongs to a form of the project, so a
// row must not outlive the project.
struct ExpectedGrid {
    const cells::CellGrid* grid;
    int size;
    // The longest text a cell may show: the 1953 board has symbols such as "н/ц".
    int longestText = 2;
};

// Sizes from the window layouts: the 25 x 25 text view with its heads, the board of ten
// columns over two lower rows, the date, random and difference digits, 6 x 21 basis cells,
// 11 x 10 chain cells, the two 50 x 50 tables with their heads, and in the decoding window
// its two tables (up to 80 rows of 34) with their heads, the ten rows of the block, its board
// of three lower rows and its 26 x 25 text view.
std::vector<ExpectedGrid> expectedGrids(const Project1& project)
{
    const TForm1& f1 = project.form1();
    const TForm2& f2 = project.form2();
    const TForm3& f3 = project.form3();
    const TForm5& f5 = project.form5();
    // The sizes of form5's two large tables come from DecodeTable and follow a change there; the
    // other sizes are literals and have to be changed here.
    constexpr int rows = decode_window::DecodeTable::kRows;
    constexpr int columns = decode_window::DecodeTable::kColumns;
    // A row without a third number gets the default longestText of 2; only form5's lower board
    // rows and its text view allow 3.
    return {{&f1.TextCells, 625},       {&f1.TextRowLabels, 25},    {&f1.TextColumnHeads, 25},
            {&f1.BoardColumnHeads, 10}, {&f1.BoardTopRow, 10},      {&f1.BoardRowLabels, 2},
            {&f1.BoardLowerRows, 20},   {&f1.DateDigitCells, 6},    {&f1.RandomDigitCells, 5},
            {&f1.DifferenceCells, 5},   {&f1.BasisHeads, 21},       {&f1.BasisCells, 126},
            {&f1.ChainCells, 110},      {&f2.TransCells, 2500},     {&f2.TransColumnHeads, 50},
            {&f2.TransKeyCells, 50},    {&f2.TransRowHeads, 50},    {&f3.TriCells, 2500},
            {&f3.TriColumnHeads, 50},   {&f3.TriKeyCells, 50},      {&f3.TriRowHeads, 50},
            {&f5.MatrixCells, rows * columns}, {&f5.MatrixColumnHeads, columns}, {&f5.MatrixKeyCells, columns},
            {&f5.MatrixRowHeads, rows},   {&f5.TableCells, rows * columns}, {&f5.TableColumnHeads, columns},
            {&f5.TableKeyCells, columns}, {&f5.TableRowHeads, rows},  {&f5.BlockCells, 100},
            {&f5.BoardColumnHeads, 10}, {&f5.BoardTopRow, 10},      {&f5.BoardRowLabels, 3},
            {&f5.BoardLowerRows, 30, 3}, {&f5.TextCells, 650, 3},   {&f5.TextRowLabels, 26},
            {&f5.TextColumnHeads, 25}};
}


// The 28 symbols of the checkerboard: A to Z and the two signs.
bool isBoardSymbol(const QString& text)
{
    return text.size() == 1 && ((text[0] >= u'A' && text[0] <= u'Z') || text[0] == u'.' || text[0] == u'/');
}

QString described(const cipher::KeyMaterial& material)
{
    const QString blanks = material.blanks
                               ? QStringLiteral("%1 and %2").arg(material.blanks->first).arg(material.blanks->second)
                               : QStringLiteral("computed");
    const QString direction =
        material.direction == cipher::RestDirection::Reverse ? QStringLiteral("revers") : QStringLiteral("direkt");
    // One arg call with all six strings fills the places in a single pass, so a phrase that
    // contains "%5" is not taken for a place.
    return QStringLiteral("keyword %1, date %2, phrase \"%3\", agent %4, blanks %5, %6")
        .arg(material.keyword, material.date, material.phrase, material.agentNumber, blanks, direction);
}

} // namespace

QStringList gridSizeBreaches(const Project1& project)
{
    QStringList breaches;
    for (const ExpectedGrid& expected : expectedGrids(project)) {
        if (expected.grid->size() != expected.size)
            breaches << QStringLiteral("grid %1 has %2 cells instead of %3")
                            .arg(expected.grid->name())
                            .arg(expected.grid->size())
                            .arg(expected.size);
    }
    return breaches;
}

QStringList cellTextBreaches(const Project1& project)
{
    QStringList breaches;
    for (const ExpectedGrid& expected : expectedGrids(project)) {
        const cells::CellGrid& grid = *expected.grid;
        // The loop runs to the actual size and not the expected one, so a grid of the wrong size
        // is still read within its bounds.
        for (int i = 0; i < grid.size(); ++i) {
            if (grid.text(i).size() > expected.longestText)
                breaches << QStringLiteral("cell %1[%2] shows \"%3\" (%4 characters)")
                                .arg(grid.name(), QString::number(i), grid.text(i).left(40),
                                     QString::number(grid.text(i).size()));
        }
    }
    return breaches;
}

QStringList boardBreaches(const QStringList& topRow, const QStringList& lowerRows)
{
    QMap<QString, int> count;
    for (const QStringList* row : {&topRow, &lowerRows}) {
        for (const QString& text : *row) {
            // Empty cells, digits and symbols of more than one character are not counted, and a
            // board that is only partly filled passes.
            if (isBoardSymbol(text))
                ++count[text];
        }
    }
    QStringList breaches;
    int symbols = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        symbols += it.value();
        if (it.value() > 1)
            breaches << QStringLiteral("the board holds \"%1\" %2 times").arg(it.key(), QString::number(it.value()));
    }
    // Only 28 different texts are counted, so a sum above 28 means that at least one is repeated
    // and was reported above; this line adds the total.
    if (symbols > 28)
        breaches << QStringLiteral("the board holds %1 symbols, more than its 28").arg(symbols);
    return breaches;
}

QStringList openBoxBreaches()
{
    QStringList breaches;
    // A visible modal dialog is reported twice, here and in the loop below, which also finds
    // dialogs that are not modal.
    if (QWidget* modal = QApplication::activeModalWidget())
        breaches << QStringLiteral("a modal window is open: %1 \"%2\"")
                        .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle());
    if (QWidget* popup = QApplication::activePopupWidget())
        breaches << QStringLiteral("a popup is open: %1").arg(QString::fromLatin1(popup->metaObject()->className()));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QDialog*>(window))
            breaches << QStringLiteral("a box is left open: %1 \"%2\"")
                            .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
    }
    return breaches;
}

QStringList finishedMessageBreaches(const QString& finished)
{
    // The + demands a second group: "12345 67890" passes, "12345" alone is a breach. An empty text
    // passes before the match is tried.
    static const QRegularExpression groups(QStringLiteral("^[0-9]{5}( [0-9]{5})+$"));
    if (finished.isEmpty() || groups.match(finished).hasMatch())
        return {};
    return {QStringLiteral("the finished message is not made of five-digit groups: \"%1\"").arg(finished.left(80))};
}

cipher::KeyMaterial shownKeyMaterial(const TForm1& form1)
{
    cipher::KeyMaterial material;
    material.keyword = form1.ComboBox1->currentText();
    material.date = form1.DateDigitCells.texts().join(QString());
    material.randomNumber = form1.RandomDigitCells.texts().join(QString());
    material.phrase = form1.ComboBox3->currentText();
    material.agentNumber = form1.Label3->text();
    // toInt gives 0 for a text that is no number, so empty row labels become the blanks 0 and 0
    // and not a missing value.
    material.blanks = cipher::Blanks{form1.BoardRowLabels.text(0).toInt(), form1.BoardRowLabels.text(1).toInt()};
    // Index 0 is Reverse; every other index, a negative one too, counts as Forward.
    material.direction =
        form1.RadioGroup1->itemIndex() == 0 ? cipher::RestDirection::Reverse : cipher::RestDirection::Forward;
    return material;
}

QStringList roundTripBreaches(const QString& finished, const cipher::KeyMaterial& material, const QString& cleaned)
{
    constexpr int kMostFillDigits = 5;
    QString decoded;
    try {
        // Only a UserError becomes a breach; any other exception leaves the function.
        decoded = cipher::decode(cipher::Rules{}, material, finished).text.text;
    } catch (const text_rules::UserError& e) {
        return {QStringLiteral("the core refuses to decode the finished message \"%1\": %2")
                    .arg(finished.left(80), e.message())};
    }
    // The decoded text may run past the message by up to five characters: for 40 cleaned
    // characters, 40 to 45 pass and 46 do not. The comparison uses the whole texts; only the
    // report is shortened.
    if (decoded.startsWith(cleaned) && decoded.size() - cleaned.size() <= kMostFillDigits)
        return {};
    return {QStringLiteral("the finished message decodes with the main window's key material (%1) to \"%2\", not "
                           "to the cleaned message \"%3\"")
                .arg(described(material), decoded.left(120), cleaned.left(120))};
}

QStringList plainTextBreaches(const QString& decoded, const QString& plainText)
{
    // Unlike in roundTripBreaches there is no limit on what follows, and an empty plainText always
    // passes.
    if (decoded.startsWith(plainText))
        return {};
    return {QStringLiteral("the decoding window's plain text \"%1\" does not begin with the message's \"%2\"")
                .arg(decoded.left(120), plainText.left(120))};
}

QStringList invariantBreaches(const Project1& project)
{
    const TForm1& form1 = project.form1();
    const TForm5& form5 = project.form5();
    // The results are joined without stopping at the first breach, so one call reports them all.
    // The boards of form1 and form5 are checked apart, since the same symbol may stand once on
    // each.
    return gridSizeBreaches(project) + cellTextBreaches(project) +
           boardBreaches(form1.BoardTopRow.texts(), form1.BoardLowerRows.texts()) +
           boardBreaches(form5.BoardTopRow.texts(), form5.BoardLowerRows.texts()) + openBoxBreaches() +
           finishedMessageBreaches(project.work().triangles().finishedMessage);
}

} // namespace exerciser
