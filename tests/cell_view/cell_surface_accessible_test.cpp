// A surface is a table to a screen reader: its visible cells in rows and columns from where
// they are drawn, the heads as headers, the window's meanings as descriptions; Tab brings
// the focus to it and the keys move a focus cell, of which the screen reader hears.
#include "cell_view/cell_surface.h"
#include "cells/cell_grid.h"
#include "tests/decode_window/decode_fixture.h"
#include "tests/transposition_window/form2_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace cells;
using namespace cells::colours;

namespace {

// What the screen reader was told, as "type child" lines.
QStringList heard;
// While installed as Qt's update handler this gets the accessibility events of the whole
// application. It keeps three kinds and drops the rest through the null kind, so a test can
// compare the complete list of lines with what it expects.
void hear(QAccessibleEvent* event)
{
    const char* kind = event->type() == QAccessible::Focus                  ? "focus"
                       : event->type() == QAccessible::NameChanged          ? "name"
                       : event->type() == QAccessible::TableModelChanged    ? "table"
                                                                            : nullptr;
    // Events of the line edits, the box and the window are left out. A child of -1 means the event
    // concerns the surface itself, so "table -1" is the whole table and "focus 4" is the child
    // with index 4.
    if (kind && qobject_cast<CellSurface*>(event->object()))
        heard << QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(event->child());
}

// Offscreen no screen reader switches accessibility on: the test does, as one would.
void listen(bool on) { QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on); }

// One comparison of the joined string checks number, order and text at once. An empty list gives
// "", which the tests use for "nothing there" or "nothing said".
std::string joined(const QStringList& list) { return list.join(QStringLiteral("; ")).toStdString(); }

QString textOf(QAccessibleInterface* cell) { return cell ? cell->text(QAccessible::Name) : QStringLiteral("<none>"); }

QStringList textsOf(const QList<QAccessibleInterface*>& cells)
{
    QStringList texts;
    for (QAccessibleInterface* cell : cells)
        texts << textOf(cell);
    return texts;
}

// Cells are 15 pixels square and the fixture sets them 16 apart, which leaves a gap of one pixel.
// The default background is not the green that the fixture's meaning looks for, so cells have no
// meaning until a test colours them.
Cell cellAt(int left, int top, const QString& text, Rgb background = clSkyBlue)
{
    return {left, top, 15, 15, text, background, clBlack, true};
}

// A box "Tabelle" between two line edits: a row of two column heads over a row of key digits,
// three rows of two cells each headed on the left, the third column hidden. The row heads
// stand two pixels lower than their cells, as the main window's do.
class SurfaceTable : public ::testing::Test {
protected:
    // The window comes first because the widgets below are made as its children, directly or
    // through the box, and it deletes them. The grids are members of their own, declared later,
    // and are therefore destroyed before the window and its surface.
    QWidget window;
    // Qt's default tab order is the order of creation, so the order of these members matters: Tab
    // goes from before to the surface and on to after.
    QLineEdit* before = new QLineEdit(&window);
    QGroupBox* box = new QGroupBox(QStringLiteral("Tabelle"), &window);
    CellSurface* surface = new CellSurface(box);
    QLineEdit* after = new QLineEdit(&window);
    CellGrid heads{QStringLiteral("heads"), {QStringLiteral("Arial"), 11, true, true}};
    CellGrid keys{QStringLiteral("keys"), {QStringLiteral("Arial"), 11, true, true}};
    CellGrid rowHeads{QStringLiteral("rowHeads"), {QStringLiteral("Arial"), 11, true, false}};
    CellGrid body{QStringLiteral("body"), {QStringLiteral("Arial"), 11, true, true}};
    // Kept so that TearDown can put back the handler that was installed before this test.
    QAccessible::UpdateHandler previousHandler = nullptr;

