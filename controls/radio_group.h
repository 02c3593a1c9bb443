#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;

namespace controls {

// A framed group of radio items; itemIndex is the checked item or -1.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int itemIndex);

    int itemIndex() const;
    void setItemIndex(int index);
    QStringList items() const { return items_; }
    QRadioButton* item(int index) const;

Q_SIGNALS:
    // A user click on an item, after it is checked.
    void clicked();

private:
    QStringList items_;
    std::vector<QRadioButton*> buttons_;
};

} // namespace controls
