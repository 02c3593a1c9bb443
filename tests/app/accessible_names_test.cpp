// A screen reader names each control Tab stops at as a sighted user reads it: a button or
// check box by its caption, a field by the label beside it, a cell surface by its box; in
// the language the windows are shown in.
#include "tests/support/app_fixture.h"
#include "tests/support/language_scope.h"

#include "cell_view/cell_surface.h"
#include "controls/accessible_names.h"
#include "controls/memo.h"
#include "translations/language.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

using namespace test_support;

namespace {

std::vector<controls::FormBase*> windowsOf(Project1& project)
{
    return {&project.form1(), &project.form2(), &project.form3(), &project.form4(), &project.form5()};
}

// The controls Tab can stop at; a combo box's list is a popup of its own.
std::vector<QWidget*> tabStopsOf(controls::FormBase* form)
{
    std::vector<QWidget*> stops;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->window() == form)
            stops.push_back(w);
    }
    return stops;
}

// The name a screen reader reads. A list box's own name is its text: a typed one's line edit
// is named, a fixed one's label points at it (on Linux Qt names it through that relation).
QString nameOf(QWidget* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        if (box->lineEdit())
            return nameOf(box->lineEdit());
        const auto labels = iface->relations(QAccessible::Label);
        const auto* label = labels.isEmpty() ? nullptr : qobject_cast<const QLabel*>(labels.front().first->object());
        return label ? controls::labelName(label) : QString();
    }
    return iface->text(QAccessible::Name);
}

QString boxTitleOf(const QWidget* control)
{
    for (const QWidget* up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(up); box && !box->title().isEmpty())
            return box->title();
    }
    return {};
}

// The fields a box holds, buttons and check boxes apart.
int fieldsIn(const QGroupBox* box)
{
    int fields = 0;
    for (const QWidget* w : box->findChildren<QWidget*>()) {
        fields += (qobject_cast<const QLineEdit*>(w) || qobject_cast<const controls::Memo*>(w) ||
                   qobject_cast<const QComboBox*>(w)) &&
                  !w->focusProxy();
    }
    return fields;
}

// Whether a control is named as a sighted user reads it: a button by its own caption, a field
// by a label's text, a cell surface (or the scroll area it lies in) and the one field of a
// box by the box's title.
bool namedAsShown(QWidget* control, const QString& name, controls::FormBase* form)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return name == QString(button->text()).remove(u'&');
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (name == controls::labelName(label))
            return true;
    }
    const auto* box = qobject_cast<const QGroupBox*>(control->parentWidget());
    const bool holdsCells = qobject_cast<const cells::CellSurface*>(control) ||
                            (qobject_cast<const QAbstractScrollArea*>(control) && control->findChild<cells::CellSurface*>());
    return (holdsCells || (box && fieldsIn(box) == 1)) && name == boxTitleOf(control);
}

class AccessibleNames : public AppFixture {
protected:
    // The fields beside no label, named in their own words; Form1's date fields share one.
    std::vector<std::pair<QWidget*, const char*>> unlabelled()
    {
        return {{form1().Edit7, "Tag des Datums"},         {form1().Edit8, "Monat des Datums"},
                {form1().Edit9, "Jahr des Datums"},         {form1().ComboBox3, "Kennsatz"},
                {form1().Edit4, "Buchstaben des Keywords"}, {form1().Memo1, "Nachricht"},
                {form1().Memo3, "Alphabet des Checkerboards"},
                {form3().Edit2, "Durchgänge und volle Zeilen"}, {form3().Memo1, "übernommener Codesatz"},
                {form3().Memo2, "fertige Nachricht"},       {form5().Edit3, "Tag des Datums"},
                {form5().Edit4, "Monat des Datums"},        {form5().Edit5, "Jahr des Datums"}};
    }
};

