#include "cell_view/cell_accessible.h"

#include "cell_view/cell_surface.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QHash>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace cells {
namespace {

class SurfaceAccessible;

// Whether a head on the screen stands in a cell's column (column heads) or row (row heads),
// by the rule the table lines its own cells up by.
bool linesUp(GridRole kind, QRect head, QRect cell)
{
    if (kind == GridRole::ColumnHeads)
        return CellTable::inLineWith(head.left(), head.width(), cell.left(), cell.width());
    return CellTable::inLineWith(head.top(), head.height(), cell.top(), cell.height());
}

// One cell of a surface's table. Qt's cache keeps it under an id that the table holds for
// the cell, so a screen reader sees the same object for the same cell as long as the
// surface lives; a hidden cell keeps its object but has no place in the table.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(CellSurface* surface, const CellGrid* grid, int index)
        : surface_(surface), grid_(grid), index_(index)
    {
    }

    // The grid may be gone before its surface: it is looked for, never touched, until found.
    bool isValid() const override
    {
        if (!surface_)
            return false;
        const std::vector<const CellGrid*> grids = surface_->grids();
        return std::find(grids.cbegin(), grids.cend(), grid_) != grids.cend();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return surface_ ? surface_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(surface_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
        case QAccessible::Value:
            return grid_->text(index_);
        case QAccessible::Description:
            return surface_->descriptionOf(*grid_, index_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const Cell& cell = grid_->at(index_);
        return {surface_->mapToGlobal(QPoint(cell.left, cell.top)), QSize(cell.width, cell.height)};
    }

    QAccessible::Role role() const override
    {
        if (!isValid())
            return QAccessible::Cell;
        switch (surface_->roleOf(*grid_)) {
        case GridRole::ColumnHeads:
            return QAccessible::ColumnHeader;
        case GridRole::RowHeads:
            return QAccessible::RowHeader;
        case GridRole::Cells:
            break;
        }
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.readOnly = true;
        state.focusable = surface_->focusPolicy() != Qt::NoFocus;
        state.focused = surface_->hasFocus() && surface_->focusGrid() == grid_ && surface_->focusIndex() == index_;
        state.invisible = !grid_->at(index_).visible || !surface_->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return heads(GridRole::ColumnHeads); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return heads(GridRole::RowHeads); }
    int columnIndex() const override
    {
        const CellTable::Place* at = place();
        return at ? at->column : -1;
    }
    int rowIndex() const override
    {
        const CellTable::Place* at = place();
        return at ? at->row : -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    CellSurface* surface() const { return surface_.data(); }
    const CellGrid* grid() const { return grid_; }
    int index() const { return index_; }

private:
    const CellTable::Place* place() const
    {
        if (!isValid())
            return nullptr;
        const CellTable& cells = surface_->table();
        const int at = cells.placeOf(surface_->placeOf(*grid_), index_);
        return at >= 0 ? &cells.places()[std::size_t(at)] : nullptr;
    }

    // The cells of the head grids of one kind in this cell's column or row, top to bottom
    // and left to right.
    QList<QAccessibleInterface*> heads(GridRole kind) const;

    QPointer<CellSurface> surface_;
    const CellGrid* grid_;
    int index_;
};

// A surface as the table of its visible cells (CellTable).
class SurfaceAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit SurfaceAccessible(CellSurface* surface) : QAccessibleWidget(surface, QAccessible::Table) {}
    ~SurfaceAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(ids_))
            QAccessible::deleteAccessibleInterface(id);
    }
    SurfaceAccessible(const SurfaceAccessible&) = delete;
    SurfaceAccessible& operator=(const SurfaceAccessible&) = delete;

    CellSurface* surface() const { return static_cast<CellSurface*>(widget()); }

