#include "sheets/sheet_pages.h"
#include "sheets_ui/sheets_dialogs.h"
#include "work/work.h"

#include <QComboBox>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using sheets::SheetInput;

SheetInput example(const QString& message, const QString& agent)
{
    SheetInput input;
    input.message = message;
    input.keyword = QStringLiteral("SCHWARZWALD");
    input.day = QStringLiteral("17");
    input.month = QStringLiteral("11");
    input.year = QStringLiteral("1989");
    input.randomNumber = QStringLiteral("38275");
    input.phrase = QStringLiteral("Die Sonne steht heute am Himmel");
    input.agentNumber = agent;
    return input;
}

QString longMessage(int length)
{
    QString message;
    while (message.size() < length)
        message += QStringLiteral("Treffen morgen um acht am Bahnhof. ");
    return message.left(length);
}

// The rows of a step's tallest grid.
std::size_t tallestGrid(const sheets::SheetStep& step)
{
    std::size_t rows = 0;
    for (const sheets::SheetItem& item : step.items) {
        if (const auto* grid = std::get_if<sheets::RuledGrid>(&item))
            rows = std::max(rows, grid->rows.size());
    }
    return rows;
}

struct LengthCase {
    const char* name;
    int length;
    const char* agent;
};

void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }

class SheetLayout : public ::testing::TestWithParam<LengthCase> {};

// A step stays on one page where it fits one; a table taller than a page goes on over the
// next. Worksheet and answer key take the same pages, so one lies over the other.
TEST_P(SheetLayout, KeepsEachStepThatFitsAPageOnOnePage)
{
    const LengthCase& c = GetParam();
    const SheetInput input = example(longMessage(c.length), QString::fromLatin1(c.agent));
    const sheets::SheetContent content = sheets::sheetContent(input, sheets::encodingOf(input));
    QTemporaryDir folder;
    std::vector<std::vector<sheets::StepPlacement>> placed;
    {
        QPdfWriter writer(folder.filePath(QStringLiteral("sheets.pdf")));
        placed = sheets::paintSheets(writer, {{content, sheets::SheetKind::Worksheet, 0},
                                              {content, sheets::SheetKind::AnswerKey, 0}});
    }
    ASSERT_EQ(placed.size(), 2u);
    const int worksheetPages = placed[0].back().lastPage + 1;
    for (std::size_t step = 0; step < content.steps.size(); ++step) {
        SCOPED_TRACE(content.steps[step].heading.toStdString());
        // Forty rows of cells and the step's head fit a page with room to spare.
        if (tallestGrid(content.steps[step]) <= 40) {
            EXPECT_EQ(placed[0][step].firstPage, placed[0][step].lastPage);
        }
        EXPECT_EQ(placed[1][step].firstPage, placed[0][step].firstPage + worksheetPages);
        EXPECT_EQ(placed[1][step].lastPage, placed[0][step].lastPage + worksheetPages);
    }
    // Each sheet begins on a page of its own, steps in their order.
    EXPECT_EQ(placed[0].front().firstPage, 0);
    for (std::size_t step = 1; step < content.steps.size(); ++step)
        EXPECT_GE(placed[0][step].firstPage, placed[0][step - 1].lastPage);
}

INSTANTIATE_TEST_SUITE_P(Messages, SheetLayout,
                         ::testing::Values(LengthCase{"short", 23, "13"}, LengthCase{"medium_wide_keys", 180, "25"},
                                           LengthCase{"tall_tables_narrow_keys", 280, "10"}));

// The preview shows the sheets chosen in its tool bar: both take twice the pages of one.
TEST(SheetPreview, ShowsTheChosenSheets)
{
    QPrintPreviewDialog* dialog = sheets::sheetsPreview(nullptr, example(QStringLiteral("Treffen morgen um acht."), "13"));
    auto* choice = dialog->findChild<QComboBox*>(QStringLiteral("sheetChoice"));
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(preview, nullptr);
    dialog->show();
    EXPECT_EQ(choice->currentText(), QStringLiteral("Arbeitsblatt"));
    const int onePage = preview->pageCount();
    EXPECT_GE(onePage, 2);
    choice->setCurrentIndex(int(sheets::SheetChoice::Both));
    EXPECT_EQ(preview->pageCount(), 2 * onePage);
    choice->setCurrentIndex(int(sheets::SheetChoice::AnswerKey));
    EXPECT_EQ(preview->pageCount(), onePage);
    dialog->close();
}

// The sheets take the main window's inputs as they stand: computed blanks leave the
// columns to the key block, a one-digit day gets its zero, a drawn fill is kept.
TEST(SheetInputOfTheWork, TakesTheMainWindowsInputsAndTheFillDrawn)
{
    work::Work work;
    work::MainInputs inputs;
    inputs.message = QStringLiteral("Treffen\r\nmorgen");
    inputs.keyword = QStringLiteral("SCHWARZWALD");
    inputs.day = {QStringLiteral("7"), 7};
    inputs.month = {QStringLiteral("11"), 11};
    inputs.year = {QStringLiteral("1989"), 1989};
    inputs.randomNumber = QStringLiteral("38275");
    inputs.phrase = QStringLiteral("Die Sonne steht heute am Himmel");
    inputs.agent = {QStringLiteral("13"), 13};
    inputs.blanks = {2, 5};
    inputs.direction = cipher::RestDirection::Reverse;
    work.recordMainInputs(inputs);

    SheetInput input = sheets::sheetInputFrom(work);
    EXPECT_EQ(input.message, inputs.message);
    EXPECT_EQ(sheets::dateText(input), QStringLiteral("07.11.1989"));
    EXPECT_EQ(sheets::keyMaterialOf(input).date, QStringLiteral("711989"));
    EXPECT_EQ(input.blanks, (cipher::Blanks{2, 5}));
    EXPECT_EQ(input.direction, cipher::RestDirection::Reverse);
    EXPECT_EQ(input.fillPattern, cipher::fixedFillPattern());

    inputs.blanksComputed = true;
    work.recordMainInputs(inputs);
    const QString drawn = QStringLiteral("0123456789");
    work.recordFill(false, drawn, cipher::fillCode(QStringLiteral("123"), drawn));
    input = sheets::sheetInputFrom(work);
    EXPECT_FALSE(input.blanks.has_value());
    EXPECT_EQ(input.fillPattern, drawn);
}

} // namespace
