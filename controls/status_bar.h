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
        int width;
    };

    StatusBar(QWidget* window, std::vector<Panel> panels);

    int panelCount() const { return int(panels_.size()); }
    QString panelText(int index) const { return panels_.at(index).text; }
    int panelWidth(int index) const { return panels_.at(index).width; }
    // The width a panel takes on screen: its own, or more where its text needs more.
    int shownWidth(int index) const;
    // The space a text needs inside a panel, bevel and margins included.
    int neededWidth(const QString& text) const;
    void setPanelText(int index, const QString& text);
    QStringList panelTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Panel> panels_;
};

} // namespace controls