    void SetUp() override
    {
        listen(true);
        previousHandler = QAccessible::installUpdateHandler(&hear);
        // The list is a global shared by all tests of this program, so lines from an earlier test
        // must go.
        heard.clear();
        window.resize(300, 200);
        before->setGeometry(5, 5, 80, 20);
        box->setGeometry(5, 30, 200, 120);
        after->setGeometry(210, 5, 80, 20);
        // Column heads read 1, 2, 3 and key digits 7, 6, 5, so no column has the same text in both
        // and a mix-up of the two grids shows.
        for (int column = 0; column < 3; ++column) {
            heads.add(cellAt(30 + 16 * column, 10, QString::number(column + 1)));
            keys.add(cellAt(30 + 16 * column, 26, QString::number(7 - column)));
        }
        // Body cells are added row by row, so the index is row * 3 + column: index 4 is row 1,
        // column 1, with the text "11". In the accessible table it stands at (3, 2), after two
        // head rows and one column of row heads.
        for (int row = 0; row < 3; ++row) {
            rowHeads.add(cellAt(10, 44 + 16 * row, QString::number(row + 1)));
            for (int column = 0; column < 3; ++column)
                body.add(cellAt(30 + 16 * column, 42 + 16 * row, QStringLiteral("%1%2").arg(row).arg(column)));
        }
        heads.setVisible(2, false);
        keys.setVisible(2, false);
        // Index row * 3 + 2 is the third cell of each row: 2, 5 and 8. With the two heads above
        // them hidden too, the third column has nothing left to show.
        for (int row = 0; row < 3; ++row)
            body.setVisible(row * 3 + 2, false);
        for (CellGrid* grid : {&heads, &keys, &rowHeads, &body})
            surface->attach(*grid);
        // The body gets no role, and the tests expect its cells to be plain cells and the place
        // where the focus starts.
        surface->setRole(heads, GridRole::ColumnHeads);
        surface->setRole(keys, GridRole::ColumnHeads);
        surface->setRole(rowHeads, GridRole::RowHeads);
        // The meaning is worked out from the grid's present state, so a test can colour a cell
        // after SetUp and find the new description. An empty string means there is nothing to say
        // of that cell.
        surface->setMeaning(body, [this](int index) {
            return body.at(index).background == clGreen ? QStringLiteral("im Dreieck") : QString();
        });
        surface->setHint(rowHeads, QStringLiteral("Die Zeilennummern."));
        window.show();
        QApplication::setActiveWindow(&window);
        // Key presses go to the application's focus widget, which exists only while a window is
        // active. If the wait fails, the fatal assertion keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Events still queued from building and showing the window are delivered first and then
        // forgotten, so each test starts with an empty list.
        QCoreApplication::processEvents();
        heard.clear();
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(previousHandler);
        listen(false);
    }

    QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(surface); }
    // Null where the table has no cell, as at the corner (0, 0); callers that use the result
    // directly must name a place that is filled.
    QAccessibleInterface* at(int row, int column) const { return table()->tableInterface()->cellAt(row, column); }
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to whichever widget has the focus, not always to the surface, so the tests
        // can also follow Tab into the surface and out of it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    // The focus cell as "grid index".
    QString focusCell() const
    {
        return surface->focusGrid() ? QStringLiteral("%1 %2").arg(surface->focusGrid()->name()).arg(surface->focusIndex())
                                    : QStringLiteral("none");
    }
};