    // The interface of a grid's cell, made once.
    QAccessibleInterface* cellInterface(int gridPlace, int index) const
    {
        const std::vector<const CellGrid*> grids = surface()->grids();
        if (gridPlace < 0 || std::size_t(gridPlace) >= grids.size())
            return nullptr;
        const CellGrid* grid = grids[std::size_t(gridPlace)];
        const std::pair<const CellGrid*, int> key(grid, index);
        if (const auto known = ids_.constFind(key); known != ids_.cend())
            return QAccessible::accessibleInterface(*known);
        // Qt's cache owns it from here; the table deletes it with itself.
        auto* cell = new CellAccessible(surface(), grid, index);
        ids_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    QAccessibleInterface* placeInterface(int place) const
    {
        const CellTable& cells = surface()->table();
        if (place < 0 || std::size_t(place) >= cells.places().size())
            return nullptr;
        const CellTable::Place& at = cells.places()[std::size_t(place)];
        return cellInterface(at.grid, at.index);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Named as its box is captioned, unless the window names it.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && surface()->accessibleName().isEmpty()) {
            for (const QWidget* up = surface()->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
                if (const auto* box = qobject_cast<const QGroupBox*>(up); box && !box->title().isEmpty())
                    return QString(box->title()).remove(QLatin1Char('&'));
            }
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(surface()->table().places().size()); }
    QAccessibleInterface* child(int index) const override { return placeInterface(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const CellAccessible*>(child);
        if (!cell || cell->surface() != surface())
            return -1;
        return surface()->table().placeOf(surface()->placeOf(*cell->grid()), cell->index());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const auto [grid, index] = surface()->cellAt(surface()->mapFromGlobal(QPoint(x, y)));
        return grid ? cellInterface(surface()->placeOf(*grid), index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const CellSurface* s = surface();
        if (!s->hasFocus() || !s->focusGrid())
            return nullptr;
        return cellInterface(s->placeOf(*s->focusGrid()), s->focusIndex());
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        return placeInterface(surface()->table().placeAt(row, column));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // The texts of the head cells of a column or a row.
    QString columnDescription(int column) const override { return headTexts(GridRole::ColumnHeads, -1, column); }
    QString rowDescription(int row) const override { return headTexts(GridRole::RowHeads, row, -1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return surface()->table().columnCount(); }
    int rowCount() const override { return surface()->table().rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The table is laid out anew from the cells whenever asked.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The head cells of one kind on the surface that holds this one's heads, in the column or
    // row of a cell at a rectangle on the screen, top to bottom and left to right.
    QList<QAccessibleInterface*> headsElsewhere(GridRole kind, QRect cell) const
    {
        CellSurface* holder = surface()->headsFrom();
        if (!holder || cell.isEmpty())
            return {};
        auto* heads = dynamic_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(holder));
        if (!heads)
            return {};
        const CellTable& cells = holder->table();
        const std::vector<const CellGrid*> grids = holder->grids();
        QList<QAccessibleInterface*> found;
        for (std::size_t at = 0; at < cells.places().size(); ++at) {
            if (holder->roleOf(*grids[std::size_t(cells.places()[at].grid)]) != kind)
                continue;
            QAccessibleInterface* head = heads->placeInterface(int(at));
            if (head && linesUp(kind, head->rect(), cell))
                found << head;
        }
        return found;
    }

    // The places of head cells of one kind in a row (column -1) or a column (row -1).
    std::vector<int> headPlaces(GridRole kind, int row, int column) const
    {
        const CellSurface* s = surface();
        const CellTable& cells = s->table();
        const std::vector<const CellGrid*> grids = s->grids();
        std::vector<int> found;
        const int lines = kind == GridRole::ColumnHeads ? cells.rowCount() : cells.columnCount();
        for (int line = 0; line < lines; ++line) {
            const int at = kind == GridRole::ColumnHeads ? cells.placeAt(line, column) : cells.placeAt(row, line);
            if (at >= 0 && s->roleOf(*grids[std::size_t(cells.places()[std::size_t(at)].grid)]) == kind)
                found.push_back(at);
        }
        return found;
    }

private:
    QString headTexts(GridRole kind, int row, int column) const
    {
        QStringList texts;
        const CellTable& cells = surface()->table();
        const std::vector<const CellGrid*> grids = surface()->grids();
        for (QAccessibleInterface* head : headsElsewhere(kind, firstCellOnScreen(row, column)))
            texts << head->text(QAccessible::Name);
        for (const int at : headPlaces(kind, row, column)) {
            const CellTable::Place& place = cells.places()[std::size_t(at)];
            texts << grids[std::size_t(place.grid)]->text(place.index);
        }
        return texts.join(QLatin1Char(' '));
    }

    // Where the first cell of a row (column -1) or a column (row -1) is on the screen.
    QRect firstCellOnScreen(int row, int column) const
    {
        const CellTable& cells = surface()->table();
        const int lines = column >= 0 ? cells.rowCount() : cells.columnCount();
        for (int line = 0; line < lines; ++line) {
            const int at = column >= 0 ? cells.placeAt(line, column) : cells.placeAt(row, line);
            if (at >= 0)
                return placeInterface(at)->rect();
        }
        return {};
    }

    // By grid, not by the grid's place, which changes when a grid goes.
    mutable QHash<std::pair<const CellGrid*, int>, QAccessible::Id> ids_;
};

QList<QAccessibleInterface*> CellAccessible::heads(GridRole kind) const
{
    const CellTable::Place* at = place();
    if (!at)
        return {};
    auto* table = dynamic_cast<SurfaceAccessible*>(parent());
    if (!table)
        return {};
    const CellTable& cells = surface_->table();
    const int self = cells.placeOf(at->grid, at->index);
    // Heads held elsewhere stand above or left of the cells, before the surface's own.
    QList<QAccessibleInterface*> found = table->headsElsewhere(kind, rect());
    const int row = kind == GridRole::ColumnHeads ? -1 : at->row;
    const int column = kind == GridRole::ColumnHeads ? at->column : -1;
    for (const int head : table->headPlaces(kind, row, column)) {
        if (head != self)
            found << table->placeInterface(head);
    }
    return found;
}

QAccessibleInterface* surfaceInterface(const QString& key, QObject* object)
{
    if (key == QLatin1String("cells::CellSurface")) {
        if (auto* surface = qobject_cast<CellSurface*>(object))
            return new SurfaceAccessible(surface);
    }
    return nullptr;
}

} // namespace

void installCellAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&surfaceInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace cells
