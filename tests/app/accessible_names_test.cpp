#include "tests/support/app_fixture.h"

#include "controls/memo.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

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
}

// The main window's fields are named by the labels beside them, not by their boxes.
TEST_F(AccessibleNames, TheMainWindowsFieldsAreNamedByTheirLabels)
{
    const auto nameOf = [](QWidget* field) {
        return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name).toStdString();
    };
    struct Case {
        QWidget* field;
        const char* name;
    };
    for (const Case& c : {Case{form1().Edit3, "2. Fehlstelle"}, Case{form1().Edit2, "1. Fehlstelle"},
                          Case{form1().ComboBox2->lineEdit(), "fünstellige Zufallszahl"},
                          Case{form1().Edit5, "Agenten-Kennzahl"}, Case{form1().ComboBox1->lineEdit(), "Keyword"},
                          Case{form1().Edit7, "Tag des Datums"}, Case{form1().Edit9, "Jahr des Datums"},
                          Case{form1().ComboBox3->lineEdit(), "Kennsatz"}, Case{form1().Edit6, "erweitert auf 10 Stellen"},
                          Case{form1().Memo1, "Nachricht"}})
        EXPECT_EQ(nameOf(c.field), c.name) << c.field->objectName().toStdString();
}

} // namespace