TEST_F(SurfaceTable, IsATableOfItsVisibleCellsInTheRowsAndColumnsTheyAreDrawnIn)
{
    QAccessibleInterface* iface = table();
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Table);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Tabelle")) << "named as its box";
    QAccessibleTableInterface* cells = iface->tableInterface();
    ASSERT_NE(cells, nullptr);
    // Two head rows and three rows of cells; the heads' column and two of cells, the third hidden.
    EXPECT_EQ(cells->rowCount(), 5);
    EXPECT_EQ(cells->columnCount(), 3);
    // Two column heads, two key digits, three row heads and six body cells make 13 children. The 5
    // by 3 table has 15 places; the two at the corner are empty and don't count as children.
    EXPECT_EQ(iface->childCount(), 2 + 2 + 3 + 6);

    struct Case {
        int row;
        int column;
        const char* text;
        QAccessible::Role role;
    };
    const Case cases[] = {
        {0, 0, "<none>", QAccessible::NoRole}, // the corner above the row heads
        {0, 1, "1", QAccessible::ColumnHeader},   {1, 2, "6", QAccessible::ColumnHeader},
        {2, 0, "1", QAccessible::RowHeader},      {2, 1, "00", QAccessible::Cell},
        {3, 2, "11", QAccessible::Cell},          {4, 0, "3", QAccessible::RowHeader},
        {4, 2, "21", QAccessible::Cell},          {4, 3, "<none>", QAccessible::NoRole},
    };
    // The expected places also prove the row matching: a row head at top 44 shares table row 2
    // with the cells at top 42. Matched by exact position, they would make separate rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << ", " << c.column);
        QAccessibleInterface* cell = at(c.row, c.column);
        EXPECT_EQ(textOf(cell), QString::fromLatin1(c.text));
        if (!cell)
            continue;
        EXPECT_EQ(cell->role(), c.role);
        EXPECT_EQ(cell->parent(), iface);
        EXPECT_EQ(iface->child(iface->indexOfChild(cell)), cell) << "the same object as child and as cell";
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), c.row);
        EXPECT_EQ(place->columnIndex(), c.column);
    }
    EXPECT_EQ(at(2, 1), at(2, 1)) << "one object per cell";

    // A column shown again widens the table.
    body.setVisible(2, true);
    // The table interface fetched before the change must give the new count. The third heads are
    // still hidden, so the one body cell at index 2 is enough to make the fourth column.
    EXPECT_EQ(cells->columnCount(), 4);
    EXPECT_EQ(textOf(at(2, 3)), QStringLiteral("02"));
}

TEST_F(SurfaceTable, ACellsHeadersAreTheHeadCellsOfItsColumnAndRow)
{
    // Place (3, 2) is the body cell "11" in the second column and second row: above it stand head
    // "2" and key digit "6", to its left row head "2".
    QAccessibleTableCellInterface* cell = at(3, 2)->tableCellInterface();
    EXPECT_EQ(joined(textsOf(cell->columnHeaderCells())), "2; 6") << "the number and the key digit";
    EXPECT_EQ(joined(textsOf(cell->rowHeaderCells())), "2");
    // The description of a column or row is made of the same head texts, joined by a space.
    EXPECT_EQ(table()->tableInterface()->columnDescription(2).toStdString(), "2 6");
    EXPECT_EQ(table()->tableInterface()->rowDescription(4).toStdString(), "3");
    // A head has the other heads of its column, not itself.
    EXPECT_EQ(joined(textsOf(at(1, 1)->tableCellInterface()->columnHeaderCells())), "1");
    EXPECT_EQ(joined(textsOf(at(2, 0)->tableCellInterface()->columnHeaderCells())), "");
}

