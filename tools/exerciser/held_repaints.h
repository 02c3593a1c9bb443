#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

namespace exerciser {

// While it lives, the windows paint only when paint() is called. Qt asks a window to repaint
// what changed by sending it an update request, at the next pass of the event loop or at
// once; those requests are held back, and paint() hands them on, so each window then paints
// in one go everything that changed since it last painted. Nothing but painting waits: a
// held window keeps its state and takes every other event as before.
class HeldRepaints : public QObject {
public:
    HeldRepaints();
    ~HeldRepaints() override;
    HeldRepaints(const HeldRepaints&) = delete;
    HeldRepaints& operator=(const HeldRepaints&) = delete;

    // The held windows paint now.
    void paint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> held_;
    bool handingOn_ = false;
};

} // namespace exerciser
