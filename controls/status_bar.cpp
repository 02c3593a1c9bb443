#include "controls/status_bar.h"

#include <QPainter>

#include <algorithm>

namespace controls {

StatusBar::StatusBar(QWidget* window, std::vector<Panel> panels) : QWidget(window), panels_(std::move(panels)) {}

void StatusBar::setPanelText(int index, const QString& text)
{
    Panel& panel = panels_.at(index);
    if (panel.text == text)
        return;
    panel.text = text;
    update();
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

int StatusBar::shownWidth(int index) const
{
    const Panel& panel = panels_.at(index);
    return std::max(panel.width, neededWidth(panel.text));
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    int left = 0;
    for (int i = 0; i < panelCount(); ++i) {
        const Panel& panel = panels_[std::size_t(i)];
        const int width = shownWidth(i);
        const QRect rect(left, 2, width - 2, height() - 2);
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
