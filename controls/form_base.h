#pragma once

#include "controls/app_context.h"
#include "controls/guard.h"
#include "controls/start_state.h"

#include <QMap>
#include <QRect>
#include <QWidget>

#include <functional>

#include <vector>

class QAbstractButton;
class QMenuBar;

namespace cells {
class CellGrid;
}

namespace controls {

class MessageSink;
class RandomSource;
class WindowScroller;

// What the four windows share: their place on screen, the context through which they
// reach each other, the keyboard roles of the glyph buttons, and a listing of their cell
// grids and working texts for tests and the probe.
class FormBase : public QWidget {
    Q_OBJECT
public:
    // left, top, width and height are the outer bounds of the window, frame included.
    FormBase(AppContext& context, const char* name, const QString& caption, QRect bounds);

    AppContext& context() const { return context_; }
    MessageSink& messages() const { return *context_.messages; }
    work::Work& work() const { return *context_.work; }
    RandomSource& random() const { return *context_.random; }
    QRect formBounds() const { return bounds_; }
    // A window larger than its screen's available area takes no more than that area and
    // scrolls its layout; a window that fits keeps its place and size.
    void fitIntoScreen();
    // The same for a window opened after `previous`: one that does not fit opens offset
    // from it by a title bar's height, right and down.
    void fitIntoScreenAfter(const FormBase& previous);

    const std::vector<const cells::CellGrid*>& grids() const { return grids_; }
    // The window's working texts by name, numbers as decimal text.
    virtual QMap<QString, QString> unitTexts() const { return {}; }

    // While this says so, a step leaves the focus where it put it (in a grid the learner fills).
    void keepFocusWhile(std::function<bool()> keeps) { keepsFocus_ = std::move(keeps); }
    // Focuses the first step ready, as after opening the window.
    void focusFirstStepReady() { focusStepAfter(-1); }

    // Back to what the window showed at program start, so that a new message can go
    // through it; windows with working state of their own add to it.
    virtual void returnToStart() { startState_.restore(); }

    // Frame sizes of the windows the layout was drawn for.
    static constexpr int kFrameSide = 8;
    static constexpr int kFrameTop = 31;

protected:
    void registerGrid(cells::CellGrid& grid)
    {
        grids_.push_back(&grid);
        ownGrids_.push_back(&grid);
    }
    // Keeps the state returnToStart() goes back to; the last step of a window's construction.
    void captureStartState() { startState_.capture(*this, ownGrids_); }
    // Esc presses the cancel button; in a window without one that does not end the program,
    // Esc closes (hides) the window. Enter presses the focused button, or, where the focus
    // is on no button, the first enabled default button, whenever the focused control does
    // not take the key itself.
    void setKeyRoles(QAbstractButton* cancel, std::vector<QAbstractButton*> defaults);
    // After each step the focus moves on to the next step ready to be pressed, so that
    // Enter goes on with the work and never lands on the control that follows in the tab
    // order (a clear or close button). A step still to be pressed again keeps the focus.
    // Openers prepare the work (load, take over) and lead to the first step ready. Call
    // once the handlers are connected, so that the move follows each step's handler.
    void setStepOrder(std::vector<QAbstractButton*> steps, std::vector<QAbstractButton*> openers = {});
    // Tab goes through the controls as the layout shows them: inside each box top to
    // bottom, and left to right along a line. Call once the controls are made.
    void orderTabsByLayout();
    // Shows a window, or brings it to the front when it is shown already, with the focus
    // on its next step.
    static void showInFront(FormBase* window);
    void keyPressEvent(QKeyEvent* event) override;
    // A menu bar above the window's controls, which keep their places relative to each other;
    // the window grows by the bar's height.
    void putMenuBarAbove(QMenuBar* bar);

    template <typename Form>
    auto guardedSlot(void (Form::*handler)())
    {
        return guarded(static_cast<Form*>(this), messages(), handler);
    }

private:
    void placeOuterBounds(QRect outer);
    // Takes bounds fitted into the screen's available area, with room for a scroll bar.
    void placeFitted(QRect fitted, QRect area);
    // Focuses the first step ready after steps_[done] (done -1: from the start), else
    // steps_[done] itself, else an earlier one; with none ready, no control keeps the focus.
    void focusStepAfter(int done);

    AppContext& context_;
    QRect bounds_;
    WindowScroller* scroller_ = nullptr;
    std::vector<const cells::CellGrid*> grids_;
    std::vector<cells::CellGrid*> ownGrids_;
    StartState startState_;
    QAbstractButton* cancelButton_ = nullptr;
    std::vector<QAbstractButton*> defaultButtons_;
    std::vector<QAbstractButton*> steps_;
    std::function<bool()> keepsFocus_;
};

} // namespace controls
