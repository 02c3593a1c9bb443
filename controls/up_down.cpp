/*
 * Brings mouse clicks on either half and the arrow keys of a buddy field onto one path, press(),
 * which moves the position and then tells the listeners. The constructor and setPosition() both
 * clamp, which keeps the position in range.
 */
#include "controls/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

#include <algorithm>

namespace controls {

// min must not exceed max, or std::clamp is undefined.
UpDown::UpDown(QWidget* parent, int min, int max, int position)
    : QWidget(parent), min_(min), max_(max), position_(std::clamp(position, min, max))
{
    setFocusPolicy(Qt::NoFocus);
}

void UpDown::setPosition(int position)
{
    position = std::clamp(position, min_, max_);
    if (position == position_)
        return;
    position_ = position;
    update();
}

void UpDown::press(Button button)
{
    // Keys typed in the buddy field arrive here even while this control is disabled, so the check
    // cannot be left to Qt's handling of the mouse.
    if (!isEnabled())
        return;
    // At a limit the position stays but the signal still goes out: with max 10, Up at 10 leaves 10
    // and emits clicked(Up).
    setPosition(position_ + (button == Up ? 1 : -1));
    Q_EMIT clicked(button);
}

void UpDown::setBuddy(QLineEdit* field)
{
    buddy_ = field;
    field->installEventFilter(this);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With a modifier held, the key goes on to the field; otherwise returning true keeps it
        // from the field.
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            press(key->key() == Qt::Key_Up ? Up : Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    press(event->position().y() < height() / 2.0 ? Up : Down);
}

void UpDown::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    // The lower half takes the odd pixel: a height of 21 gives 10 and 11.
    const int half = height() / 2;
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const QStyle::PrimitiveElement arrows[] = {QStyle::PE_IndicatorArrowUp, QStyle::PE_IndicatorArrowDown};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        painter.drawPrimitive(QStyle::PE_PanelButtonBevel, button);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(3, 2, -3, -2);
        painter.drawPrimitive(arrows[i], arrow);
    }
}

} // namespace controls
