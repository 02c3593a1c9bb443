/*
 * The buttons share this group as parent, so Qt keeps at most one checked, and the index is read
 * from them rather than stored. Only user clicks emit clicked(); setItemIndex() changes the item
 * silently.
 */
#include "controls/radio_group.h"

#include <QRadioButton>

namespace controls {

RadioGroup::RadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int itemIndex)
    : QGroupBox(caption, parent), items_(items)
{
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // Rows are 20 pixels apart: item 2 sits at y = 56.
        button->setGeometry(8, 16 + 20 * i, 220, 17);
        connect(button, &QRadioButton::clicked, this, &RadioGroup::clicked);
        buttons_.push_back(button);
    }
    setItemIndex(itemIndex);
}

// A wrong index ends the program through qFatal().
QRadioButton* RadioGroup::item(int index) const
{
    if (index < 0 || index >= int(buttons_.size()))
        qFatal("%s has no item %d (it has %d)", qPrintable(objectName()), index, int(buttons_.size()));
    return buttons_[static_cast<std::size_t>(index)];
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < int(buttons_.size()); ++i) {
        if (item(i)->isChecked())
            return i;
    }
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    // An index out of range, such as -1, leaves the checked item as it is.
    if (index >= 0 && index < int(buttons_.size()))
        item(index)->setChecked(true);
}

} // namespace controls
