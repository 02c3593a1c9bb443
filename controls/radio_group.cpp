#include "controls/radio_group.h"

#include <QRadioButton>

namespace controls {

RadioGroup::RadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int itemIndex)
    : QGroupBox(caption, parent), items_(items)
{
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setGeometry(8, 16 + 20 * i, 220, 17);
        connect(button, &QRadioButton::clicked, this, &RadioGroup::clicked);
        buttons_.push_back(button);
    }
    setItemIndex(itemIndex);
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < int(buttons_.size()); ++i) {
        if (buttons_[i]->isChecked())
            return i;
    }
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < int(buttons_.size()))
        buttons_[index]->setChecked(true);
}

} // namespace controls
