/*
 * Drives the program's five windows with random user actions drawn from one seed and checks after
 * each action that nothing broke. run() is the loop: nextAction() builds an Action from a
 * description and a closure, stateBefore() notes what the program shows, the closure is performed,
 * and afterAction() compares the two states. An action's random numbers are drawn while it is
 * built, so its description is complete before it runs. The members set by afterAction() and
 * handOver() remember hand edits, blanks and the message handed over, and from these the checks
 * decide whether a decoding has to succeed.
 */
#include "tools/exerciser/exerciser.h"

#include "tools/exerciser/checks.h"
#include "tools/exerciser/hand_over.h"
#include "tools/keyboard.h"

#include "app/project1.h"
#include "cell_view/cell_surface.h"
#include "exercise_view/exercise_desk.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"
#include "main_window/tform1.h"
#include "transposition_window/tform2.h"
#include "triangle_window/tform3.h"
#include "blank_window/tform4.h"
#include "decode_window/tform5.h"
#include "text_rules/user_error.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <exception>
#include <limits>

namespace exerciser {
namespace {

// A Finding carries this many of the latest descriptions, the failing action among them as the
// last.
constexpr int kRecentActions = 12;
// The windows paint what changed after every so many actions: painting after each one was
// half the run under the sanitizers, and every tenth still leaves hundreds of paints of
// each shown window a seed.
constexpr int kActionsPerPaint = 10;
// How many actions after a hand-over the decoding's next step is the likely one.
constexpr int kDecodingPlanActions = 12;
// How many actions after a cleaning the encoding's next step is the likely one: fourteen
// steps over three windows, some of them exercises.
constexpr int kEncodingPlanActions = 60;
// How often a cleaning starts such a plan, per cent: the rest of the runs wander.
constexpr int kEncodingPlanChance = 30;

// How a control is written in a description: line breaks and control characters escaped,
// long texts cut.
QString shown(const QString& text)
{
    // The text is cut before it is escaped, so the result can be longer than 60 characters: 60
    // line breaks give 120.
    QString result;
    for (const QChar c : text.left(60)) {
        if (c == u'\n')
            result += QStringLiteral("\\n");
        else if (c == u'\\')
            result += QStringLiteral("\\\\");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            result += c;
    }
    // The count is that of the whole text, not of the part cut off.
    if (text.size() > 60)
        result += QStringLiteral("... (%1 characters)").arg(text.size());
    return u'"' + result + u'"';
}

// In the widget's own coordinates, which is what QTest::mouseClick expects.
QPoint centre(const QWidget* widget) { return widget->rect().center(); }

// The name appears only in descriptions. The window and field keys are read as Latin-1 and must
// keep to it; the exercise keys, whose names hold umlauts in the source's UTF-8, are read with
// fromUtf8.
struct EditingKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// One entry is drawn with equal odds. Adding or removing one changes the range of the draw, and
// with it what a given seed does from there on.
const EditingKey kEditingKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Escape, Qt::NoModifier, "Esc"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
};

} // namespace

// The order carries meaning: deepestStep() takes the index in this list as the depth of a step, so
// a later entry wins over an earlier one. The names must be spelled exactly as controlName()
// builds them, or a step is never found. The decoding window's steps stand last.
const QStringList& procedureSteps()
{
    static const QStringList steps = {
        QStringLiteral("Form1.BitBtn2"), QStringLiteral("Form1.BitBtn6"), QStringLiteral("Form1.Button1"),
        QStringLiteral("Form1.Button2"), QStringLiteral("Form1.BitBtn7"), QStringLiteral("Form2.BitBtn2"),
        QStringLiteral("Form2.BitBtn7"), QStringLiteral("Form2.BitBtn3"), QStringLiteral("Form2.BitBtn4"),
        QStringLiteral("Form2.BitBtn5"), QStringLiteral("Form3.BitBtn2"), QStringLiteral("Form3.BitBtn3"),
        QStringLiteral("Form3.BitBtn4"), QStringLiteral("Form3.BitBtn5"), QStringLiteral("Form5.BitBtn2"), QStringLiteral("Form5.BitBtn3"), QStringLiteral("Form5.BitBtn4"),
        QStringLiteral("Form5.BitBtn5"), QStringLiteral("Form5.BitBtn6")};
    return steps;
}

// The name is built from the window's object name and the control's own. afterAction() compares
// these strings with fixed names such as "Form2.Edit2", so a change of the format has to be made
// there and in procedureSteps() as well.
QString controlName(const QWidget* control)
{
    const QWidget* window = control->window();
    QString name;
    if (auto* radio = qobject_cast<const QRadioButton*>(control)) {
        // A radio button is named by its group and its place in it, counted from 0: the third item
        // of a group G in Form1 is "Form1.G.2". Outside a group it falls through to its object
        // name.
        if (auto* group = qobject_cast<const controls::RadioGroup*>(radio->parentWidget())) {
            for (int i = 0; i < int(group->items().size()); ++i) {
                if (group->item(i) == radio)
                    name = group->objectName() + u'.' + QString::number(i);
            }
        }
    } else if (auto* combo = qobject_cast<const QComboBox*>(control->parentWidget()); combo && !control->objectName().size()) {
        // The line edit inside an editable combo box has no name of its own here, so it goes by
        // the name of the box.
        name = combo->objectName();
    }
    // A control without a name is given by its class, so a description never ends in a bare dot.
    if (name.isEmpty())
        name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                               : control->objectName();
    return control == window ? window->objectName() : window->objectName() + u'.' + name;
}

Exerciser::Exerciser(std::uint64_t seed) : seed_(seed), random_(seed)
{
    // A paste takes what an earlier run in this process left on the clipboard; a seed must
    // repeat its actions whatever ran before it.
    QGuiApplication::clipboard()->clear();
    startProgram();
}

// Defined here, where app/project1.h is included, because destroying the owned Project1 needs its
// complete type.
Exerciser::~Exerciser() = default;

