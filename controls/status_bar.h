#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

namespace controls {

// A status bar of text panels with fixed widths, laid left to right.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    struct Panel {
        QString text;
        int width = 0;
    };

    StatusBar(QWidget* window, std::vector<Panel> panels);

    int panelCount() const { return int(panels_.size()); }
    QString panelText(int index) const { return panel(index).text; }
    int panelWidth(int index) const { return panel(index).width; }
    // The width a panel takes on screen: its own, or more where its text needs more.
    int shownWidth(int index) const;
    // The space a text needs inside a panel, bevel and margins included.
    int neededWidth(const QString& text) const;
    void setPanelText(int index, const QString& text);
    QStringList panelTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A panel number is the program's own, never the user's: one beyond the bar is a fault.
    std::size_t checkedIndex(int index) const;
    const Panel& panel(int index) const { return panels_[checkedIndex(index)]; }

    std::vector<Panel> panels_;
};

} // namespace controls
