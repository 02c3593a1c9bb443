/*
 * Reads the windows into one JSON object without changing them. windowsState() calls formState()
 * for each window, which gathers its controls through controlState(), its grids through
 * gridState() and its working texts. Entries are keyed by object or grid name, so within a window
 * two controls of one name would leave only the later one. The small helpers above them turn
 * titles, colours and exercise marks into strings.
 */
#include "tools/state_json.h"

#include "app/project1.h"
#include "blank_window/tform4.h"
#include "cells/cell_grid.h"
#include "controls/builders.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"
#include "decode_window/tform5.h"
#include "main_window/tform1.h"
#include "transposition_window/tform2.h"
#include "triangle_window/tform3.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace tools {
namespace {

// The title as the window's frame shows it: the unsaved-changes mark in place of "[*]".
QString shownTitle(const QWidget& window)
{
    // windowTitle() returns the placeholder itself: "Work[*]" becomes "Work*" with unsaved
    // changes, else "Work".
    QString title = window.windowTitle();
    return title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}

// Padded with zeros to six hexadecimal digits: 255 gives "#0000FF".
QString colourName(cells::Rgb rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper(); }

QString exerciseName(cells::Exercise state)
{
    // Without a default label the compiler can warn when a new state is not handled here.
    switch (state) {
    case cells::Exercise::Open: return QStringLiteral("open");
    case cells::Exercise::Right: return QStringLiteral("right");
    case cells::Exercise::Wrong: return QStringLiteral("wrong");
    case cells::Exercise::Shown: return QStringLiteral("shown");
    case cells::Exercise::None: break;
    }
    return {};
}

QJsonArray strings(const QStringList& list)
{
    QJsonArray array;
    for (const QString& s : list)
        array.append(s);
    return array;
}

QString textOf(const QObject* control)
{
    // The first cast that fits decides, and the window title comes last, for a widget that is none
    // of the kinds above. An editable combo box gives the text in its edit, which need not be one
    // of its items.
    if (auto* memo = qobject_cast<const controls::Memo*>(control))
        return memo->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    if (auto* widget = qobject_cast<const QWidget*>(control); widget && widget->isWindow())
        return widget->windowTitle();
    return {};
}

// What the state shows of a cell.
struct CellLook {
    QString text;
    cells::Rgb background;
    cells::Rgb fontColor;
    bool visible;
    cells::Exercise exercise;

    // Looks that compare equal share one JSON object. Whatever gridState() writes for a cell must
    // therefore be a field here, or cells differing only in that value would all show the first
    // one's.
    bool operator==(const CellLook&) const = default;
};

size_t qHash(const CellLook& look, size_t seed = 0)
{
    // Must stay consistent with operator==: equal looks need equal hashes, so nothing may be
    // hashed that the comparison ignores.
    return qHashMulti(seed, look.text, look.background, look.fontColor, look.visible, int(look.exercise));
}

QJsonArray gridState(const cells::CellGrid& grid)
{
    // A grid of thousands of cells shows a few dozen looks: each look's object is made once
    // and shared by its cells, which spares the probe and the tests most of the allocations.
    QHash<CellLook, QJsonObject> looks;
    // Hidden cells are included, so an element's position is the cell's index, the same number a
    // script's click uses.
    QJsonArray cells;
    for (int i = 0; i < grid.size(); ++i) {
        const cells::Cell& cell = grid.at(i);
        const CellLook look{cell.text, cell.background, cell.fontColor, cell.visible, cell.exercise};
        // Ten cells with two different looks build two objects and append ten times.
        auto it = looks.find(look);
        if (it == looks.end()) {
            QJsonObject state{{QStringLiteral("text"), cell.text},
                              {QStringLiteral("background"), colourName(cell.background)},
                              {QStringLiteral("fontColor"), colourName(cell.fontColor)},
                              {QStringLiteral("visible"), cell.visible}};
            if (cell.exercise != cells::Exercise::None)
                state.insert(QStringLiteral("exercise"), exerciseName(cell.exercise));
            // insert() returns the new entry, so the iterator is valid on both ways to the append.
            // It is not kept beyond this round, since a later insert may move the entries.
            it = looks.insert(look, state);
        }
        cells.append(*it);
    }
    return cells;
}

} // namespace

