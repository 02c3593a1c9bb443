/*
 * Carries out a script line as an action on the program's windows. perform() cuts the line into
 * verb, target and argument, and tryPerform() follows the dotted target from window to grid or
 * control and then acts on the verb. The answer travels back as a string: empty for done, anything
 * else is the reason perform() stores with the line number. Cells are painted, not widgets, so a
 * grid is reached through the surface that draws it. Clicks and typing arrive as mouse and key
 * events, while the other verbs call the window, timer, control or project directly.
 */
#include "tools/script_runner.h"

#include "tools/keyboard.h"

#include "app/project1.h"
#include "app/typing.h"
#include "blank_window/tform4.h"
#include "cell_view/cell_surface.h"
#include "controls/form_base.h"
#include "controls/filtered_line_edit.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"
#include "decode_window/tform5.h"
#include "main_window/tform1.h"
#include "transposition_window/tform2.h"
#include "triangle_window/tform3.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace tools {
namespace {

const QString kDisabled = QStringLiteral("disabled");

// A radio button may take clicks only on its mark and label, so the middle of a wide one could
// miss. A widget 100 by 20 is clicked at (4, 10), one 6 wide at x = 3, still inside it.
QPoint leftMiddle(const QWidget* widget) { return {std::min(4, widget->width() / 2), widget->height() / 2}; }

const cells::CellGrid* gridNamed(const QWidget* form, const QString& name)
{
    const auto* base = qobject_cast<const controls::FormBase*>(form);
    if (!base)
        return nullptr;
    // Without a match the caller looks for a control of that name, so a grid wins over a control
    // named alike.
    for (const cells::CellGrid* grid : base->grids()) {
        if (grid->name() == name)
            return grid;
    }
    return nullptr;
}

QPoint centreOf(const cells::Cell& cell) { return {cell.left + cell.width / 2, cell.top + cell.height / 2}; }

// The surface that paints a grid: the one that finds one of the grid's visible cells under it.
cells::CellSurface* surfaceOf(QWidget* form, const cells::CellGrid& grid)
{
    for (cells::CellSurface* surface : form->findChildren<cells::CellSurface*>()) {
        // Grids are compared by address, and one visible cell that answers is enough. A grid whose
        // cells are all hidden has no surface here and is refused as not shown, even for typing.
        for (int i = 0; i < grid.size(); ++i) {
            if (grid.at(i).visible && surface->cellAt(centreOf(grid.at(i))).first == &grid)
                return surface;
        }
    }
    return nullptr;
}

// A click on a cell, or keys typed into the grid's surface with the cell that has the focus.
QString performOnGrid(QWidget* form, const cells::CellGrid& grid, const QString& verb, const QStringList& parts,
                      const QString& argument)
{
    cells::CellSurface* surface = surfaceOf(form, grid);
    if (!surface)
        return QStringLiteral("grid not shown");
    if (verb == QLatin1String("type")) {
        // The index in the target is not read for typing: the keys go to the cell with the focus,
        // so a script clicks the wanted cell first.
        typeText(surface, unescapeScriptText(argument));
        return {};
    }
    bool ok = false;
    // A missing third part reads as an empty string, which toInt() rejects like any other text
    // that is no number. The range must be checked before at(index) is called.
    const int index = parts.value(2).toInt(&ok);
    if (verb != QLatin1String("click") || !ok || index < 0 || index >= grid.size())
        return QStringLiteral("bad syntax");
    if (!grid.at(index).visible)
        return QStringLiteral("cell hidden");
    QTest::mouseClick(surface, Qt::LeftButton, {}, centreOf(grid.at(index)));
    return {};
}

} // namespace

