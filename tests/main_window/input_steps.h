#pragma once

#include "tests/support/ui.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>

namespace test_support {

// Replaces the whole text of an edit or editable list box by typing over it.
inline void retype(QWidget* window, const QString& controlName, const QString& text)
{
    QWidget* widget = findControl(window, controlName);
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        edit = box->lineEdit();
    ASSERT_NE(edit, nullptr) << controlName.toStdString() << " takes no typed text";
    edit->setFocus();
    edit->selectAll();
    type(window, controlName, text);
}

// Clicks a spinner's arrows: up for positive counts, down for negative ones.
inline void spin(QWidget* window, const QString& upDownName, int clicks)
{
    for (int i = 0; i < std::abs(clicks); ++i)
        clicks > 0 ? spinUp(window, upDownName) : spinDown(window, upDownName);
}

} // namespace test_support