void Exerciser::startProgram()
{
    // What was remembered about the previous program's windows means nothing to a new one: a
    // leftover hand edit or handed-over message would make the later checks compare against the
    // wrong run. The random stream and the figures carry on, since they belong to the whole seed.
    blanksAtEncoding_.reset();
    handOverEdits_ = {};
    finishedInMainWindow_.reset();
    handedOver_.reset();
    handedOverMatches_ = false;
    decodingPlan_ = 0;
    encodingPlan_ = 0;
    // The old program is destroyed before the new one is built. Assigning alone would construct
    // the second while the first still existed.
    project_.reset();
    // The word comes from the seeded stream, so the same seed gives each program start the same
    // value.
    project_ = std::make_unique<Project1>(messages_, random_.word());
    project_->showMainWindow();
    // The exerciser gives the ticks itself, so that a seed repeats itself whatever the
    // clock does; the timers stay active, so the program's own stop still shows.
    for (QWidget* window : windows()) {
        // The longest interval, 2147483647 ms, is almost 25 days, so no timeout comes by the clock
        // during a run. Stopped timers are left alone, because starting one would make it look
        // active to tickTimer().
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            if (timer->isActive())
                timer->start(std::numeric_limits<int>::max());
        }
    }
    // Showing the window queues events; they are handled before the first action looks for visible
    // controls.
    QCoreApplication::processEvents();
}

// The order matters: visibleWindows() keeps it, and pressNextStep() takes the last entry as the
// decoding window's step, so Form5 has to stay at the end.
QList<QWidget*> Exerciser::windows() const
{
    return {&project_->form1(), &project_->form2(), &project_->form3(), &project_->form4(), &project_->form5()};
}

QList<QWidget*> Exerciser::visibleWindows() const
{
    QList<QWidget*> visible;
    for (QWidget* window : windows()) {
        if (window->isVisible())
            visible << window;
    }
    return visible;
}

// Looks through the visible windows only and keeps the controls a user could reach at this moment.
// The list is out of date as soon as an action has run, so each maker asks for it afresh.
template <typename T>
QList<T*> Exerciser::usable() const
{
    QList<T*> controls;
    for (QWidget* window : visibleWindows()) {
        for (T* control : window->findChildren<T*>()) {
            if (control->isVisible() && control->isEnabled())
                controls << control;
        }
    }
    return controls;
}

QList<QWidget*> Exerciser::editableFields() const
{
    QList<QWidget*> fields;
    for (QLineEdit* edit : usable<QLineEdit>()) {
        // A line edit inside a combo box stands for the whole box. A box that cannot be edited has
        // no line edit and so does not turn up here; it is reached through chooseListItem().
        if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()))
            fields << combo;
        else if (!edit->isReadOnly())
            fields << edit;
    }
    for (controls::Memo* memo : usable<controls::Memo>()) {
        if (!memo->isReadOnly())
            fields << memo;
    }
    return fields;
}

Exerciser::Action Exerciser::clickOn(QWidget* control) { return clickOn(control, centre(control)); }

Exerciser::Action Exerciser::clickOn(QWidget* control, QPoint at)
{
    // The description starts with a verb and the control's name, separated by one space.
    // afterAction() takes the second word as the control, and run() counts uses by the first two
    // words.
    return Action{QStringLiteral("click ") + controlName(control),
                  [control, at] { QTest::mouseClick(control, Qt::LeftButton, {}, at); }, control->window()};
}

QPushButton* Exerciser::deepestStep(const QList<QWidget*>& windows)
{
    QPushButton* deepest = nullptr;
    int depth = -1;
    for (QWidget* window : windows) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            // A button missing from the list gets -1, which is never greater than the starting
            // depth of -1, so it is passed over. Form1.BitBtn7 with index 4 wins over
            // Form1.Button1 with index 2.
            const int place = int(procedureSteps().indexOf(controlName(button)));
            if (place > depth && button->isVisible() && button->isEnabled()) {
                deepest = button;
                depth = place;
            }
        }
    }
    return deepest;
}

std::optional<Exerciser::Action> Exerciser::clickButton()
{
    // BitBtn1 is left out in every window, but BitBtn3 only in the main window: in the other
    // windows that name belongs to a step of the procedure and must stay clickable.
    QList<QPushButton*> buttons;
    for (QPushButton* button : usable<QPushButton>()) {
        // Closing and the reset have actions of their own, with their own odds.
        if (button->objectName() != QLatin1String("BitBtn1") &&
            !(button->window() == &project_->form1() && button->objectName() == QLatin1String("BitBtn3")))
            buttons << button;
    }
    if (buttons.isEmpty())
        return std::nullopt;
    return clickOn(buttons[random_.below(int(buttons.size()))]);
}

// In one of the windows, the deepest step of its chain that is open now, so that runs get
// through all windows.
std::optional<Exerciser::Action> Exerciser::pressNextStep()
{
    // At most one candidate per window, so a window with many open steps is not favoured over one
    // with a single step.
    QList<QPushButton*> deepestByWindow;
    for (QWidget* window : visibleWindows()) {
        if (QPushButton* deepest = deepestStep({window}))
            deepestByWindow << deepest;
    }
    if (deepestByWindow.isEmpty())
        return std::nullopt;
    // The decoding window's first step is always open: it gets a fifth of the presses, so
    // that the encoding still gets through all its windows.
    QList<QPushButton*> encoding;
    for (QPushButton* step : deepestByWindow) {
        if (step->window() != &project_->form5())
            encoding << step;
    }
    // The lists differ in size only if the decoding window has an open step. If it is the only
    // one, it is taken without a draw; otherwise the 20 per cent chance decides.
    const bool decoding = encoding.size() < deepestByWindow.size() && (encoding.isEmpty() || random_.chance(20));
    const QList<QPushButton*>& from = decoding ? deepestByWindow : encoding;
    // With Form1, Form3 and Form5 each offering a step, Form5 is pressed in 20 of 100 cases and
    // the other two in 40 each. back() is Form5's step because windows() lists that window last.
    return clickOn(decoding ? from.back() : from[random_.below(int(from.size()))]);
}

