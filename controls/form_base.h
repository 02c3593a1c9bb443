#pragma once

#include "controls/app_context.h"
#include "controls/guard.h"

#include <QMap>
#include <QRect>
#include <QWidget>

#include <vector>

class QAbstractButton;

namespace cells {
class CellGrid;
}

namespace controls {

class MessageSink;
class RandomSource;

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
    RandomSource& random() const { return *context_.random; }
    QRect formBounds() const { return bounds_; }

    const std::vector<const cells::CellGrid*>& grids() const { return grids_; }
    // The window's working texts by name, numbers as decimal text.
    virtual QMap<QString, QString> unitTexts() const { return {}; }

    // Frame sizes of the windows the layout was drawn for.
    static constexpr int kFrameSide = 8;
    static constexpr int kFrameTop = 31;

protected:
    void registerGrid(const cells::CellGrid& grid) { grids_.push_back(&grid); }
    // Esc presses the cancel button. Enter presses the focused button, or, where the focus
    // is on no button, the first enabled default button, whenever the focused control does
    // not take the key itself.
    void setKeyRoles(QAbstractButton* cancel, std::vector<QAbstractButton*> defaults);
    // Tab goes through the controls as the layout shows them: inside each box top to
    // bottom, and left to right along a line. Call once the controls are made.
    void orderTabsByLayout();
    // Shows a window, or brings it to the front when it is shown already.
    static void showInFront(QWidget* window);
    void keyPressEvent(QKeyEvent* event) override;

    template <typename Form>
    auto guardedSlot(void (Form::*handler)())
    {
        return guarded(static_cast<Form*>(this), messages(), handler);
    }

private:
    AppContext& context_;
    QRect bounds_;
    std::vector<const cells::CellGrid*> grids_;
    QAbstractButton* cancelButton_ = nullptr;
    std::vector<QAbstractButton*> defaultButtons_;
};

} // namespace controls
