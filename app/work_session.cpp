/*
 * Records what the user does as a list of steps and plays such a list back through the real
 * controls. follow hooks into a window's buttons and fields: pressing a step button captures the
 * inputs, questions answered meanwhile are added, and the click stores the finished step. document
 * gathers the steps, the present inputs and the open windows for saving; replay sets each step's
 * inputs, presses its button and sets the final inputs. While replaying_ is set, nothing is
 * recorded, no change is marked and questions are answered from the document.
 */
#include "app/work_session.h"

#include "app/project1.h"
#include "app/typing.h"
#include "cipher/variant.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/random_source.h"
#include "controls/up_down.h"
#include "decode_window/tform5.h"
#include "main_window/tform1.h"
#include "text_rules/user_error.h"
#include "transposition_window/tform2.h"
#include "triangle_window/tform3.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTimer>

using text_rules::ErrorCode;
using text_rules::UserError;
using work::Window;

namespace {

// The object name of the window a step is taken in.
QString formName(Window window)
{
    switch (window) {
    case Window::Main:
        return QStringLiteral("Form1");
    case Window::Transposition:
        return QStringLiteral("Form2");
    case Window::Triangles:
        return QStringLiteral("Form3");
    case Window::Decoding:
        return QStringLiteral("Form5");
    }
    return {};
}

// The direction's radio group has Reverse as item 0 and Forward as item 1. On the way back every
// index but 0, including -1 for no choice, reads as Forward.
int directionIndex(cipher::RestDirection direction) { return direction == cipher::RestDirection::Reverse ? 0 : 1; }
cipher::RestDirection directionAt(int index)
{
    return index == 0 ? cipher::RestDirection::Reverse : cipher::RestDirection::Forward;
}

work::SpunNumber spunNumber(const QLineEdit& field, const controls::UpDown& spinner)
{
    return {field.text(), spinner.position()};
}

// Puts inputs into the fields as a user would, and says which field did not take its value.
class InputSetter {
public:
    explicit InputSetter(const QString& path) : path_(path) {}

    // A field that already holds the wanted text is accepted even when disabled. Otherwise the
    // value is pasted and read back, so a filter that drops or changes a character leads to a
    // refusal instead of a silently different work.
    void text(QWidget& control, const QString& current, const QString& wanted, const QString& name,
              const std::function<QString()>& readBack) const
    {
        if (current == wanted)
            return;
        if (!control.isEnabled() || !typing::pasteText(&control, wanted) || readBack() != wanted)
            refuse(name, wanted);
    }

    void line(QLineEdit& field, const QString& wanted, const QString& name) const
    {
        text(field, field.text(), wanted, name, [&] { return field.text(); });
    }

    void memo(controls::Memo& memo, const QString& wanted, const QString& name) const
    {
        text(memo, memo.text(), wanted, name, [&] { return memo.text(); });
    }

    // An editable list: an item of the list is chosen, any other text typed.
    void list(QComboBox& box, const QString& wanted, const QString& name) const
    {
        if (box.currentText() == wanted)
            return;
        // setCurrentIndex does not emit activated, which a user's choice would, so it is emitted
        // by hand for the handlers that wait for it. After a successful choice the call to text
        // below finds the value in place and does nothing.
        if (const int index = box.findText(wanted); index >= 0 && box.isEnabled()) {
            box.setCurrentIndex(index);
            Q_EMIT box.activated(index);
        }
        text(box, box.currentText(), wanted, name, [&] { return box.currentText(); });
    }

    // A number in a field beside its spinner: the position typed first, then the text.
    void spun(QLineEdit& field, controls::UpDown& spinner, const work::SpunNumber& wanted, const QString& name) const
    {
        // Position and text are kept apart because a text such as "05" and the number 5 are not
        // the same string. With the spinner at 3 and {"05", 5} wanted, "5" is typed, the spinner
        // must then stand at 5, and "05" replaces the text.
        if (spinner.position() != wanted.position) {
            line(field, QString::number(wanted.position), name + QStringLiteral(".position"));
            if (spinner.position() != wanted.position)
                refuse(name + QStringLiteral(".position"), QString::number(wanted.position));
        }
        line(field, wanted.text, name + QStringLiteral(".text"));
    }