// A box below the table's, its cells under the table's columns: the table's heads head them.
TEST_F(SurfaceTable, HeadsDrawnOnAnotherSurfaceHeadTheCellsBelowThem)
{
    // The lower box has the same left edge as the table's box, so equal left values on the two
    // surfaces line up in the window. The box is declared before its surface, which is therefore
    // destroyed first and not deleted a second time by its parent.
    QGroupBox lower(&window);
    lower.setGeometry(5, 150, 200, 40);
    CellSurface rows(&lower);
    CellGrid lowerCells{QStringLiteral("lower"), {QStringLiteral("Arial"), 11, true, true}};
    CellGrid lowerRowHeads{QStringLiteral("lowerRowHeads"), {QStringLiteral("Arial"), 11, true, false}};
    lowerRowHeads.add(cellAt(10, 5, QStringLiteral("9")));
    // Under the first and second columns, then under the hidden third, then off any column.
    for (const int left : {30, 46, 62, 86})
        lowerCells.add(cellAt(left, 5, QString::number(left)));
    rows.attach(lowerRowHeads);
    rows.attach(lowerCells);
    rows.setRole(lowerRowHeads, GridRole::RowHeads);
    lower.show();
    QAccessibleInterface* lowerTable = QAccessible::queryAccessibleInterface(&rows);
    ASSERT_NE(lowerTable, nullptr);
    const auto columnHeadsOf = [lowerTable](int column) {
        QAccessibleInterface* cell = lowerTable->tableInterface()->cellAt(0, column);
        return cell ? joined(textsOf(cell->tableCellInterface()->columnHeaderCells())) : std::string("<none>");
    };
    EXPECT_EQ(columnHeadsOf(1), "") << "without heads from elsewhere, none";

    // From here the column heads are looked for on the other surface as well. Nothing is attached
    // or shown anew, so the answers must follow from this call alone.
    rows.setHeadsFrom(surface);
    struct Case {
        int column;
        const char* heads;
    };
    // Column 0 is the lower row head at left 10, where the table has its row heads; those don't
    // count as column heads. Columns 3 and 4 are the cells at 62, under the hidden heads, and at
    // 86, past the last column, which ends at 77.
    for (const Case& c : {Case{1, "1; 7"}, Case{2, "2; 6"}, Case{3, ""}, Case{4, ""}, Case{0, ""}}) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(columnHeadsOf(c.column), c.heads);
        EXPECT_EQ(lowerTable->tableInterface()->columnDescription(c.column).toStdString(),
                  QString::fromLatin1(c.heads).replace(QStringLiteral("; "), QStringLiteral(" ")).toStdString());
    }
    QAccessibleInterface* first = lowerTable->tableInterface()->cellAt(0, 1);
    EXPECT_EQ(joined(textsOf(first->tableCellInterface()->rowHeaderCells())), "9") << "its own row head, none of the table's";
    EXPECT_EQ(first->tableCellInterface()->columnHeaderCells().front(), at(0, 1)) << "the table's own head object";
}

TEST_F(SurfaceTable, ADescriptionIsTheWindowsMeaningOrTheHintThenTheExerciseState)
{
    // Body index 4 gets both a meaning and an exercise state, to show the order and the comma
    // between them: "im Dreieck, gezeigt". Indexes 0, 1 and 3 have a state but no meaning, so the
    // state stands alone.
    body.setBackground(4, clGreen);
    body.setExercise(0, Exercise::Open);
    body.setExercise(1, Exercise::Right);
    body.setExercise(3, Exercise::Wrong);
    body.setExercise(4, Exercise::Shown);
    struct Case {
        int row;
        int column;
        const char* description;
    };
    const Case cases[] = {
        {2, 1, "offen"},
        {2, 2, "richtig"},
        {3, 1, "falsch"},
        {3, 2, "im Dreieck, gezeigt"},
        {4, 1, ""},                   // the meaning says nothing of it
        {4, 0, "Die Zeilennummern."}, // no meaning: the grid's hint
        {0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << ", " << c.column);
        EXPECT_EQ(at(c.row, c.column)->text(QAccessible::Description).toStdString(), c.description);
    }
}