TEST_F(AccessibleNames, EveryTabStopOfEveryWindowIsNamedAsTheWindowShowsIt)
{
    const auto own = unlabelled();
    for (controls::FormBase* form : windowsOf(project())) {
        for (QWidget* control : tabStopsOf(form)) {
            SCOPED_TRACE(form->objectName().toStdString() + "." + control->objectName().toStdString() + " (" +
                         control->metaObject()->className() + ")");
            const QString name = nameOf(control);
            EXPECT_FALSE(name.trimmed().isEmpty());
            const auto listed = std::find_if(own.begin(), own.end(), [control](const auto& c) { return c.first == control; });
            if (listed != own.end())
                EXPECT_EQ(name.toStdString(), listed->second);
            else
                EXPECT_TRUE(namedAsShown(control, name, form)) << "named \"" << name.toStdString() << "\"";
        }
    }
}

// The fields that stand in a box with others are named by the label beside them, not by the box.
TEST_F(AccessibleNames, FieldsAreNamedByTheLabelsBesideThem)
{
    struct Case {
        QWidget* field;
        const char* name;
    };
    const Case cases[] = {
        {form1().Edit3, "2. Fehlstelle"},
        {form1().Edit2, "1. Fehlstelle"},
        {form1().ComboBox2, "fünstellige Zufallszahl"},
        {form1().Edit5, "Agenten-Kennzahl"},
        {form1().ComboBox1, "Keyword"},
        {form1().Edit6, "erweitert auf 10 Stellen"},
        {form1().Memo2, "spaltenweise sortiert ausgelesene Ziffernfolge (0 = 10)"},
        {form1().Memo4, "Eingabetext codiert"},
        {form2().Edit1, "erster Transpositions-Key"},
        {form2().Edit2, "zweiter Transpositions-Key"},
        {form2().Memo1, "Basis-Codesatz"},
        {form2().Edit5, "Auffüllmuster"},
        {form2().Edit6, "Anzahl der Auffüllkombination"},
        {form2().Edit7, "angefügt werden"},
        {form3().Edit1, "Schlüsselsatz"},
        {form4().Edit1, "das sind die letzten 10 Ziffern der 60er-Matrix"},
        {form4().Edit3, "Ergebnis der MODULO-Addition"},
        {form5().Memo1, "Geheimtext in Fünfergruppen (Blanks, Tabs und Zeilenwechsel zählen nicht)"},
        {form5().ComboBox1, "Variante"},
        {form5().Edit1, "Kenngruppe"},
        {form5().Edit2, "Keyword"},
        {form5().Edit6, "Kennsatz"},
        {form5().Edit7, "Agenten-Kennzahl"},
        {form5().Edit8, "1. Fehlstelle"},
        {form5().Edit9, "2. Fehlstelle"},
        {form5().Memo2, "spaltenweise eingeschrieben, in Einschreib-Reihenfolge ausgelesen"},
        {form5().Memo5, "Deutsche Übersetzung"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameOf(c.field).toStdString(), c.name) << c.field->window()->objectName().toStdString() << "."
                                                          << c.field->objectName().toStdString();
}

// In the English windows the names are the English labels' texts.
TEST(AccessibleNamesInEnglish, FollowTheLanguageOfTheLabels)
{
    const test_support::LanguageScope english(translations::Language::English);
    {
        controls::MessageRecorder messages;
        Project1 project(messages, 1);
        const std::vector<std::pair<QWidget*, QLabel*>> pairs = {
            {project.form2().Edit1, project.form2().StaticText1},
            {project.form4().Edit2, project.form4().StaticText3},
            {project.form5().Memo4, project.form5().StaticText16},
            {project.form5().Edit7, project.form5().StaticText12},
        };
        for (const auto& [field, label] : pairs) {
            SCOPED_TRACE(field->window()->objectName().toStdString() + "." + field->objectName().toStdString());
            EXPECT_EQ(nameOf(field), controls::labelName(label));
            EXPECT_FALSE(label->text().contains(QStringLiteral("Agenten")) || label->text().contains(QStringLiteral("Klartext")))
                << "the label is English";
        }
        EXPECT_EQ(nameOf(project.form5().Edit3).toStdString(), "Day of the date");
        EXPECT_EQ(nameOf(project.form3().Memo2).toStdString(), "Finished message");
    }
}

} // namespace