std::optional<Exerciser::Action> Exerciser::clickCheckBox()
{
    const QList<QCheckBox*> boxes = usable<QCheckBox>();
    if (boxes.isEmpty())
        return std::nullopt;
    QCheckBox* box = boxes[random_.below(int(boxes.size()))];
    // A check box reacts to clicks on its indicator and label, not on the empty space beside them.
    // Six pixels from the left edge hits it however wide the box is, where its centre might miss.
    return clickOn(box, QPoint(6, box->height() / 2));
}

std::optional<Exerciser::Action> Exerciser::clickRadioItem()
{
    const QList<QRadioButton*> items = usable<QRadioButton>();
    if (items.isEmpty())
        return std::nullopt;
    QRadioButton* item = items[random_.below(int(items.size()))];
    // Clicked near the left edge for the same reason as a check box.
    return clickOn(item, QPoint(6, item->height() / 2));
}

std::optional<Exerciser::Action> Exerciser::typeIntoField()
{
    const QList<QWidget*> fields = editableFields();
    if (fields.isEmpty())
        return std::nullopt;
    QWidget* field = fields[random_.below(int(fields.size()))];
    // One text in twenty has 50 to 299 characters, the rest 1 to 12. The length goes unused when
    // the next line chooses a number instead.
    const int length = random_.chance(5) ? 50 + random_.below(250) : 1 + random_.below(12);
    const QString text = random_.chance(20) ? typedNumber(random_) : typedText(random_, length);
    // First a click into the field, where the user points, or Ctrl+A to type over it all.
    const int roll = random_.below(100);
    // The roll splits three ways: 0 to 39 clicks first, 40 to 69 types where the caret stands, 70
    // to 99 selects everything first.
    const bool clickFirst = roll < 40;
    const bool selectAllFirst = roll >= 70;
    // The lower bound of 1 keeps the range of the draw from being empty when the target has no
    // width yet. The position is drawn even if no click follows.
    const int clickX = random_.below(std::max(1, tools::keyTarget(field)->width()));
    const QString first = clickFirst       ? QStringLiteral(" after a click at x=%1").arg(clickX)
                          : selectAllFirst ? QStringLiteral(" over Ctrl+A")
                                           : QString();
    // The last two values tell run() and afterAction() that the action edits text and, if it
    // starts with a click, that it points into the text.
    return Action{QStringLiteral("type %1 %2%3").arg(controlName(field), shown(text), first),
                  [field, text, clickFirst, selectAllFirst, clickX] {
                      QWidget* target = tools::keyTarget(field);
                      if (clickFirst)
                          QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(clickX, target->height() / 2));
                      // Needed for the two cases without a click; after one that gave the target
                      // the focus it changes nothing, and the caret stays where the click put it.
                      target->setFocus();
                      if (selectAllFirst)
                          QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
                      tools::typeText(field, text);
                  },
                  field->window(), true, clickFirst};
}

std::optional<Exerciser::Action> Exerciser::pasteLongRun()
{
    const QList<QWidget*> fields = editableFields();
    if (fields.isEmpty())
        return std::nullopt;
    QWidget* field = fields[random_.below(int(fields.size()))];
    const QString run = pastedRun(random_);
    const bool replace = random_.chance(50);
    return Action{QStringLiteral("paste %1 %2%3").arg(controlName(field), shown(run),
                                                     replace ? QStringLiteral(" over Ctrl+A") : QString()),
                  [field, run, replace] {
                      QWidget* target = tools::keyTarget(field);
                      // The clipboard is filled only when the action is performed, and the run
                      // stays on it. A later Ctrl+V from pressEditingKey() pastes it again.
                      QGuiApplication::clipboard()->setText(run);
                      target->setFocus();
                      if (replace)
                          QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
                      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
                  },
                  field->window(), true};
}

std::optional<Exerciser::Action> Exerciser::pressEditingKey()
{
    const QList<QWidget*> fields = editableFields();
    if (fields.isEmpty())
        return std::nullopt;
    QWidget* field = fields[random_.below(int(fields.size()))];
    // The lambda below captures a copy of the entry, not the reference.
    const EditingKey& key = kEditingKeys[random_.below(int(std::size(kEditingKeys)))];
    // Marked as editing even for keys such as Left or Home: the mark means that the text may have
    // changed. Too many marks only cost a round-trip check, while a missed edit would be reported
    // as a breach of the program.
    return Action{QStringLiteral("key %1 %2").arg(controlName(field), QString::fromLatin1(key.name)), [field, key] {
                      QWidget* target = tools::keyTarget(field);
                      target->setFocus();
                      QTest::keyClick(target, key.key, key.modifiers);
                  },
                  field->window(), true};
}

std::optional<Exerciser::Action> Exerciser::chooseListItem()
{
    QList<QComboBox*> boxes;
    for (QComboBox* box : usable<QComboBox>()) {
        // An empty list has no item to draw.
        if (box->count() > 0)
            boxes << box;
    }
    if (boxes.isEmpty())
        return std::nullopt;
    QComboBox* box = boxes[random_.below(int(boxes.size()))];
    const int item = random_.below(box->count());
    return Action{QStringLiteral("select %1 %2").arg(controlName(box)).arg(item),
                  [box, item] { chooseItem(box, item); }, box->window()};
}

