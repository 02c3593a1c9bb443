/*
 * Checks that the four windows explain themselves through tooltips. Ordinary controls are looked
 * up by type and asked for their tooltip, the buttons of later steps must also name a step to do
 * first, and cell grids are checked through the surfaces that answer for them. The checks inside
 * the loops are expectations, so one run lists every control that fails.
 */
#include "tests/support/app_fixture.h"

#include "cell_view/cell_surface.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace test_support;

namespace {

class Hints : public AppFixture {
protected:
    std::vector<controls::FormBase*> forms() { return {&form1(), &form2(), &form3(), &form4()}; }
};

// Searches nested boxes too. Without a filter every control of the type counts; with one, those it
// rejects are skipped. A tooltip of blanks alone fails, as the text is trimmed first.
template <typename Control>
void expectEachHasATooltip(QWidget* form, bool (*counts)(const Control*) = nullptr)
{
    for (Control* control : form->findChildren<Control*>()) {
        if (counts && !counts(control))
            continue;
        EXPECT_FALSE(control->toolTip().trimmed().isEmpty())
            << form->objectName().toStdString() << "." << control->objectName().toStdString();
    }
}

bool isNamed(const QLineEdit* edit) { return !edit->objectName().isEmpty(); } // not a list box's own field
bool isTyped(const controls::Memo* memo) { return !memo->isReadOnly(); }

TEST_F(Hints, EveryStepButtonAndInputHasATooltip)
{
    for (controls::FormBase* form : forms()) {
        // Only the types listed here are checked, so a new kind of input needs its own line.
        expectEachHasATooltip<QPushButton>(form);
        expectEachHasATooltip<QComboBox>(form);
        expectEachHasATooltip<QCheckBox>(form);
        expectEachHasATooltip<QLineEdit>(form, isNamed);
        expectEachHasATooltip<controls::UpDown>(form);
        expectEachHasATooltip<controls::RadioGroup>(form);
        expectEachHasATooltip<controls::Memo>(form, isTyped);
    }
}

TEST_F(Hints, DisabledStepButtonsNameTheStepBeforeThem)
{
    // The first steps of each window come first; every later step names the one before.
    const std::vector<QPushButton*> later = {form1().BitBtn4, form1().BitBtn6, form1().Button1, form1().Button2,
                                             form1().BitBtn7, form2().BitBtn7, form2().BitBtn3, form2().BitBtn4,
                                             form2().BitBtn6, form2().BitBtn5, form3().BitBtn3, form3().BitBtn4};
    // The opening quote is part of the match: the word alone, without a quoted step after it, does
    // not pass.
    for (QPushButton* button : later)
        EXPECT_TRUE(button->toolTip().contains(QStringLiteral("Zuerst \""))) << button->objectName().toStdString();
    EXPECT_TRUE(form1().BitBtn6->toolTip().contains(QStringLiteral("\"Eingabetext bereinigen\"")));
}

TEST_F(Hints, EveryCellGridShowsATooltipOverItsCells)
{
    for (controls::FormBase* form : forms()) {
        const auto surfaces = form->findChildren<cells::CellSurface*>();
        for (const cells::CellGrid* grid : form->grids()) {
            QString hint;
            // The test does not know which surface answers for a grid, so it asks all of them and
            // joins the answers; one hint is enough.
            for (const cells::CellSurface* surface : surfaces)
                hint += surface->hintOf(*grid);
            EXPECT_FALSE(hint.isEmpty()) << form->objectName().toStdString() << "." << grid->name().toStdString();
        }
    }

    // Over a cell the hint is its grid's; beside the cells there is none.
    const auto* textSurface = form1().GroupBox3->findChild<cells::CellSurface*>();
    ASSERT_NE(textSurface, nullptr);
    const cells::Cell& cell = form1().TextCells.at(0);
    // With a cell whose left edge is at 40, the points tried are x = 42, inside it, and x = 37,
    // just beside it.
    EXPECT_EQ(textSurface->hintAt(QPoint(cell.left + 2, cell.top + 2)), textSurface->hintOf(form1().TextCells));
    EXPECT_TRUE(textSurface->hintAt(QPoint(cell.left - 3, cell.top + 2)).isEmpty());
}

} // namespace