TEST_F(SurfaceTable, TabFocusesTheFirstCellAndTheKeysMoveTheFocusCell)
{
    before->setFocus();
    type(Qt::Key_Tab);
    ASSERT_TRUE(surface->hasFocus());
    EXPECT_EQ(focusCell(), "body 0") << "the first of the cells, not of the heads";
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* to;
    };
    // The cases are one walk, each starting where the last one ended, so their order can't be
    // changed. PageDown from "keys 0" has fewer than ten rows below it and lands in the last row
    // of that column, "body 6"; Home then goes to the row head of that row.
    const Case cases[] = {
        {Qt::Key_Right, Qt::NoModifier, "body 1"},
        {Qt::Key_Right, Qt::NoModifier, "body 1"}, // the hidden column is passed by: the row ends
        {Qt::Key_Up, Qt::NoModifier, "keys 1"},
        {Qt::Key_Up, Qt::NoModifier, "heads 1"},
        {Qt::Key_Up, Qt::NoModifier, "heads 1"},
        {Qt::Key_Left, Qt::NoModifier, "heads 0"},
        {Qt::Key_Left, Qt::NoModifier, "heads 0"}, // nothing above the row heads
        {Qt::Key_Down, Qt::NoModifier, "keys 0"},
        {Qt::Key_PageDown, Qt::NoModifier, "body 6"},
        {Qt::Key_Home, Qt::NoModifier, "rowHeads 2"},
        {Qt::Key_End, Qt::NoModifier, "body 7"},
        {Qt::Key_PageUp, Qt::NoModifier, "heads 1"},
        {Qt::Key_End, Qt::ControlModifier, "body 7"},
        {Qt::Key_Home, Qt::ControlModifier, "heads 0"},
        {Qt::Key_Down, Qt::NoModifier, "keys 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(c.modifiers, Qt::Key(c.key))).toString().toStdString());
        type(c.key, c.modifiers);
        EXPECT_EQ(focusCell(), c.to);
        // Even a key that can't move the focus cell, such as Up in the top row, must not pass the
        // focus on to a neighbouring widget.
        EXPECT_TRUE(surface->hasFocus());
    }

    // Leaving takes the frame away; coming back finds it where reading left off.
    type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_EQ(focusCell(), "none");
    // The last case left the focus cell at "keys 0", so that is where it must be again, not at
    // "body 0", where the first Tab put it.
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusCell(), "keys 0");
}