std::optional<Exerciser::Action> Exerciser::clickSpinner()
{
    const QList<controls::UpDown*> spinners = usable<controls::UpDown>();
    if (spinners.isEmpty())
        return std::nullopt;
    controls::UpDown* spinner = spinners[random_.below(int(spinners.size()))];
    const bool up = random_.chance(50);
    return Action{QStringLiteral("%1 %2").arg(up ? QStringLiteral("up") : QStringLiteral("down"), controlName(spinner)),
                  [spinner, up] {
                      // The upper part counts up, the lower part down. Both points lie equally far
                      // from their edge: with a height of 20 they are y = 2 and y = 17.
                      QTest::mouseClick(spinner, Qt::LeftButton, {},
                                        QPoint(spinner->width() / 2, up ? 2 : spinner->height() - 3));
                  },
                  spinner->window()};
}

std::optional<Exerciser::Action> Exerciser::closeWindow()
{
    // The main window is taken out because closing it ends the program, which endProgram() does at
    // its own, much lower odds.
    QList<QWidget*> secondary = visibleWindows();
    secondary.removeAll(&project_->form1());
    if (secondary.isEmpty())
        return std::nullopt;
    QWidget* window = secondary[random_.below(int(secondary.size()))];
    // The window's close button or the close of its title bar.
    auto* closeButton = window->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    if (closeButton && closeButton->isEnabled() && random_.chance(50))
        return clickOn(closeButton);
    return Action{QStringLiteral("close ") + window->objectName(), [window] { window->close(); }, window};
}

std::optional<Exerciser::Action> Exerciser::endProgram()
{
    // Either way the main window is hidden afterwards if the program lets it close; run() sees
    // that and starts a new program. This maker always returns an action.
    TForm1* main = &project_->form1();
    if (random_.chance(50))
        return clickOn(main->BitBtn1);
    return Action{QStringLiteral("close Form1"), [main] { main->close(); }, main};
}

std::optional<Exerciser::Action> Exerciser::tickTimer()
{
    // Goes through hidden windows too, since a timer can run on behind a closed window. The action
    // names no window, so run() activates none for it.
    QList<QTimer*> timers;
    for (QWidget* window : windows()) {
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            if (timer->isActive())
                timers << timer;
        }
    }
    if (timers.isEmpty())
        return std::nullopt;
    QTimer* timer = timers[random_.below(int(timers.size()))];
    // QTimer::timeout is a private signal and cannot be emitted from outside, so it is invoked by
    // name. What is connected to it runs at once, and the timer's own state is left as it is.
    return Action{QStringLiteral("tick %1.%2").arg(timer->parent()->objectName(), timer->objectName()),
                  [timer] { QMetaObject::invokeMethod(timer, "timeout"); }};
}

std::optional<Exerciser::Action> Exerciser::pressReset()
{
    QPushButton* reset = project_->form1().BitBtn3;
    if (!reset->isVisible() || !reset->isEnabled())
        return std::nullopt;
    return clickOn(reset);
}

std::optional<Exerciser::Action> Exerciser::pressWindowKey()
{
    const QList<QWidget*> windows = visibleWindows();
    if (windows.isEmpty())
        return std::nullopt;
    QWidget* window = windows[random_.below(int(windows.size()))];
    // Enter and Esc where no control takes them.
    static constexpr EditingKey kWindowKeys[] = {{Qt::Key_Return, Qt::NoModifier, "Return"},
                                                 {Qt::Key_Escape, Qt::NoModifier, "Esc"}};
    const EditingKey& key = kWindowKeys[random_.below(int(std::size(kWindowKeys)))];
    // The key goes to the window itself rather than to the widget in focus, which is how it
    // arrives when no control takes it.
    return Action{QStringLiteral("key %1 %2").arg(window->objectName(), QString::fromLatin1(key.name)),
                  [window, key] { QTest::keyClick(window, key.key, key.modifiers); }, window};
}

