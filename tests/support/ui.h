#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

class QAbstractButton;
class QComboBox;

namespace cells {
class CellGrid;
}

namespace test_support {

// The control of that objectName inside the window; fails the test with the name when it
// is missing or of another type.
QWidget* findControl(QWidget* window, const QString& name);

template <typename T>
T* control(QWidget* window, const QString& name)
{
    QWidget* widget = findControl(window, name);
    T* typed = qobject_cast<T*>(widget);
    if (!typed)
        ADD_FAILURE() << "control " << name.toStdString() << " is not of the expected type";
    return typed;
}

// A mouse click on a button as the user makes it; fails when the button is disabled.
void click(QWidget* window, const QString& buttonName);
// Focuses the control and types the text key by key ("\n" is the Enter key).
void type(QWidget* window, const QString& controlName, const QString& text);
// Chooses a list item.
void select(QWidget* window, const QString& comboName, int index);
// One click on a spinner arrow.
void spinUp(QWidget* window, const QString& upDownName);
void spinDown(QWidget* window, const QString& upDownName);

// The texts of a grid in cell order.
QStringList texts(const cells::CellGrid& grid);

} // namespace test_support