    // A spinner without a field of its own: its arrows clicked.
    void arrows(controls::UpDown& spinner, int wanted, const QString& name) const
    {
        while (spinner.isEnabled() && spinner.position() != wanted) {
            const int before = spinner.position();
            spinner.press(wanted > before ? controls::UpDown::Up : controls::UpDown::Down);
            // A press that moves nothing means the spinner is at its limit; without this check the
            // loop would not end. The comparison below then refuses the value.
            if (spinner.position() == before)
                break;
        }
        if (spinner.position() != wanted)
            refuse(name, QString::number(wanted));
    }

    void check(QAbstractButton& box, bool wanted, const QString& name) const
    {
        if (box.isChecked() == wanted)
            return;
        if (box.isEnabled())
            box.click();
        // Checked again after the click, since a disabled box was not clicked and a handler may
        // have set it back.
        if (box.isChecked() != wanted)
            refuse(name, wanted ? QStringLiteral("true") : QStringLiteral("false"));
    }

    // The wanted index must be an item of the group, because the item is clicked without a further
    // check. Callers pass 0 or 1 from directionIndex.
    void radio(controls::RadioGroup& group, int wanted, const QString& name) const
    {
        if (group.itemIndex() == wanted)
            return;
        if (group.isEnabled())
            group.item(wanted)->click();
        if (group.itemIndex() != wanted)
            refuse(name, group.items().value(wanted));
    }

    // Builds the name shown in a refusal: the path "steps[0].inputs.main" and the name "day" give
    // "steps[0].inputs.main.day", to which spun adds ".position" or ".text".
    QString field(const char* name) const { return path_ + u'.' + QLatin1String(name); }

private:
    [[noreturn]] void refuse(const QString& name, const QString& value) const
    {
        throw UserError(ErrorCode::FileFieldRefused, name, value);
    }

    QString path_;
};

void setMainInputs(TForm1& form, const work::MainInputs& inputs, const InputSetter& set)
{
    set.memo(*form.Memo1, inputs.message, set.field("message"));
    set.list(*form.ComboBox1, inputs.keyword, set.field("keyword"));
    set.spun(*form.Edit7, *form.UpDown3, inputs.day, set.field("day"));
    set.spun(*form.Edit8, *form.UpDown4, inputs.month, set.field("month"));
    set.spun(*form.Edit9, *form.UpDown5, inputs.year, set.field("year"));
    set.list(*form.ComboBox2, inputs.randomNumber, set.field("randomNumber"));
    set.list(*form.ComboBox3, inputs.phrase, set.field("phrase"));
    set.spun(*form.Edit5, *form.UpDown6, inputs.agent, set.field("agent"));
    // Blanks set by hand need the tick box cleared first; computed ones come from ticking it.
    if (!inputs.blanksComputed) {
        set.check(*form.CheckBox1, false, set.field("blanksComputed"));
        set.arrows(*form.UpDown1, inputs.blanks.first, set.field("firstBlank"));
        set.arrows(*form.UpDown2, inputs.blanks.second, set.field("secondBlank"));
    }
    // Does nothing more for blanks set by hand, whose box was cleared above. For computed ones it
    // ticks the box after the fields before it have their values.
    set.check(*form.CheckBox1, inputs.blanksComputed, set.field("blanksComputed"));
    set.radio(*form.RadioGroup1, directionIndex(inputs.direction), set.field("direction"));
}

void setDecodingInputs(TForm5& form, const work::DecodingInputs& inputs, const InputSetter& set)
{
    // findData gives -1 for a variant the list does not have, which is refused below before it
    // could be used as an index.
    const int variant = form.ComboBox1->findData(inputs.variant);
    if (form.ComboBox1->currentIndex() != variant) {
        if (!form.ComboBox1->isEnabled() || variant < 0)
            throw UserError(ErrorCode::FileFieldRefused, set.field("variant"), inputs.variant);
        form.ComboBox1->setCurrentIndex(variant);
    }
    set.line(*form.Edit2, inputs.keyword, set.field("keyword"));
    set.spun(*form.Edit3, *form.UpDown1, inputs.day, set.field("day"));
    set.spun(*form.Edit4, *form.UpDown2, inputs.month, set.field("month"));
    set.spun(*form.Edit5, *form.UpDown3, inputs.year, set.field("year"));
    set.line(*form.Edit6, inputs.phrase, set.field("phrase"));
    set.spun(*form.Edit7, *form.UpDown4, inputs.agent, set.field("agent"));
    // The blanks are touched only when they differ from the wanted ones. The box is cleared first
    // so that the arrows can be used, and the check after this block puts it into its wanted
    // state.
    if (inputs.firstBlank != spunNumber(*form.Edit8, *form.UpDown5) ||
        inputs.secondBlank != spunNumber(*form.Edit9, *form.UpDown6)) {
        set.check(*form.CheckBox1, false, set.field("blanksComputed"));
        set.arrows(*form.UpDown5, inputs.firstBlank.position, set.field("firstBlank.position"));
        set.arrows(*form.UpDown6, inputs.secondBlank.position, set.field("secondBlank.position"));
    }
    set.check(*form.CheckBox1, inputs.blanksComputed, set.field("blanksComputed"));
    set.radio(*form.RadioGroup1, directionIndex(inputs.direction), set.field("direction"));
    set.memo(*form.Memo1, inputs.cipherText, set.field("cipherText"));
}

} // namespace

