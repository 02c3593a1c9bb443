#pragma once

#include <QColor>
#include <QProxyStyle>

#include <map>
#include <optional>
#include <tuple>

namespace controls {

// The application's style with one change that shows no pixel. Fusion draws a group box's
// frame by stretching a picture over the whole box with smooth scaling, and over more than
// 96 rows Qt hands those blends to its thread pool: in the main window's first paint that
// cost more than anything else. The middle of the picture is one colour with a little alpha.
// This style lets the base draw the frame's ring, clipped to pieces of few rows, and fills
// the middle with its colour in bands of few rows, all on the painting thread. For each kind
// of frame (title height, palette, enabled or not) it first draws a small one both ways; if a
// pixel differs (another Qt, another style), frames of that kind stay with the base style.
class GroupBoxFrameStyle : public QProxyStyle {
public:
    // Takes over `base`.
    explicit GroupBoxFrameStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // How many frames had their middle filled: the check that the quick way is taken.
    int filledFrames() const { return filledFrames_; }

private:
    int frameTop(const QStyleOption& option, const QWidget* widget) const;
    std::optional<QColor> middleColour(const QStyleOption& option, const QWidget* widget, int top) const;
    void drawRingAndFill(const QStyleOption& option, QPainter& painter, const QWidget* widget, const QRect& middle,
                         const QColor& colour) const;

    // What the base's frame may depend on: its top, the palette, whether it is enabled.
    using FrameKind = std::tuple<int, qint64, bool>;
    // Per kind of frame: the middle's colour, or none where filling would differ from the base.
    mutable std::map<FrameKind, std::optional<QColor>> middleColours_;
    mutable int filledFrames_ = 0;
};

// Puts GroupBoxFrameStyle over the application's style.
void fillGroupBoxFrames();

} // namespace controls
