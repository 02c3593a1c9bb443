#include "controls/form_base.h"

#include "controls/builders.h"
#include "controls/fonts.h"
#include "controls/window_scroller.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScreen>

namespace controls {

FormBase::FormBase(AppContext& context, const char* name, const QString& caption, QRect bounds)
    : context_(context), bounds_(bounds)
{
    setObjectName(QString::fromLatin1(name));
    setKind(this, "window");
    setWindowTitle(caption);
    setFont(windowFont());
    placeOuterBounds(bounds);
    new WindowScroller(this, size());
}

void FormBase::fitIntoScreen()
{
    placeOuterBounds(boundsWithin(bounds_, screen()->availableGeometry()));
}

void FormBase::placeOuterBounds(QRect outer)
{
    move(outer.topLeft());
    resize(outer.width() - 2 * kFrameSide, outer.height() - kFrameTop - kFrameSide);
}

void FormBase::setKeyRoles(QAbstractButton* cancel, std::vector<QAbstractButton*> defaults)
{
    cancelButton_ = cancel;
    defaultButtons_ = std::move(defaults);
}

void FormBase::keyPressEvent(QKeyEvent* event)
{
    auto usable = [](QAbstractButton* b) { return b && b->isEnabled() && b->isVisible(); };
    if (event->key() == Qt::Key_Escape && usable(cancelButton_)) {
        cancelButton_->click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QAbstractButton* button : defaultButtons_) {
            if (usable(button)) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace controls