QString unescapeScriptText(const QString& text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Both characters of a pair are consumed together, so two backslashes and an n give one
        // backslash and an n, not a line break. A backslash before any other character, or at the
        // very end, stays as it is.
        if (text[i] == u'\\' && i + 1 < text.size() && (text[i + 1] == u'n' || text[i + 1] == u'\\')) {
            result += text[i + 1] == u'n' ? QChar(u'\n') : QChar(u'\\');
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

QWidget* ScriptRunner::window(const QString& name) const
{
    for (QWidget* form : {static_cast<QWidget*>(&project_.form1()), static_cast<QWidget*>(&project_.form2()),
                          static_cast<QWidget*>(&project_.form3()), static_cast<QWidget*>(&project_.form4()),
                          static_cast<QWidget*>(&project_.form5())}) {
        if (form->objectName() == name)
            return form;
    }
    return nullptr;
}

void ScriptRunner::perform(const QString& line, int lineNumber)
{
    // verb, target, then the rest of the line as the argument: texts may hold blanks.
    QString rest = line;
    if (rest.endsWith(u'\r'))
        rest.chop(1);
    // Only leading blanks go; trailing ones belong to the argument and are typed.
    while (rest.startsWith(u' ') || rest.startsWith(u'\t'))
        rest.remove(0, 1);
    if (rest.trimmed().isEmpty() || rest.startsWith(u'#'))
        return;
    const QString verb = rest.section(u' ', 0, 0);
    // One blank separates the parts: "type Form1.Memo1 a b" gives "type", "Form1.Memo1" and "a b",
    // and a second blank before the a would be part of the text. When nothing follows, mid()
    // starts past the end and returns an empty string.
    rest = rest.mid(verb.size() + 1);
    const QString target = rest.section(u' ', 0, 0);
    const QString argument = rest.mid(target.size() + 1);
    const QString trimmed = line.trimmed();
    const QString why = tryPerform(verb, target, argument);
    if (!why.isEmpty())
        refused_.push_back({lineNumber, trimmed, why});
}

QString ScriptRunner::tryPerform(const QString& verb, const QString& target, const QString& argument)
{
    // The work as a file, as the dialogs do once the file is chosen; a failure shows its box.
    if (verb == QLatin1String("save") || verb == QLatin1String("open")) {
        // perform() has split the path at its first blank: "my work" arrives as "my" and "work"
        // and is joined again here. Without a blank the join leaves one at the end, which
        // trimmed() removes.
        const QString path = QString(target + u' ' + argument).trimmed();
        if (path.isEmpty())
            return QStringLiteral("bad syntax");
        if (verb == QLatin1String("save"))
            project_.saveWork(path);
        else
            project_.openWork(path);
        return {};
    }
    const QStringList parts = target.split(u'.');
    QWidget* form = window(parts.value(0));
    if (!form)
        return QStringLiteral("unknown window");
    if (verb == QLatin1String("close") && parts.size() == 1) {
        form->close();
        return {};
    }
    if (parts.size() < 2)
        return QStringLiteral("bad syntax");
    if (const cells::CellGrid* grid = gridNamed(form, parts[1]))
        return performOnGrid(form, *grid, verb, parts, argument);
    // The search goes through all levels, so a control inside a group box is named without the
    // box.
    QObject* object = form->findChild<QObject*>(parts[1]);
    if (!object)
        return QStringLiteral("unknown control");

    // A timer is no widget, so this must come before the cast to QWidget below.
    if (verb == QLatin1String("tick")) {
        auto* timer = qobject_cast<QTimer*>(object);
        if (!timer)
            return QStringLiteral("not a timer");
        if (!timer->isActive())
            return QStringLiteral("timer stopped");
        // Runs the timer's handlers now instead of after its interval; invoked by name because
        // QTimer keeps the emitting of timeout to itself.
        QMetaObject::invokeMethod(timer, "timeout");
        return {};
    }
    auto* control = qobject_cast<QWidget*>(object);
    if (!control)
        return QStringLiteral("not a control");
    // Needed above all for set and select, which change the control by a call that a disabled
    // state need not stop. A control also counts as disabled when its parent is.
    if (!control->isEnabled())
        return kDisabled;

    if (verb == QLatin1String("click")) {
        if (auto* radio = qobject_cast<controls::RadioGroup*>(control)) {
            bool ok = false;
            const int index = parts.value(2).toInt(&ok);
            if (!ok || index < 0 || index >= radio->items().size())
                return QStringLiteral("bad syntax");
            QTest::mouseClick(radio->item(index), Qt::LeftButton, {}, leftMiddle(radio->item(index)));
            return {};
        }
        QTest::mouseClick(control, Qt::LeftButton, {}, leftMiddle(control));
        return {};
    }
    if (verb == QLatin1String("type")) {
        typeText(control, unescapeScriptText(argument));
        return {};
    }
    if (verb == QLatin1String("set"))
        return typing::pasteText(control, unescapeScriptText(argument)) ? QString()
                                                                         : QStringLiteral("not an editable control");
    if (verb == QLatin1String("select")) {
        auto* combo = qobject_cast<QComboBox*>(control);
        bool ok = false;
        const int index = argument.trimmed().toInt(&ok);
        // The null test comes first because count() is called on the same pointer. With four
        // entries 0 to 3 are accepted; -1, which would clear the selection, is refused.
        if (!combo || !ok || index < 0 || index >= combo->count())
            return QStringLiteral("bad syntax");
        combo->setCurrentIndex(index);
        return {};
    }
    if (verb == QLatin1String("up") || verb == QLatin1String("down")) {
        auto* upDown = qobject_cast<controls::UpDown*>(control);
        if (!upDown)
            return QStringLiteral("not a spinner");
        // Aims near the top or bottom edge: at a height of 20, up clicks at y = 2 and down at y =
        // 17.
        const int y = verb == QLatin1String("up") ? 2 : upDown->height() - 3;
        QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(upDown->width() / 2, y));
        return {};
    }
    return QStringLiteral("bad syntax");
}

} // namespace tools
