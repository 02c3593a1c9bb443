#pragma once

#include "tests/whole_procedure/procedure_steps.h"

#include "cell_view/cell_surface.h"
#include "exercise_view/exercise_desk.h"
#include "controls/memo.h"
#include "tools/keyboard.h"
#include "tools/state_json.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace test_support {

// The state of every window as the probe prints it, without what only an exercise shows: the
// cells' exercise states, the exercise bars and the scores.
inline QJsonObject withoutExercise(QJsonObject windows)
{
    static const QStringList kExerciseControls = {QStringLiteral("CheckBox2"),   QStringLiteral("CheckAtOnce"),
                                                  QStringLiteral("CheckButton"), QStringLiteral("HintButton"),
                                                  QStringLiteral("ShowButton"),  QStringLiteral("StatusLine")};
    for (const QString& formName : windows.keys()) {
        QJsonObject form = windows[formName].toObject();
        QJsonObject controls = form[QStringLiteral("controls")].toObject();
        for (const QString& name : kExerciseControls)
            controls.remove(name);
        for (const QString& name : controls.keys()) {
            QJsonObject control = controls[name].toObject();
            control.remove(QStringLiteral("exercise"));
            controls[name] = control;
        }
        form[QStringLiteral("controls")] = controls;
        QJsonObject grids = form[QStringLiteral("grids")].toObject();
        for (const QString& gridName : grids.keys()) {
            QJsonArray cells = grids[gridName].toArray();
            for (qsizetype i = 0; i < cells.size(); ++i) {
                QJsonObject cell = cells[i].toObject();
                cell.remove(QStringLiteral("exercise"));
                cells[i] = cell;
            }
            grids[gridName] = cells;
        }
        form[QStringLiteral("grids")] = grids;
        QJsonObject texts = form[QStringLiteral("texts")].toObject();
        texts.remove(QStringLiteral("ExerciseScore"));
        form[QStringLiteral("texts")] = texts;
        windows[formName] = form;
    }
    return windows;
}

// Where two states first differ, as a path of keys; empty when they are equal.
inline QString firstDifference(const QJsonValue& a, const QJsonValue& b, const QString& path = {})
{
    if (a.type() != b.type() || !(a.isObject() || a.isArray()))
        return a == b ? QString() : path + QStringLiteral(": ") + QString::fromUtf8(QJsonDocument(QJsonArray{a}).toJson(QJsonDocument::Compact)) +
                                        QStringLiteral(" / ") + QString::fromUtf8(QJsonDocument(QJsonArray{b}).toJson(QJsonDocument::Compact));
    if (a.isObject()) {
        const QJsonObject x = a.toObject();
        const QJsonObject y = b.toObject();
        QStringList keys = x.keys() + y.keys();
        keys.removeDuplicates();
        for (const QString& key : keys) {
            if (QString d = firstDifference(x.value(key), y.value(key), path + u'/' + key); !d.isEmpty())
                return d;
        }
        return {};
    }
    const QJsonArray x = a.toArray();
    const QJsonArray y = b.toArray();
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        if (QString d = firstDifference(x.at(i), y.at(i), path + u'/' + QString::number(i)); !d.isEmpty())
            return d;
    }
    return {};
}

// The fixture of a procedure done as exercises: the learner's keys go to the grid that has the
// focus, as they do on screen.
class ExerciseSteps : public ProcedureSteps {
protected:
    // Keys pressed into the control of the window that has the keyboard focus.
    static void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focused = window->focusWidget();
        ASSERT_NE(focused, nullptr) << "no control has the focus";
        QTest::keyClick(focused, key, modifiers);
    }
    static void typeKeys(QWidget* window, const QString& text)
    {
        for (QChar c : text) {
            QWidget* focused = window->focusWidget();
            ASSERT_NE(focused, nullptr) << "no control has the focus";
            QTest::keyClicks(focused, QString(c));
        }
    }

    // The texts a normal run left in the cells the exercise opened, in the exercise's order:
    // what the learner must type.
    static QString solutionOf(const exercise::StepExercise& exercise, const QJsonObject& normalRun,
                              const QString& formName)
    {
        QString solution;
        const QJsonObject grids = normalRun[formName].toObject()[QStringLiteral("grids")].toObject();
        for (int position = 0; position < exercise.size(); ++position) {
            const QJsonArray cells = grids[exercise.gridAt(position).name()].toArray();
            solution += cells[exercise.indexAt(position)].toObject()[QStringLiteral("text")].toString();
        }
        return solution;
    }

    // A mouse click on a cell, on the surface that shows its grid.
    static void clickCell(QWidget* window, const cells::CellGrid& grid, int index)
    {
        const cells::Cell& cell = grid.at(index);
        const QPoint centre(cell.left + cell.width / 2, cell.top + cell.height / 2);
        for (cells::CellSurface* surface : window->findChildren<cells::CellSurface*>()) {
            if (surface->cellAt(centre).first == &grid) {
                QTest::mouseClick(surface, Qt::LeftButton, {}, centre);
                return;
            }
        }
        ADD_FAILURE() << "no surface shows " << grid.name().toStdString();
    }
    static QString cellText(const QJsonObject& run, const QString& formName, const QString& gridName, int index)
    {
        return run[formName].toObject()[QStringLiteral("grids")].toObject()[gridName].toArray()[index]
            .toObject()[QStringLiteral("text")]
            .toString();
    }

    static QString controlText(const QJsonObject& run, const QString& formName, const QString& controlName)
    {
        return run[formName].toObject()[QStringLiteral("controls")].toObject()[controlName].toObject()
            [QStringLiteral("text")]
            .toString();
    }

    // Solves the desk's open step as a learner who knows the normal run: its cells key by key in
    // their order, its memos typed whole, then Ctrl+Return.
    static void solveByTyping(exercise_view::ExerciseDesk& desk, QWidget* window, const QJsonObject& normalRun)
    {
        ASSERT_TRUE(desk.isOpen());
        const QString formName = window->objectName();
        if (desk.current()->size() > 0) {
            clickCell(window, desk.current()->gridAt(0), desk.current()->indexAt(0));
            typeKeys(window, solutionOf(*desk.current(), normalRun, formName));
        }
        for (controls::Memo* memo : desk.openTexts())
            tools::typeText(memo, controlText(normalRun, formName, memo->objectName()).remove(u'\r'));
        press(window, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_FALSE(desk.isOpen()) << desk.statusText().toStdString();
    }

    // The windows as the probe shows them equal a normal run's, the exercise's own marks aside.
    void expectNormalRun(const QJsonObject& normalRun)
    {
        // Equal states are common and cheap to compare; only a difference is looked for.
        const QJsonObject now = withoutExercise(tools::windowsState(project()));
        const QJsonObject normal = withoutExercise(normalRun);
        if (now == normal)
            return;
        EXPECT_EQ(firstDifference(now, normal).toStdString(), std::string());
    }

    void switchExerciseMode(bool on)
    {
        if (form1().CheckBox2->isChecked() != on)
            click(&form1(), QStringLiteral("CheckBox2"));
    }
    exercise_view::ExerciseDesk& desk1() { return *form1().exerciseDesk(); }
};

} // namespace test_support
