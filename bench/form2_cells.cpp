/*
 * Copies the cells of a built Form2 into plain data and turns that data back into the same picture
 * in three ways: grids on a CellSurface, one QLabel per cell, or direct QPainter calls.
 * form2Cells() runs first, since its result feeds the other three. The order of grids and cells is
 * kept throughout, because whatever is drawn later covers what lies under it.
 */
#include "bench/form2_cells.h"

#include "cell_view/cell_surface.h"
#include "transposition_window/tform2.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>

namespace bench {
namespace {

// Sets the top byte to full alpha and leaves the colour bits alone: 0x0000FF becomes 0xFF0000FF.
QColor opaque(cells::Rgb rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

} // namespace

std::vector<GridCells> form2Cells(const TForm2& form)
{
    std::vector<GridCells> grids;
    for (const cells::CellGrid* grid : form.grids()) {
        GridCells copy{grid->style(), {}};
        for (int i = 0; i < grid->size(); ++i)
            copy.cells.push_back(grid->at(i));
        grids.push_back(std::move(copy));
    }
    return grids;
}

TableShell makeTableShell(QSize windowSize)
{
    TableShell shell;
    shell.window = std::make_unique<QWidget>();
    shell.window->resize(windowSize);
    // The window owns the panel and the panel owns the box, so shell.box dangles once the window
    // is destroyed.
    auto* panel = new QWidget(shell.window.get());
    panel->setGeometry(8, 8, 1369, 849);
    auto* box = new QGroupBox(QStringLiteral("Transpositios-Chiffrierung"), panel);
    // Relative to the panel: the box starts at 8, 40 in the window.
    box->setGeometry(0, 32, 857, 825);
    shell.box = box;
    return shell;
}

std::unique_ptr<SurfaceTable> buildSurfaceTable(const std::vector<GridCells>& grids, QSize windowSize)
{
    auto table = std::make_unique<SurfaceTable>();
    table->shell = makeTableShell(windowSize);
    table->surface = new cells::CellSurface(table->shell.box);
    for (const GridCells& source : grids) {
        auto grid = std::make_unique<cells::CellGrid>(QStringLiteral("Grid"), source.style);
        grid->reserve(int(source.cells.size()));
        for (const cells::Cell& cell : source.cells)
            grid->add(cell);
        table->surface->attach(*grid);
        // Moving the pointer leaves the grid at its address, so the reference given to attach()
        // survives growth of the vector.
        table->grids.push_back(std::move(grid));
    }
    return table;
}

void addLabelCells(QWidget* box, const std::vector<GridCells>& grids)
{
    for (const GridCells& grid : grids) {
        const QFont font = cells::cellFont(grid.style);
        for (const cells::Cell& cell : grid.cells) {
            auto* label = new QLabel(cell.text, box);
            label->setGeometry(cell.left, cell.top, cell.width, cell.height);
            label->setFont(font);
            label->setAlignment(grid.style.panel ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, opaque(cell.background));
            palette.setColor(QPalette::WindowText, opaque(cell.fontColor));
            // A raised panel frame takes its top and left edges from Light and the others from
            // Dark; these match the pens in paintCellsPlain().
            palette.setColor(QPalette::Light, Qt::white);
            palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
            label->setPalette(palette);
            if (grid.style.panel) {
                label->setFrameStyle(QFrame::Panel | QFrame::Raised);
                label->setLineWidth(1);
                label->setAutoFillBackground(true);
            }
            // An explicit hide keeps the label hidden when its window is shown later.
            if (!cell.visible)
                label->hide();
        }
    }
}

void paintCellsPlain(QPainter& painter, const std::vector<GridCells>& grids)
{
    for (const GridCells& grid : grids) {
        painter.setFont(cells::cellFont(grid.style));
        for (const cells::Cell& cell : grid.cells) {
            if (!cell.visible)
                continue;
            const QRect rect(cell.left, cell.top, cell.width, cell.height);
            if (grid.style.panel) {
                painter.fillRect(rect, opaque(cell.background));
                painter.setPen(Qt::white);
                painter.drawLine(rect.topLeft(), rect.topRight());
                painter.drawLine(rect.topLeft(), rect.bottomLeft());
                // Drawn after the white lines, so the shared top-right and bottom-left corners end
                // up grey. QRect edges are inclusive: left 10 with width 20 ends at 29, inside the
                // fill.
                painter.setPen(QColor(0x80, 0x80, 0x80));
                painter.drawLine(rect.bottomLeft(), rect.bottomRight());
                painter.drawLine(rect.topRight(), rect.bottomRight());
            }
            // Tested only after the bevel, so an empty panel cell still gets its background and
            // edges.
            if (cell.text.isEmpty())
                continue;
            painter.setPen(opaque(cell.fontColor));
            const Qt::Alignment alignment = grid.style.panel ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop);
            painter.drawText(rect, static_cast<int>(alignment), cell.text);
        }
    }
}

} // namespace bench
