/*
 * Turns the text of the label beside a control into the name a screen reader speaks, with every
 * name set through nameForScreenReaders.
 */
#include "controls/accessible_names.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace controls {

QString labelName(const QLabel* label)
{
    // Trimming first exposes the real first and last characters to the tests below: " . . Tag: "
    // shrinks to ". . Tag:", then "Tag:", then "Tag". Just one colon is cut.
    QString text = label->text().trimmed();
    while (text.startsWith(u'.') || text.startsWith(u' '))
        text.remove(0, 1);
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

void nameForScreenReaders(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(name);
}

void nameByLabels(std::initializer_list<std::pair<QWidget*, QLabel*>> pairs)
{
    for (const auto& [control, label] : pairs) {
        nameForScreenReaders(control, labelName(label));
        label->setBuddy(control);
    }
}

void nameDateFields(QWidget* day, QWidget* month, QWidget* year)
{
    nameForScreenReaders(day, QCoreApplication::translate("AccessibleNames", "Tag des Datums"));
    nameForScreenReaders(month, QCoreApplication::translate("AccessibleNames", "Monat des Datums"));
    nameForScreenReaders(year, QCoreApplication::translate("AccessibleNames", "Jahr des Datums"));
}

} // namespace controls
