#include "tests/support/app_fixture.h"

#include <QAccessible>

#include <vector>

using namespace test_support;

namespace {

class AccessibleNames : public AppFixture {};

// A screen reader names each control Tab stops at: by its caption, its label or the box
// its cells are drawn in.
TEST_F(AccessibleNames, EveryTabStopOfEveryWindowHasAName)
{
    const std::vector<controls::FormBase*> forms = {&form1(), &form2(), &form3(), &form4(), &form5()};
    for (controls::FormBase* form : forms) {
        for (QWidget* w : form->findChildren<QWidget*>()) {
            // A combo box's list is a popup of its own.
            if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->window() != form)
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(iface, nullptr);
            EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
                << form->objectName().toStdString() << "." << w->objectName().toStdString() << " ("
                << w->metaObject()->className() << ")";
        }
    }
    // Fields beside a label are named by it, not by their box.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form1().Edit3)->text(QAccessible::Name).toStdString(),
              "2. Fehlstelle");
}

} // namespace
