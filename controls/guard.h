#pragma once

#include <functional>

class QWidget;

namespace text_rules {
class UserError;
}

namespace controls {

class MessageSink;

// Runs a handler; a user error (a failed number conversion, a division by zero, input the
// cipher refuses) ends it with its box, and whatever it changed before stays changed.
// Returns whether the handler ran to its end.
//
// A handler that changes a control may run that control's guarded change handler inside its
// own run. Such an inner handler's failure is kept, not shown (the error must not leave through
// the toolkit's signal code); the outer handler ends at its next stopIfInnerHandlerFailed(),
// at the latest when it returns, and its guard shows the one box.
bool runGuarded(MessageSink& sink, QWidget* parent, const std::function<void()>& handler);

// Shows a user error in its box: a failed number conversion or a division by zero in the
// error box, any other refusal in the "Achtung" box.
void showUserError(MessageSink& sink, QWidget* parent, const text_rules::UserError& error);

// Called by a handler after changing controls whose change handlers are guarded: ends the
// handler with the error an inner handler failed with, if one did.
void stopIfInnerHandlerFailed();

// A slot that runs form->handler() through the guard.
template <typename Form>
auto guarded(Form* form, MessageSink& sink, void (Form::*handler)())
{
    return [form, &sink, handler] { runGuarded(sink, form, [form, handler] { (form->*handler)(); }); };
}

} // namespace controls
