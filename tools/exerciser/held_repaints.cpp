#include "tools/exerciser/held_repaints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace exerciser {

HeldRepaints::HeldRepaints() { QCoreApplication::instance()->installEventFilter(this); }

HeldRepaints::~HeldRepaints()
{
    // A window whose request was held asks for none until it has painted.
    paint();
    QCoreApplication::instance()->removeEventFilter(this);
}

void HeldRepaints::paint()
{
    const QList<QPointer<QWidget>> held = std::exchange(held_, {});
    handingOn_ = true;
    for (const QPointer<QWidget>& window : held) {
        // A window closed meanwhile has nothing left to show.
        if (window && window->isVisible()) {
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &request);
        }
    }
    handingOn_ = false;
}

bool HeldRepaints::eventFilter(QObject* watched, QEvent* event)
{
    if (handingOn_ || event->type() != QEvent::UpdateRequest || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!held_.contains(window))
        held_ << window;
    return true;
}

} // namespace exerciser
