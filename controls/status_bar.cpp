/*
 * Keeps the panels' texts and paints them side by side, each at least as wide as its text needs. A
 * widened panel pushes those after it to the right, because the painter adds up the shown widths.
 */
#include "controls/status_bar.h"

#include <QPainter>

#include <algorithm>

namespace controls {

StatusBar::StatusBar(QWidget* window, std::vector<Panel> panels) : QWidget(window), panels_(std::move(panels)) {}

void StatusBar::setPanelText(int index, const QString& text)
{
    Panel& changed = panels_[checkedIndex(index)];
    // An unchanged text costs no repaint.
    if (changed.text == text)
        return;
    changed.text = text;
    update();
}

std::size_t StatusBar::checkedIndex(int index) const
{
    // qFatal() does not return, so the cast below sees only 0 to panelCount() - 1.
    if (index < 0 || index >= panelCount())
        qFatal("%s has no panel %d (it has %d)", qPrintable(objectName()), index, panelCount());
    return static_cast<std::size_t>(index);
}

QStringList StatusBar::panelTexts() const
{
    QStringList texts;
    for (const Panel& panel : panels_)
        texts << panel.text;
    return texts;
}

int StatusBar::neededWidth(const QString& text) const
{
    // The bevel, the text's margins and the gap to the next panel.
    return fontMetrics().horizontalAdvance(text) + 6;
}

// A panel 50 wide whose text measures 60 is shown 66 wide; with a text of 30 it stays at 50.
int StatusBar::shownWidth(int index) const
{
    const Panel& shown = panel(index);
    return std::max(shown.width, neededWidth(shown.text));
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    int left = 0;
    for (int i = 0; i < panelCount(); ++i) {
        const Panel& panel = panels_[std::size_t(i)];
        const int width = shownWidth(i);
        // With left 0, width 50 and a bar 20 high this covers x 0 to 47 and y 2 to 19, leaving two
        // pixels free before the next panel.
        const QRect rect(left, 2, width - 2, height() - 2);
        // Mid above and left, Light below and right: the panel looks sunken.
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect.adjusted(2, 0, -1, 0), Qt::AlignVCenter | Qt::AlignLeft, panel.text);
        left += width;
    }
}

} // namespace controls