TEST_F(SurfaceTable, PageKeysMoveTenRowsOrToTheLastRowOfTheColumn)
{
    // Twenty rows in one column below the fixture's.
    CellGrid column{QStringLiteral("column"), {QStringLiteral("Arial"), 11, true, true}};
    // Made as a child of a box that is already on screen, the surface stays hidden until its own
    // show(), and a hidden widget can't take the focus. It is declared after its grid and so
    // destroyed before it.
    CellSurface tall(box);
    for (int row = 0; row < 20; ++row)
        column.add(cellAt(0, 16 * row, QString::number(row)));
    tall.attach(column);
    tall.show();
    tall.setFocus();
    ASSERT_TRUE(tall.hasFocus());
    // With one column the index is the row. From 0 the pages go to 10, then to 19 as 20 is too
    // far, and stay there; back up they go to 9, then to 0 as -1 is too far. End moves along the
    // row, which has a single cell, so it stays at 0.
    const std::pair<int, int> moves[] = {{Qt::Key_PageDown, 10}, {Qt::Key_PageDown, 19}, {Qt::Key_PageDown, 19},
                                         {Qt::Key_PageUp, 9},    {Qt::Key_PageUp, 0},    {Qt::Key_End, 0}};
    for (const auto& [key, index] : moves) {
        QTest::keyClick(&tall, Qt::Key(key));
        EXPECT_EQ(tall.focusIndex(), index) << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(SurfaceTable, TheScreenReaderHearsOfTheFocusCellAndOfChangedTexts)
{
    before->setFocus();
    type(Qt::Key_Tab);
    QCoreApplication::processEvents();
    const int first = table()->indexOfChild(at(2, 1));
    ASSERT_FALSE(heard.isEmpty());
    // The last line is compared, since the surface may report its own focus before that of the
    // cell.
    EXPECT_EQ(heard.last(), QStringLiteral("focus %1").arg(first)) << "after the surface's own: " << joined(heard);
    heard.clear();
    type(Qt::Key_Down);
    // A move within the surface gives exactly one line, for the new cell; the surface's own focus
    // is not reported again.
    EXPECT_EQ(joined(heard), QStringLiteral("focus %1").arg(table()->indexOfChild(at(3, 1))).toStdString());

    // Texts are news once the change is done; a colour is not.
    heard.clear();
    // Index 4 is written twice and index 3 merely coloured. Nothing may be sent before the event
    // loop runs; then two "name" lines come for the one cell, and its name is already the later
    // text, "98".
    body.setText(4, QStringLiteral("99"));
    body.setBackground(3, clGreen);
    body.setText(4, QStringLiteral("98"));
    EXPECT_EQ(joined(heard), "") << "sent after the change";
    QCoreApplication::processEvents();
    const QString renamed = QStringLiteral("name %1").arg(table()->indexOfChild(at(3, 2)));
    EXPECT_EQ(joined(heard), joined({renamed, renamed}));
    EXPECT_EQ(textOf(at(3, 2)), QStringLiteral("98"));

    // A hidden cell changes the table as a whole, as does a step that writes many cells.
    heard.clear();
    // The focus cell has been at body index 3 since Key_Down, so hiding index 0 doesn't touch it
    // and no focus line is mixed in.
    body.setVisible(0, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(joined(heard), "table -1");
    heard.clear();
    // A hundred writes spread over three cells, each changing the text, must come out as one line
    // for the table and not as a hundred names.
    for (int i = 0; i < 100; ++i)
        rowHeads.setText(i % 3, QString::number(i));
    QCoreApplication::processEvents();
    EXPECT_EQ(joined(heard), "table -1");

    // Nothing is said while no screen reader listens.
    listen(false);
    heard.clear();
    body.setText(4, QStringLiteral("97"));
    // Both a changed text and a moved focus cell are tried, as each was reported above while
    // listening was on.
    type(Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(joined(heard), "");
    listen(true);
}

} // namespace

namespace test_support {
namespace {

// The first transposition's table as a screen reader reads it after the transposition:
// the heads' two rows and a column of row numbers around the cells the table shows.
class Form2Table : public Form2Fixture {};

TEST_F(Form2Table, AfterTheTranspositionTheTableHasTheShownRowsAndColumnsWithTheirHeads)
{
    listen(true);
    prepareTable(QStringLiteral("3170925846"), QStringLiteral("12345678901234567890123"));
    transpose();
    // The surface is looked up as a child of the group box, whose title it must also bear as its
    // accessible name.
    auto* surface = form2().GroupBox1->findChild<cells::CellSurface*>();
    ASSERT_NE(surface, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(surface);
    QAccessibleTableInterface* table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), form2().GroupBox1->title());

    // Rows count from 1 here and from 0 in the grids, hence row - 1. The visible row heads tell
    // how many rows to expect, and the check for more than one keeps the loops below from passing
    // on an empty table.
    int shownRows = 0;
    for (int row = 1; row <= TForm2::kRows; ++row)
        shownRows += form2().TransRowHeads.at(row - 1).visible ? 1 : 0;
    ASSERT_GT(shownRows, 1);
    EXPECT_EQ(table->rowCount(), 2 + shownRows);
    EXPECT_EQ(table->columnCount(), 1 + 10) << "the row heads and one column per key digit";

    for (int row = 1; row <= shownRows; ++row) {
        for (int column = 1; column <= 10; ++column) {
            SCOPED_TRACE(testing::Message() << row << ", " << column);
            // Table rows 0 and 1 hold the column numbers and key digits, so shown row 1 is table
            // row 2. Table column 0 holds the row heads, so column needs no shift.
            QAccessibleInterface* cell = table->cellAt(row + 1, column);
            // The last row is cut where the digits end.
            if (!cellVisible(row, column)) {
                EXPECT_EQ(cell, nullptr);
                continue;
            }
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name), cellText(row, column));
            EXPECT_EQ(cell->text(QAccessible::Description), QStringLiteral("Ziffer der Transpositionstabelle"));
            const QList<QAccessibleInterface*> columnHeads = cell->tableCellInterface()->columnHeaderCells();
            // The size is checked before the elements are used. The order is from top to bottom:
            // column number first, then key digit.
            ASSERT_EQ(columnHeads.size(), 2);
            EXPECT_EQ(columnHeads[0]->text(QAccessible::Name), form2().TransColumnHeads.text(column - 1));
            EXPECT_EQ(columnHeads[1]->text(QAccessible::Name), form2().TransKeyCells.text(column - 1));
            const QList<QAccessibleInterface*> rowHeads = cell->tableCellInterface()->rowHeaderCells();
            ASSERT_EQ(rowHeads.size(), 1);
            EXPECT_EQ(rowHeads[0]->text(QAccessible::Name), QString::number(row));
        }
    }
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Description), QStringLiteral("Spaltennummer"));
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Description), QStringLiteral("Schlüsselziffer der Spalte"));
    EXPECT_EQ(table->cellAt(2, 0)->text(QAccessible::Description), QStringLiteral("Zeilennummer"));
    listen(false);
}