// Only stores the references. Project1 constructs the session in its initialiser list, before any
// window exists, so the project must not be used here.
WorkSession::WorkSession(Project1& project, controls::MessageSink& messages)
    : project_(project), sink_(*this, messages)
{
}

// Messages that steps raise during a replay are dropped: the user has seen them when the work was
// made, and a trial run must stay silent.
void WorkSession::Sink::show(QWidget* parent, const QString& caption, const QString& text)
{
    if (!session_.replaying_)
        target_.show(parent, caption, text);
}

bool WorkSession::Sink::ask(QWidget* parent, const QString& text)
{
    // Recorded answers are used up in order, and a question beyond them gets yes. With true and
    // false recorded, the first question gets yes, the second no, and a third yes.
    if (session_.replaying_) {
        if (session_.answers_.empty())
            return true;
        const bool answer = session_.answers_.front();
        session_.answers_.pop_front();
        return answer;
    }
    const bool answer = target_.ask(parent, text);
    // Only answers given between a button's press and the end of its click belong to a step;
    // others are passed on without being kept.
    if (session_.pending_)
        session_.pending_->answers.push_back(answer);
    return answer;
}

// Call once for each window, after its controls exist: only the children found now are connected,
// and a second call would connect them twice.
void WorkSession::follow(QWidget& window)
{
    for (const work::StepButton& step : work::stepButtons()) {
        if (window.objectName() != formName(step.window))
            continue;
        auto* button = window.findChild<QAbstractButton*>(step.button);
        if (!button)
            continue;
        // pressed comes before clicked, so the inputs are captured before the window's click
        // handlers change any field.
        connect(button, &QAbstractButton::pressed, this, [this, step] { beginStep(step.window, step.name); });
        // Connected after the window's own handlers: the step is kept once it has run.
        connect(button, &QAbstractButton::clicked, this, &WorkSession::endStep);
    }
    // What the user types or picks is a change to the work as much as a step; what a step
    // writes into the fields is the step's.
    const auto edited = [this] {
        if (!pending_)
            setModified(true);
    };
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textEdited, this, edited);
    for (QPlainTextEdit* memo : window.findChildren<QPlainTextEdit*>()) {
        // A read-only memo takes no typing, so a change in it is no edit.
        if (!memo->isReadOnly())
            connect(memo, &QPlainTextEdit::textChanged, this, edited);
    }
    for (controls::UpDown* spinner : window.findChildren<controls::UpDown*>())
        connect(spinner, &controls::UpDown::clicked, this, edited);
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isCheckable())
            connect(button, &QAbstractButton::clicked, this, edited);
    }
    for (QComboBox* box : window.findChildren<QComboBox*>())
        connect(box, &QComboBox::activated, this, edited);
}