std::optional<Exerciser::Action> Exerciser::workExercise()
{
    // Finds the open desk in a visible window and then works either on one of its text fields or
    // on the cell in focus. A focus position below 0 means that no cell is in focus; it is tested
    // before current() is used, and then only the text fields remain to work on.
    exercise_view::ExerciseDesk* desk = nullptr;
    for (QWidget* window : visibleWindows()) {
        for (exercise_view::ExerciseDesk* candidate : window->findChildren<exercise_view::ExerciseDesk*>()) {
            if (candidate->isOpen())
                desk = candidate;
        }
    }
    if (!desk)
        return std::nullopt;
    // The memos now and then before the cells are done, always once they are.
    if (!desk->openFields().empty() && (desk->focusPosition() < 0 || desk->current()->solved() || random_.below(4) == 0))
        return workExerciseText(*desk);
    if (desk->focusPosition() < 0)
        return std::nullopt;
    const exercise::StepExercise& exercise = *desk->current();
    const int position = desk->focusPosition();
    const cells::CellGrid& grid = exercise.gridAt(position);
    const cells::Cell& cell = grid.at(exercise.indexAt(position));
    const QPoint centre(cell.left + cell.width / 2, cell.top + cell.height / 2);
    // The learner clicks the cell the desk has in focus, on the surface that shows it, then keys.
    cells::CellSurface* surface = nullptr;
    // Several surfaces in the window may have a cell at the same point, so the grid's address
    // decides, not the mere hit.
    for (cells::CellSurface* candidate : qobject_cast<QWidget*>(desk->parent())->findChildren<cells::CellSurface*>()) {
        if (candidate->cellAt(centre).first == &grid)
            surface = candidate;
    }
    if (!surface)
        return std::nullopt;
    QString keys;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString name;
    bool allFilled = true;
    // Filled means that each position has some entry, right or wrong.
    for (int p = 0; p < exercise.size(); ++p)
        allFilled = allFilled && !exercise.entry(p).isEmpty();
    const int roll = random_.below(100);
    // Once all is filled, 60 of 100 rolls ask for the check; of the rest, 60 to 67 type on to the
    // end and 68 to 99 press another key. While something is still empty, the same roll gives 25
    // right entries, 8 wrong ones, 35 runs to the end and 32 keys.
    if (allFilled && roll < 60) {
        key = Qt::Key_Return;
        modifiers = Qt::ControlModifier;
        name = QStringLiteral("Prüfen");
    } else if (roll < 25) {
        keys = exercise.solution(position);
        name = QStringLiteral("right");
    } else if (roll < 33) {
        const QString solution = exercise.solution(position);
        // Differs from the solution whatever it is: 7 in place of anything else, 3 in place of a
        // 7.
        keys = solution == QStringLiteral("7") ? QStringLiteral("3") : QStringLiteral("7");
        name = QStringLiteral("wrong");
    } else if (roll < 68) {
        // The rest of the step typed right, as a learner who knows it.
        for (int p = position; p < exercise.size(); ++p)
            keys += exercise.solution(p);
        name = QStringLiteral("right to the end");
    } else {
        static constexpr EditingKey kExerciseKeys[] = {
            {Qt::Key_Return, Qt::ControlModifier, "Prüfen"}, {Qt::Key_F1, Qt::NoModifier, "Tipp"},
            {Qt::Key_F2, Qt::NoModifier, "Lösung zeigen"},    {Qt::Key_F2, Qt::ShiftModifier, "Lösung zeigen (Schritt)"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"}, {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},           {Qt::Key_Down, Qt::NoModifier, "Down"}};
        const EditingKey& chosen = kExerciseKeys[random_.below(int(std::size(kExerciseKeys)))];
        key = chosen.key;
        modifiers = chosen.modifiers;
        name = QString::fromUtf8(chosen.name);
    }
    QWidget* window = surface->window();
    return Action{QStringLiteral("exercise %1 %2.%3 %4").arg(window->objectName(), grid.name()).arg(exercise.indexAt(position)).arg(name),
                  [surface, centre, keys, key, modifiers] {
                      // The click comes first, so that the focus stands on the intended cell.
                      // After it either the one key is pressed or the characters are typed; the
                      // branches above fill in only one of the two.
                      QTest::mouseClick(surface, Qt::LeftButton, {}, centre);
                      if (key != Qt::Key_unknown)
                          QTest::keyClick(surface, key, modifiers);
                      for (QChar c : keys) {
                          // Focus follows the cells; the keys go where the focus is.
                          QWidget* focused = surface->window()->focusWidget();
                          QTest::keyClicks(focused ? focused : surface, QString(c));
                      }
                  },
                  window};
}

std::optional<Exerciser::Action> Exerciser::workExerciseText(exercise_view::ExerciseDesk& desk)
{
    // The caller has made sure that there is at least one open field; with none the draw would
    // have nothing to choose from.
    const std::vector<QWidget*> fields = desk.openFields();
    QWidget* field = fields[std::size_t(random_.below(int(fields.size())))];
    QString text = desk.textSolution(field);
    const int roll = random_.below(100);
    // The whole text typed over what is there: right, or with one digit or letter wrong.
    if (roll < 40) {
        // Of 100 rolls, 10 type the text with a mistake, 30 type it right and the other 60 press
        // one of the keys below.
        const bool wrong = roll < 10;
        // The mistake goes into the first character that is not white space, so it changes the
        // content and not just the spacing: "12 34" becomes "72 34", and "70 51" becomes "30 51".
        const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("\\S")));
        if (wrong && at >= 0)
            text[at] = text[at] == u'7' ? u'3' : u'7';
        return Action{QStringLiteral("exercise %1.%2 %3").arg(field->window()->objectName(), field->objectName(),
                                                               wrong ? QStringLiteral("wrong") : QStringLiteral("right")),
                      [field, text] {
                          field->setFocus();
                          // Selects what is there, so that typing replaces it instead of adding to
                          // it.
                          QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                          tools::typeText(field, text);
                      },
                      field->window()};
    }
    static constexpr EditingKey kTextKeys[] = {{Qt::Key_Return, Qt::ControlModifier, "Prüfen"},
                                               {Qt::Key_F1, Qt::NoModifier, "Tipp"},
                                               {Qt::Key_F2, Qt::NoModifier, "Lösung zeigen"},
                                               {Qt::Key_F2, Qt::ShiftModifier, "Lösung zeigen (Schritt)"}};
    const EditingKey& key = kTextKeys[random_.below(int(std::size(kTextKeys)))];
    return Action{QStringLiteral("exercise %1.%2 %3").arg(field->window()->objectName(), field->objectName(),
                                                           QString::fromUtf8(key.name)),
                  [field, key] {
                      field->setFocus();
                      QTest::keyClick(field, key.key, key.modifiers);
                  },
                  field->window()};
}

// The text serves twice: in the action's description and as the key under which handOver() counts
// the source.
QString Exerciser::sourceName(Source source)
{
    switch (source) {
    case Source::MainWindow:
        return QStringLiteral("the main window's finished message");
    case Source::Core:
        return QStringLiteral("a message of the core");
    case Source::HollowNickel:
        return QStringLiteral("the 1953 message");
    case Source::Garbage:
        break;
    }
    return QStringLiteral("garbage");
}

