/*
 * Copies the texts, check marks and enabled states of controls and the cells of grids, and later
 * writes them back to the same objects. restore() leaves the copy untouched, so it can run
 * repeatedly after one capture. It uses the ordinary setters, so change signals such as a button's
 * toggled() can fire meanwhile.
 */
#include "controls/start_state.h"

#include "cells/cell_grid.h"
#include "controls/control_text.h"
#include "controls/status_bar.h"

#include <QAbstractButton>

namespace controls {

void StartState::capture(QWidget& window, const std::vector<cells::CellGrid*>& grids)
{
    // The search is recursive, so controls inside group boxes are included; the window itself and
    // controls created later are not.
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    capture(std::vector<QWidget*>(children.begin(), children.end()), grids);
}

void StartState::capture(const std::vector<QWidget*>& controls, const std::vector<cells::CellGrid*>& grids)
{
    // A new capture replaces the earlier one entirely.
    controls_.clear();
    for (QWidget* control : controls) {
        ControlState state{control, textOf(control), {}, control->isEnabled(), false};
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            state.text = button->text();
            state.checked = button->isChecked();
        } else if (auto* statusBar = qobject_cast<StatusBar*>(control))
            state.panelTexts = statusBar->panelTexts();
        controls_.push_back(std::move(state));
    }

    grids_.clear();
    for (cells::CellGrid* grid : grids) {
        GridState state{grid, {}};
        for (int i = 0; i < grid->size(); ++i)
            state.cells.push_back(grid->at(i));
        grids_.push_back(std::move(state));
    }
}

void StartState::restore() const
{
    for (const ControlState& state : controls_) {
        QWidget* control = state.control;
        if (!control)
            continue;
        // Buttons and status bars are tried only when setTextOf() reports that it did not set the
        // text.
        if (!setTextOf(control, state.text)) {
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                button->setText(state.text);
                // Qt ignores unchecking the checked button of an exclusive group; it goes off when
                // the button captured as checked is set again.
                button->setChecked(state.checked);
            } else if (auto* statusBar = qobject_cast<StatusBar*>(control)) {
                for (int i = 0; i < state.panelTexts.size(); ++i)
                    statusBar->setPanelText(i, state.panelTexts[i]);
            }
        }
        // Comes after the control's own text and check mark, so it overrides what their handlers
        // did to this control's enabled state.
        control->setEnabled(state.enabled);
    }

    // Grids follow the controls, so cells that handlers changed during the first loop are
    // overwritten here.
    for (const GridState& state : grids_) {
        for (int i = 0; i < int(state.cells.size()); ++i) {
            const cells::Cell& cell = state.cells[size_t(i)];
            state.grid->setText(i, cell.text);
            state.grid->setBackground(i, cell.background);
            state.grid->setFontColor(i, cell.fontColor);
            state.grid->setVisible(i, cell.visible);
            state.grid->setExercise(i, cell.exercise);
        }
    }
}

} // namespace controls
