// The exercise bar fits the place a window gives it: one row, two rows, or a narrow column.
#include "exercise_view/exercise_desk.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(ExerciseBar, LaysItsControlsOutInsideItsPlaceWithoutOverlap)
{
    struct Case {
        const char* what;
        QRect place;
        bool statusBelow;
        // Distinct rows among the four controls alone; the status line is not counted, so the case
        // named "two rows" expects 1 here.
        int controlRows;
    };
    for (const Case& c : {Case{"one row, the status beside", {0, 0, 1000, 22}, false, 1},
                          Case{"two rows, the status below", {0, 0, 600, 48}, true, 1},
                          Case{"narrow, the controls in rows", {0, 0, 255, 240}, true, 2}}) {
        SCOPED_TRACE(c.what);
        // The window is declared before the bar so that it is destroyed after it: a parent that
        // went first would delete a child living on the stack. It is never shown, so the checks
        // see the geometry that construction alone gives.
        QWidget window;
        exercise_view::ExerciseBar bar(&window, "Bar", c.place);
        const std::vector<QWidget*> controls = {bar.CheckAtOnce, bar.CheckButton, bar.HintButton, bar.ShowButton};
        QList<int> rows;
        for (QWidget* control : controls) {
            EXPECT_TRUE(bar.rect().contains(control->geometry())) << control->objectName().toStdString();
            // A row is a distinct top edge, so controls side by side must share exactly the same
            // y; one set a pixel lower would count as a further row.
            if (!rows.contains(control->y()))
                rows << control->y();
            for (QWidget* other : controls) {
                if (other != control) {
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()));
                }
            }
            EXPECT_FALSE(control->geometry().intersects(bar.StatusLine->geometry()));
        }
        EXPECT_EQ(rows.size(), c.controlRows);
        EXPECT_TRUE(bar.rect().contains(bar.StatusLine->geometry()));
        // Tops are compared, so a status line level with ShowButton, both at y 0 for instance,
        // counts as beside it.
        EXPECT_EQ(bar.StatusLine->y() > bar.ShowButton->y(), c.statusBelow);
        // The text may wrap only where the status line has its place below the controls.
        EXPECT_EQ(bar.StatusLine->wordWrap(), c.statusBelow);
    }
}

} // namespace
