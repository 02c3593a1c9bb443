#pragma once

#include <functional>

class QWidget;

namespace controls {

class MessageSink;

// Runs a handler; a failed number conversion or a division by zero ends it with the error
// box, and whatever it changed before stays changed.
void runGuarded(MessageSink& sink, QWidget* parent, const std::function<void()>& handler);

// A slot that runs form->handler() through the guard.
template <typename Form>
auto guarded(Form* form, MessageSink& sink, void (Form::*handler)())
{
    return [form, &sink, handler] { runGuarded(sink, form, [form, handler] { (form->*handler)(); }); };
}

} // namespace controls