Exerciser::HandOver Exerciser::chooseHandOver()
{
    HandOver chosen;
    // With a finished message the shares are 35 main window, 45 core, 10 the 1953 message and 10
    // garbage. Without one, the rolls below 35 fall through to the core, which then gets 80.
    const int roll = random_.below(100);
    const QString& finished = project_->work().triangles().finishedMessage;
    if (roll < 35 && !finished.isEmpty()) {
        chosen.source = Source::MainWindow;
        chosen.cipherText = finished;
        // The expected plain text is attached only if this very message passed the round trip in
        // checkFinishedMessage(). Otherwise the text is handed over with nothing to compare the
        // decoding with.
        if (finishedInMainWindow_ && finishedInMainWindow_->cipherText == finished)
            chosen.known = finishedInMainWindow_;
    } else if (roll < 80) {
        chosen.source = Source::Core;
        const bool historical = random_.chance(25);
        chosen.known = coreMessage(random_, historical ? cipher::Variant::Hayhanen1953 : cipher::Variant::Workbench);
    } else if (roll < 90) {
        chosen.source = Source::HollowNickel;
        chosen.known = hollowNickelMessage();
    } else {
        chosen.cipherText = random_.chance(50) ? pastedRun(random_) : typedText(random_, 1 + random_.below(80));
        return chosen;
    }
    // Key material is entered by hand for core messages, and for the others only when it is to be
    // mistaken. For those two sources handOver() clicks a button of the decoding window instead.
    if (chosen.known) {
        chosen.variant = chosen.known->variant;
        chosen.cipherText = chosen.known->cipherText;
        chosen.mistaken = random_.chance(15);
        if (chosen.mistaken)
            chosen.keyMaterial = mistaken(random_, chosen.known->material, chosen.variant);
        else if (chosen.source == Source::Core)
            chosen.keyMaterial = chosen.known->material;
    }
    return chosen;
}

// A message for the decoding window: the main window's finished one with the key material
// taken over from it, one the core encoded under random key material of either variant, the
// 1953 message, or garbage; the key material now and then mistaken in one place. The next
// steps of the decoding follow more often than not, with other actions between them.
std::optional<Exerciser::Action> Exerciser::handOverMessage()
{
    // Everything is chosen here and captured by value, so performing the action draws nothing more
    // and does exactly what the description says.
    const HandOver chosen = chooseHandOver();
    QString description =
        QStringLiteral("hand over to Form5 %1 %2").arg(sourceName(chosen.source), shown(chosen.cipherText));
    if (chosen.source == Source::Core && chosen.variant != cipher::Variant::Workbench)
        description += QStringLiteral(" under the %1 variant").arg(cipher::variantName(chosen.variant));
    if (chosen.keyMaterial)
        description += QStringLiteral(" with %1 key material (%2 %3 %4 %5)")
                           .arg(chosen.mistaken ? QStringLiteral("mistaken") : QStringLiteral("its"),
                                chosen.keyMaterial->keyword, chosen.keyMaterial->date, chosen.keyMaterial->agentNumber,
                                shown(chosen.keyMaterial->phrase));
    return Action{description, [this, chosen] { handOver(chosen); }, &project_->form5()};
}

void Exerciser::handOver(const HandOver& chosen)
{
    TForm1& form1 = project_->form1();
    TForm5& form5 = project_->form5();
    // Opened as the user would open it, by the main window's button, and only if it is not already
    // showing.
    if (!form5.isVisible())
        QTest::mouseClick(form1.BitBtn9, Qt::LeftButton, {}, centre(form1.BitBtn9));
    // run() activates an action's window only if it is visible beforehand, so a decoding window
    // opened just now has to be activated here.
    QApplication::setActiveWindow(&form5);
    switch (chosen.source) {
    case Source::HollowNickel:
        QTest::mouseClick(form5.BitBtn8, Qt::LeftButton, {}, centre(form5.BitBtn8));
        break;
    case Source::MainWindow:
        chooseVariant(form5, cipher::Variant::Workbench);
        pasteText(form5.Memo1, chosen.cipherText);
        QTest::mouseClick(form5.BitBtn7, Qt::LeftButton, {}, centre(form5.BitBtn7));
        break;
    case Source::Core:
        chooseVariant(form5, chosen.variant);
        pasteText(form5.Memo1, chosen.cipherText);
        break;
    case Source::Garbage:
        pasteText(form5.Memo1, chosen.cipherText);
        break;
    }
    // Entered last, so that mistaken key material replaces whatever the buttons above have put
    // into the fields.
    if (chosen.keyMaterial)
        enterKeyMaterial(form5, *chosen.keyMaterial, chosen.variant);

    handedOver_ = chosen.known;
    // The inputs are read back from the window after everything has been entered. Whether they
    // match is judged by these fields and not by the choice made before, so the expectation rests
    // on what the decoding will really work with.
    handedOverInputs_ = DecodeInputs::of(form5);
    handedOverMatches_ = handedOver_ && matches(handedOverInputs_, *handedOver_);
    ++figures_.handOvers[sourceName(chosen.source)];
    figures_.matchingHandOvers += handedOverMatches_ ? 1 : 0;
    // From here on nextAction() prefers pressDecodingStep() until the count runs out or the last
    // step is pressed.
    decodingPlan_ = kDecodingPlanActions;
}

// The decoding window's deepest open step; after "Klartext" the plan is done.
std::optional<Exerciser::Action> Exerciser::pressDecodingStep()
{
    TForm5& form5 = project_->form5();
    if (!form5.isVisible())
        return std::nullopt;
    QPushButton* deepest = nullptr;
    // Listed in the order of the procedure, so the last enabled one is the deepest.
    for (QPushButton* step : {form5.BitBtn2, form5.BitBtn3, form5.BitBtn4, form5.BitBtn5, form5.BitBtn6}) {
        if (step->isEnabled())
            deepest = step;
    }
    if (!deepest)
        return std::nullopt;
    if (deepest == form5.BitBtn6)
        decodingPlan_ = 0;
    return clickOn(deepest);
}

// The encoding's deepest open step over its three windows; an exercise left open is worked
// first, since the next step waits for it.
std::optional<Exerciser::Action> Exerciser::pressEncodingStep()
{
    // Only the encoding's exercise counts here. One left open in the decoding does not hold up
    // these steps.
    if (project_->work().openExercise(work::Direction::Encoding))
        return workExercise();
    // The decoding window's steps come last in procedureSteps() and would win over every step of
    // the encoding, so that window is taken out.
    QList<QWidget*> encoding = visibleWindows();
    encoding.removeAll(&project_->form5());
    QPushButton* deepest = deepestStep(encoding);
    if (!deepest)
        return std::nullopt;
    return clickOn(deepest);
}