// The decoding window's two tables keep their column heads in the box while the rows scroll
// beneath: a screen reader hears a cell's column number and key digit, also once scrolled.
class Form5Tables : public DecodeFixture {};

TEST_F(Form5Tables, EveryCellHasTheColumnHeadsAboveTheRowsThatScroll)
{
    listen(true);
    paste(QStringLiteral("Memo1"),
          encodeAtStart(QStringLiteral("Treffen um zwölf Uhr am alten Hafen, dann weiter zum Bahnhof.")).finishedMessage);
    pressEnabledSteps();
    // No message may have been shown on the way; otherwise the steps did not run through as the
    // tables below need.
    ASSERT_EQ(messages(), std::vector<controls::ShownMessage>());
    struct Case {
        const char* name;
        QScrollArea* scroller;
        const cells::CellGrid& columnHeads;
        const cells::CellGrid& keyCells;
    };
    for (const Case& c : {Case{"matrix", form5().ScrollBox1, form5().MatrixColumnHeads, form5().MatrixKeyCells},
                          Case{"table", form5().ScrollBox2, form5().TableColumnHeads, form5().TableKeyCells}}) {
        SCOPED_TRACE(c.name);
        // The surface is taken from inside the scrolled widget, so it is the one with the rows;
        // the column heads stand outside it.
        auto* surface = c.scroller->widget()->findChild<cells::CellSurface*>();
        ASSERT_NE(surface, nullptr);
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(surface)->tableInterface();
        ASSERT_NE(table, nullptr);
        // The key's length is read from the screen as the run of visible key cells from the left.
        // The size is tested first, so a key that fills the grid doesn't read past its end.
        int width = 0;
        while (width < c.keyCells.size() && c.keyCells.at(width).visible)
            ++width;
        ASSERT_GT(width, 4);
        ASSERT_EQ(table->columnCount(), 1 + width) << "the row heads and the key's columns";
        for (const bool scrolled : {false, true}) {
            c.scroller->verticalScrollBar()->setValue(scrolled ? c.scroller->verticalScrollBar()->maximum() : 0);
            // The column heads are not part of this table, so its rows start at 0 and row head
            // texts are row + 1. At the top the first row is read, at the bottom the last one,
            // where scrolling has moved the rows furthest from their heads.
            const int row = scrolled ? table->rowCount() - 1 : 0;
            for (int column = 1; column <= width; ++column) {
                SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
                QAccessibleInterface* cell = table->cellAt(row, column);
                if (!cell)
                    continue; // the last row ends where the digits do
                const QStringList expected = {c.columnHeads.text(column - 1), c.keyCells.text(column - 1)};
                EXPECT_EQ(joined(textsOf(cell->tableCellInterface()->columnHeaderCells())), joined(expected));
                EXPECT_EQ(table->columnDescription(column), expected.join(u' '));
                EXPECT_EQ(joined(textsOf(cell->tableCellInterface()->rowHeaderCells())), std::to_string(row + 1));
            }
        }
    }
    listen(false);
}

} // namespace
} // namespace test_support
