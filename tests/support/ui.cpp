/*
 * Lets tests act on a window's controls by object name, through simulated clicks and typing or,
 * for combo boxes, by setting the index. An action looks its control up first; a failed lookup
 * records a non-fatal failure and gives null, so the action is skipped and the test goes on.
 */
#include "tests/support/ui.h"

#include "cells/cell_grid.h"
#include "controls/up_down.h"
#include "tools/keyboard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace test_support {

QWidget* findControl(QWidget* window, const QString& name)
{
    auto* widget = window->findChild<QWidget*>(name);
    if (!widget)
        ADD_FAILURE() << "no control named " << name.toStdString() << " in " << window->objectName().toStdString();
    return widget;
}

void click(QWidget* window, const QString& buttonName)
{
    auto* button = control<QAbstractButton>(window, buttonName);
    if (!button)
        return;
    if (!button->isEnabled()) {
        ADD_FAILURE() << buttonName.toStdString() << " is disabled";
        return;
    }
    // Four pixels from the left hits the indicator of a check box or radio button, whose centre
    // may lie outside the clickable part when the widget is wider than its label.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

void type(QWidget* window, const QString& controlName, const QString& text)
{
    if (QWidget* widget = findControl(window, controlName))
        tools::typeText(widget, text);
}

void select(QWidget* window, const QString& comboName, int index)
{
    if (auto* combo = control<QComboBox>(window, comboName))
        combo->setCurrentIndex(index);
}

void spinUp(QWidget* window, const QString& upDownName)
{
    if (auto* upDown = control<controls::UpDown>(window, upDownName))
        QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(upDown->width() / 2, 2));
}

void spinDown(QWidget* window, const QString& upDownName)
{
    // With a height of 20 the click lands at y = 17, near the bottom edge; spinUp clicks at y = 2.
    if (auto* upDown = control<controls::UpDown>(window, upDownName))
        QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(upDown->width() / 2, upDown->height() - 3));
}

QStringList texts(const cells::CellGrid& grid)
{
    QStringList result;
    for (int i = 0; i < grid.size(); ++i)
        result << grid.text(i);
    return result;
}

} // namespace test_support