QJsonObject formState(const controls::FormBase& form)
{
    QJsonObject controls;
    // Covers all levels, so nested controls stand side by side in one object. Children without a
    // kind or a name are left out.
    for (const QObject* child : form.findChildren<QObject*>()) {
        // The local object has the same name as the namespace; before "::" only namespaces and
        // types are looked up, so kindOf() is still found.
        if (!controls::kindOf(child).isEmpty() && !child->objectName().isEmpty())
            controls.insert(child->objectName(), controlState(child));
    }
    QJsonObject grids;
    for (const cells::CellGrid* grid : form.grids())
        grids.insert(grid->name(), gridState(*grid));
    QJsonObject texts;
    // Kept in a variable so that begin() and end() belong to the same container.
    const auto unitTexts = form.unitTexts();
    for (auto it = unitTexts.begin(); it != unitTexts.end(); ++it)
        texts.insert(it.key(), it.value());
    return {{QStringLiteral("visible"), form.isVisible()},
            {QStringLiteral("caption"), shownTitle(form)},
            {QStringLiteral("controls"), controls},
            {QStringLiteral("grids"), grids},
            {QStringLiteral("texts"), texts}};
}

QJsonObject controlState(const QObject* control)
{
    const QString kind = controls::kindOf(control);
    QJsonObject state{{QStringLiteral("kind"), kind}};
    // A timer has no text or geometry; its "enabled" tells whether it is running.
    if (auto* timer = qobject_cast<const QTimer*>(control)) {
        state.insert(QStringLiteral("enabled"), timer->isActive());
        state.insert(QStringLiteral("interval"), timer->interval());
        return state;
    }
    auto* widget = qobject_cast<const QWidget*>(control);
    if (!widget)
        return state;
    state.insert(QStringLiteral("text"), textOf(control));
    state.insert(QStringLiteral("enabled"), widget->isEnabled());
    // isHidden() is true only for a control hidden itself. isVisible() would also be false for
    // every control of a window that is not shown.
    state.insert(QStringLiteral("visible"), !widget->isHidden());
    // Positions count from the parent widget, so a control in a group box is measured from the
    // box, not the window.
    const QRect geometry = widget->geometry();
    state.insert(QStringLiteral("left"), geometry.left());
    state.insert(QStringLiteral("top"), geometry.top());
    state.insert(QStringLiteral("width"), geometry.width());
    state.insert(QStringLiteral("height"), geometry.height());
    // A memo the learner fills in an exercise.
    if (const QString exercise = control->property("vicExercise").toString(); !exercise.isEmpty())
        state.insert(QStringLiteral("exercise"), exercise);
    if (auto* check = qobject_cast<const QCheckBox*>(control))
        state.insert(QStringLiteral("checked"), check->isChecked());
    if (auto* upDown = qobject_cast<const controls::UpDown*>(control)) {
        // The text was entered above for every widget; a spinner is described by its position and
        // range instead.
        state.remove(QStringLiteral("text"));
        state.insert(QStringLiteral("position"), upDown->position());
        state.insert(QStringLiteral("min"), upDown->min());
        state.insert(QStringLiteral("max"), upDown->max());
    }
    if (auto* combo = qobject_cast<const QComboBox*>(control)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // -1 when nothing is selected, otherwise a position in "items", whose order is the combo
        // box's own.
        state.insert(QStringLiteral("itemIndex"), combo->currentIndex());
        state.insert(QStringLiteral("items"), strings(items));
    }
    if (auto* radio = qobject_cast<const controls::RadioGroup*>(control)) {
        state.insert(QStringLiteral("itemIndex"), radio->itemIndex());
        state.insert(QStringLiteral("items"), strings(radio->items()));
    }
    if (auto* bar = qobject_cast<const controls::StatusBar*>(control)) {
        state.remove(QStringLiteral("text"));
        state.insert(QStringLiteral("panels"), strings(bar->panelTexts()));
    }
    return state;
}

QJsonObject windowsState(const Project1& project)
{
    // QJsonObject sorts its keys, so the printed order does not depend on the order of insertion,
    // here or in the objects nested inside.
    return {{QStringLiteral("Form1"), formState(project.form1())},
            {QStringLiteral("Form2"), formState(project.form2())},
            {QStringLiteral("Form3"), formState(project.form3())},
            {QStringLiteral("Form4"), formState(project.form4())},
            {QStringLiteral("Form5"), formState(project.form5())}};
}

} // namespace tools