// Taken just before an action. A step counts as done when its button was enabled here and is
// disabled afterwards, which works whichever way the step was triggered. The texts show whether
// the action produced a new message or a new decoding.
Exerciser::Before Exerciser::stateBefore() const
{
    return {project_->work().triangles().finishedMessage, project_->form5().results().decodedText,
            project_->form1().Button2->isEnabled(),
            project_->form2().BitBtn2->isEnabled(),    project_->form2().BitBtn4->isEnabled(),
            project_->form3().BitBtn2->isEnabled()};
}

// Keeps the record of hand edits up to date and then checks results that are new since the action.
// It must run before run() clears the messages, because an empty message list is how it tells that
// a step went through.
QStringList Exerciser::afterAction(const Action& action, const Before& before)
{
    TForm1& form1 = project_->form1();
    const TForm2& form2 = project_->form2();
    const TForm3& form3 = project_->form3();
    // The second word of the description: for a text typed into Form2.Edit2 it is "Form2.Edit2",
    // whatever spaces the typed text holds, since that comes later.
    const QString control = action.description.section(u' ', 1, 1);
    const bool withoutMessage = messages_.messages().empty();
    // The reset sends both transposition windows back to their start.
    if (action.description == QLatin1String("click Form1.BitBtn3")) {
        handOverEdits_ = {};
        blanksAtEncoding_.reset();
    }
    // Both conditions are needed: Button2 has closed and BitBtn7 has opened, so the encoding went
    // through. The positions are noted now because the spinners can still be moved afterwards, and
    // whyUndecodable() compares the two.
    if (before.encodingOpen && !form1.Button2->isEnabled() && form1.BitBtn7->isEnabled())
        blanksAtEncoding_ = cipher::Blanks{form1.UpDown1->position(), form1.UpDown2->position()};

    // Fetching the keys writes key 2 afresh, the transposition the read-out.
    if (before.keyFetchOpen && !form2.BitBtn2->isEnabled())
        handOverEdits_.key2 = false;
    if (before.transpositionOpen && !form2.BitBtn4->isEnabled())
        handOverEdits_.readOut = false;
    // An edit counts only once it is used. Typing into key 2 sets this mark, and laying the key
    // copies it into key2Laid. Fetching the keys again before that clears it, and the finished
    // message is then checked as usual.
    if (action.editsText && control == QLatin1String("Form2.Edit2"))
        handOverEdits_.key2 = true;
    if (action.editsText && control == QLatin1String("Form2.Memo2"))
        handOverEdits_.readOut = true;
    // A snapshot at the moment of laying: an edit made to the field later does not reach the table
    // already laid, so it must not change this value.
    if (before.keyLayingOpen && !form3.BitBtn2->isEnabled())
        handOverEdits_.key2Laid = handOverEdits_.key2;
    // The same kind of snapshot for the read-out, taken only if the click brought no message.
    if (action.description == QLatin1String("click Form3.BitBtn4") && withoutMessage)
        handOverEdits_.readOutWritten = handOverEdits_.readOut;

    // Counts only steps of the procedure that went through; the decoding window's other buttons
    // are not in the list.
    if (action.description.startsWith(QLatin1String("click Form5.")) && procedureSteps().contains(control) &&
        withoutMessage)
        ++figures_.decodingStepsDone[control];

    // The random number is drawn only after a cleaning that brought no message, because the
    // conditions before it are tested first.
    if (action.description == QLatin1String("click Form1.BitBtn2") && withoutMessage &&
        random_.chance(kEncodingPlanChance))
        encodingPlan_ = kEncodingPlanActions;

    QStringList breaches;
    const QString& finished = project_->work().triangles().finishedMessage;
    // Only a changed message is checked, so an unchanged one is not decoded again after every
    // later action. The plan ends here, since the encoding has reached its goal.
    if (!finished.isEmpty() && finished != before.finishedMessage) {
        encodingPlan_ = 0;
        breaches += checkFinishedMessage();
    }
    const QString& decoded = project_->form5().results().decodedText;
    if (!decoded.isEmpty() && decoded != before.decodedText)
        breaches += checkPlainText();
    return breaches;
}

// Only a message made as the main window handed it on can decode with what the window shows.
QString Exerciser::whyUndecodable(const cipher::KeyMaterial& shown) const
{
    // Returns the first reason that applies, or an empty text if the message has to decode. The
    // reason is also the key under which such messages are counted, so its wording must stay fixed
    // for the figures to add up.
    if (handOverEdits_.key2Laid || handOverEdits_.readOutWritten)
        return QStringLiteral("key 2 or the read-out changed by hand on the way");
    const std::optional<work::Board>& board = project_->work().board();
    // If no encoding was recorded, the empty optional is unequal to any blanks, and the message
    // counts as undecodable. A missing board is treated as one with an empty keyword.
    if (blanksAtEncoding_ != shown.blanks || (board ? board->keyword : QString()) != shown.keyword)
        return QStringLiteral("a board not laid with the keyword and blanks the encoding used");
    // Only a refusal of the input is an expected answer. Any other exception passes through.
    try {
        cipher::checkKeyMaterial(cipher::Rules{}, shown);
    } catch (const text_rules::UserError&) {
        return QStringLiteral("key material the core refuses");
    }
    return {};
}

QStringList Exerciser::checkFinishedMessage()
{
    const TForm1& form1 = project_->form1();
    const QString& finished = project_->work().triangles().finishedMessage;
    const cipher::KeyMaterial material = shownKeyMaterial(form1);
    // Cleared first, so that on each early return no older message stays marked as decodable.
    finishedInMainWindow_.reset();
    if (const QString undecodable = whyUndecodable(material); !undecodable.isEmpty()) {
        ++figures_.finishedUndecodable[undecodable];
        return {};
    }
    ++figures_.finishedDecoded;
    const QStringList breaches = roundTripBreaches(finished, material, project_->work().cleanedText());
    // Kept only after a clean round trip, so that a later hand-over can rely on it. The cleaned
    // text takes the place of the expected beginning of the plain text.
    if (breaches.isEmpty())
        finishedInMainWindow_ = MessageToDecode{cipher::Variant::Workbench, material, finished, project_->work().cleanedText()};
    return breaches;
}