// Asking for any window but the main one builds the secondary windows if they are not there yet.
// The result is null when the window has no such button, which replay turns into a refusal.
QAbstractButton* WorkSession::button(const work::StepButton& step) const
{
    QWidget* window = nullptr;
    switch (step.window) {
    case Window::Main:
        window = &project_.form1();
        break;
    case Window::Transposition:
        window = &project_.form2();
        break;
    case Window::Triangles:
        window = &project_.form3();
        break;
    case Window::Decoding:
        window = &project_.form5();
        break;
    }
    return window->findChild<QAbstractButton*>(step.button);
}

void WorkSession::beginStep(Window window, const QString& name)
{
    if (replaying_)
        return;
    // The two empty parts are filled later: the answers by the sink while the step runs, the
    // random digits by endStep.
    pending_ = work::StepTaken{window, name, inputs(), {}, {}};
}

void WorkSession::endStep()
{
    if (replaying_ || !pending_)
        return;
    // The digits a random fill drew, to be drawn again on opening.
    const work::Transposition& transposition = project_.work().transposition();
    // Digits are kept only for a fill that has run and was not a fixed one.
    if (pending_->window == Window::Transposition && pending_->name == QLatin1String("fillUp") &&
        !transposition.fixedFill && transposition.fill)
        pending_->randomDigits = transposition.fillPattern;
    // "Wiederholen" takes the work back towards its start: on its own it leaves nothing to save.
    const bool restart = pending_->window == Window::Main && pending_->name == QLatin1String("restart");
    steps_.push_back(*pending_);
    // Cleared before the work is marked, so that edits after the step count as changes again.
    pending_.reset();
    // A restart leaves the flag as it is: a work that was already modified stays so.
    if (!restart)
        setModified(true);
}

void WorkSession::setModified(bool modified)
{
    // Nothing counts as a change during a replay, so openWork sets the flag itself once replay has
    // returned. The signal is sent only for a real change of the flag.
    if (replaying_ || modified == modified_)
        return;
    modified_ = modified;
    Q_EMIT modifiedChanged(modified);
}

// Reads the fields as they stand. The window parts stay empty while the secondary windows have not
// been built, and exists is asked first because calling form2 would build them, on every recorded
// step and every save.
work::WorkInputs WorkSession::inputs() const
{
    work::WorkInputs inputs;
    inputs.main = project_.work().mainInputs();
    if (!project_.context().Form2.exists())
        return inputs;
    const TForm2& form2 = project_.form2();
    // Before the keys are fetched the key fields only blink their hint.
    inputs.transposition = work::TranspositionInputs{
        form2.CheckBox1->isChecked(),
        form2.Timer1->isActive() ? std::nullopt : std::optional<QString>(form2.Edit2->text())};
    const TForm3& form3 = project_.form3();
    // The key counts only once the triangles have taken one; until then it is stored as absent and
    // not as the field's text.
    inputs.triangles = work::TriangleInputs{project_.work().triangles().takenKey
                                                ? std::optional<QString>(form3.Edit1->text())
                                                : std::nullopt};
    const TForm5& form5 = project_.form5();
    // Filled by position, so the order must match the members of DecodingInputs; several
    // neighbours share a type, and a swap would compile unnoticed.
    inputs.decoding = work::DecodingInputs{form5.Memo1->text(),
                                           form5.ComboBox1->currentData().toString(),
                                           form5.Edit2->text(),
                                           spunNumber(*form5.Edit3, *form5.UpDown1),
                                           spunNumber(*form5.Edit4, *form5.UpDown2),
                                           spunNumber(*form5.Edit5, *form5.UpDown3),
                                           form5.Edit6->text(),
                                           spunNumber(*form5.Edit7, *form5.UpDown4),
                                           spunNumber(*form5.Edit8, *form5.UpDown5),
                                           spunNumber(*form5.Edit9, *form5.UpDown6),
                                           form5.CheckBox1->isChecked(),
                                           directionAt(form5.RadioGroup1->itemIndex())};
    return inputs;
}

work::WorkDocument WorkSession::document() const
{
    work::WorkDocument document{steps_, inputs(), {}};
    if (project_.context().Form2.exists()) {
        const std::pair<Window, const QWidget*> windows[] = {{Window::Transposition, &project_.form2()},
                                                             {Window::Triangles, &project_.form3()},
                                                             {Window::Decoding, &project_.form5()}};
        for (const auto& [window, form] : windows) {
            if (form->isVisible())
                document.shownWindows.push_back(window);
        }
    }
    return document;
}

