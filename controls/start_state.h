#pragma once

#include "cells/cell.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace cells {
class CellGrid;
}

namespace controls {

// What a window shows at program start, kept so that the window can go back to it: the
// texts, check marks and enabled states of its controls (all, or some) and every cell of
// its grids.
// Only what the steps change is kept; geometry, fonts and colours of controls never change.
class StartState {
public:
    void capture(QWidget& window, const std::vector<cells::CellGrid*>& grids);
    // Only these controls and grids, for a window that keeps the rest as it is.
    void capture(const std::vector<QWidget*>& controls, const std::vector<cells::CellGrid*>& grids);
    void restore() const;

private:
    struct ControlState {
        QPointer<QWidget> control;
        QString text;
        QStringList panelTexts;
        bool enabled = true;
        bool checked = false;
    };
    struct GridState {
        cells::CellGrid* grid = nullptr;
        std::vector<cells::Cell> cells;
    };
    std::vector<ControlState> controls_;
    std::vector<GridState> grids_;
};

} // namespace controls