QStringList Exerciser::checkPlainText()
{
    const TForm5& form5 = project_->form5();
    // If any input was changed since the hand-over, nothing is known about the right result and
    // the check is skipped. A match also implies that handedOver_ holds a value, which is used
    // below.
    if (!handedOverMatches_ || DecodeInputs::of(form5) != handedOverInputs_)
        return {};
    ++figures_.plainTextsChecked;
    return plainTextBreaches(form5.results().decodedText, handedOver_->plainTextStart);
}

Exerciser::Action Exerciser::nextAction()
{
    // Pairs a weight with the method that builds the action. The method may return nothing when
    // the windows offer it no target, and the draw is then repeated.
    struct Kind {
        int weight;
        std::optional<Action> (Exerciser::*make)();
    };
    // Odds per thousand actions. Ending the program and the reset stay rare enough for
    // the steps to get deep into the procedure between them.
    static constexpr Kind kKinds[] = {
        {260, &Exerciser::clickButton},   {50, &Exerciser::clickCheckBox},   {30, &Exerciser::clickRadioItem},
        {150, &Exerciser::typeIntoField}, {20, &Exerciser::pasteLongRun},    {80, &Exerciser::pressEditingKey},
        {60, &Exerciser::chooseListItem}, {180, &Exerciser::clickSpinner},   {20, &Exerciser::closeWindow},
        {60, &Exerciser::tickTimer},      {20, &Exerciser::pressReset},      {30, &Exerciser::pressWindowKey},
        {300, &Exerciser::pressNextStep}, {2, &Exerciser::endProgram},    {15, &Exerciser::handOverMessage},
        {400, &Exerciser::workExercise},
    };
    // The count goes down with each action, whether or not a planned step is taken, so a plan
    // cannot last forever. In a quarter of the cases, or when no step is open, the ordinary draw
    // below decides. While a decoding plan runs, the encoding plan waits with its count unchanged.
    if (decodingPlan_ > 0) {
        --decodingPlan_;
        if (random_.chance(75)) {
            if (std::optional<Action> step = pressDecodingStep())
                return *step;
        }
    } else if (encodingPlan_ > 0) {
        --encodingPlan_;
        if (random_.chance(75)) {
            if (std::optional<Action> step = pressEncodingStep())
                return *step;
        }
    }
    // The weights are relative to their sum, now 1677: the 300 of pressNextStep() are about 18 per
    // cent of the draws. Changing one weight shifts the share of all the others.
    int total = 0;
    for (const Kind& kind : kKinds)
        total += kind.weight;
    // Draws again until some kind has an action to offer. The loop comes to an end because
    // endProgram() can always supply one.
    for (;;) {
        int roll = random_.below(total);
        for (const Kind& kind : kKinds) {
            // Walks through the table, taking off each weight passed: a roll of 300 leaves 40
            // after the 260 of clickButton, which is below 50 and so chooses clickCheckBox.
            if (roll < kind.weight) {
                if (std::optional<Action> action = (this->*kind.make)())
                    return *action;
                break;
            }
            roll -= kind.weight;
        }
    }
}

std::optional<Finding> Exerciser::run(long long actions)
{
    QStringList recent;
    for (long long index = 0; index < actions; ++index) {
        const Action action = nextAction();
        // Reported before the action is performed, so that the listener has its name even if
        // performing it ends the process.
        if (listener_)
            listener_(index, action.description);
        recent << action.description;
        if (recent.size() > kRecentActions)
            recent.removeFirst();

        QStringList breaches;
        // Taken after the action is built and before it is performed, so that any difference comes
        // from the action alone.
        const Before before = stateBefore();
        try {
            // A line edit settles how far its text is scrolled when it paints. Without a fresh
            // paint, a click at a given x could hit another character, depending on when the last
            // paint came.
            if (action.pointsIntoText)
                repaints_.paint();
            // Key presses and focus need the right window to be active. A hidden one is left
            // alone.
            if (action.window && action.window->isVisible() && QApplication::activeWindow() != action.window)
                QApplication::setActiveWindow(action.window);
            action.perform();
            // Events the action queued are handled inside the try block and before the checks, so
            // their effects and exceptions count towards this action.
            QCoreApplication::processEvents();
            if ((index + 1) % kActionsPerPaint == 0)
                repaints_.paint();
        } catch (const std::exception& e) {
            // Becomes a breach like any other; the checks below still run and may add more lines
            // to the same finding.
            breaches << QStringLiteral("an exception escaped a handler: %1").arg(QString::fromLocal8Bit(e.what()));
        }
        breaches += afterAction(action, before);
        ++figures_.actions;
        figures_.messages += qsizetype(messages_.messages().size());
        // Emptied after each action, so that afterAction() sees only the messages that its own
        // action caused.
        messages_.clear();
        // Counted by verb and control, such as "click Form1.BitBtn2", without the typed text,
        // which would make nearly every entry unique.
        ++figures_.uses[action.description.section(u' ', 0, 1)];

        breaches += invariantBreaches(*project_);
        // The first action with a breach ends the run. The index counts from 0, and with the seed
        // it tells how far to repeat the run.
        if (!breaches.isEmpty())
            return Finding{seed_, index, action.description, breaches, recent};

        // Closing the main window ends the program; the user starts it again.
        if (!project_->form1().isVisible()) {
            startProgram();
            ++figures_.programRuns;
        }
    }
    // The last actions may not have reached a multiple of kActionsPerPaint, so what they changed
    // is painted here.
    repaints_.paint();
    return std::nullopt;
}

} // namespace exerciser