// Parts the document lacks are skipped, which also leaves the secondary windows unbuilt. field is
// the start of the path that names a refused value.
void WorkSession::applyInputs(const work::WorkInputs& inputs, const QString& field)
{
    setMainInputs(project_.form1(), inputs.main, InputSetter(field + QStringLiteral(".main")));
    if (inputs.transposition) {
        TForm2& form2 = project_.form2();
        const InputSetter set(field + QStringLiteral(".transposition"));
        set.check(*form2.CheckBox1, inputs.transposition->fixedFill, set.field("fixedFill"));
        // While the timer runs the field shows its blinking hint, so a key is put in only after it
        // has stopped, the same condition under which inputs reads one.
        if (inputs.transposition->secondKey && !form2.Timer1->isActive())
            set.line(*form2.Edit2, *inputs.transposition->secondKey, set.field("secondKey"));
    }
    if (inputs.triangles && inputs.triangles->key && project_.work().triangles().takenKey) {
        const InputSetter set(field + QStringLiteral(".triangles"));
        set.line(*project_.form3().Edit1, *inputs.triangles->key, set.field("key"));
    }
    if (inputs.decoding)
        setDecodingInputs(project_.form5(), *inputs.decoding, InputSetter(field + QStringLiteral(".decoding")));
}

// Throws a UserError at the first field or step that is refused and leaves the windows as far as
// they got. openWork therefore tries the document on a separate Project1 first. Steps are appended
// to those already kept, so a work with steps must be cleared before.
void WorkSession::replay(const work::WorkDocument& document)
{
    replaying_ = true;
    // Runs on a throw too, so replaying_ is false again by the time openWork's handler reports the
    // error.
    const auto done = qScopeGuard([this] {
        replaying_ = false;
        answers_.clear();
        project_.context().random->repeatDraws({});
    });
    for (std::size_t i = 0; i < document.steps.size(); ++i) {
        const work::StepTaken& step = document.steps[i];
        const QString path = QStringLiteral("steps[%1]").arg(i);
        // The inputs were captured at the press, so they have to be in place before the button is
        // clicked.
        applyInputs(step.inputs, path + QStringLiteral(".inputs"));
        // The step must be one from the table, since the result is used without comparing it to
        // the end.
        const auto taken = std::ranges::find_if(work::stepButtons(), [&](const work::StepButton& b) {
            return b.window == step.window && b.name == step.name;
        });
        QAbstractButton* pressed = button(*taken);
        // The message counts steps from 1, while the path of a refused field counts from 0:
        // steps[0] is step 1. A disabled button is refused because click would do nothing and the
        // following steps would run on a wrong state.
        if (!pressed || !pressed->isEnabled())
            throw UserError(ErrorCode::FileStepRefused, int(i + 1), work::windowName(step.window), step.name);
        answers_.assign(step.answers.begin(), step.answers.end());
        // The digits become the generator's next draws in the same order: "407" gives 4, 0, 7.
        std::deque<int> draws;
        for (const QChar digit : step.randomDigits)
            draws.push_back(digit.digitValue());
        project_.context().random->repeatDraws(std::move(draws));
        pressed->click();
        // Digits the step did not use must not reach the next one.
        project_.context().random->repeatDraws({});
        // endStep keeps nothing during a replay, so the step is added here as the document has it,
        // ready for the next save.
        steps_.push_back(step);
    }
    // Brings in what was edited after the last step.
    applyInputs(document.inputs, QStringLiteral("inputs"));
    // A window the user closed is closed again; only steps open windows.
    if (project_.context().Form2.exists()) {
        const std::pair<Window, QWidget*> windows[] = {{Window::Transposition, &project_.form2()},
                                                       {Window::Triangles, &project_.form3()},
                                                       {Window::Decoding, &project_.form5()}};
        for (const auto& [window, form] : windows) {
            // Windows are only closed here, not opened: one listed as shown but not visible after
            // the steps stays hidden.
            if (form->isVisible() && std::ranges::find(document.shownWindows, window) == document.shownWindows.end())
                form->close();
        }
    }
}
