#include "controls/guard.h"

#include "controls/message_sink.h"
#include "text_rules/user_error.h"

#include <exception>
#include <utility>

namespace controls {

namespace {

// The handlers running one inside the other right now (the event loop runs one at a time),
// and the failure of an inner one that its outer handler has not yet stopped for.
struct HandlerRuns {
    int depth = 0;
    std::exception_ptr innerFailure;
};

HandlerRuns& runs()
{
    static HandlerRuns state;
    return state;
}

} // namespace

void showUserError(MessageSink& sink, QWidget* parent, const text_rules::UserError& error)
{
    // What the platform itself reports in its error box; everything else is the program's own.
    const text_rules::ErrorCode code = error.code();
    if (code == text_rules::ErrorCode::NotAWholeNumber || code == text_rules::ErrorCode::DivisionByZero)
        sink.error(parent, error.message());
    else
        sink.achtung(parent, error.message());
}

bool runGuarded(MessageSink& sink, QWidget* parent, const std::function<void()>& handler)
{
    HandlerRuns& state = runs();
    const bool nested = state.depth > 0;
    ++state.depth;
    try {
        handler();
        if (!nested)
            stopIfInnerHandlerFailed();
        --state.depth;
        return true;
    } catch (const text_rules::UserError& error) {
        --state.depth;
        if (nested) {
            if (!state.innerFailure)
                state.innerFailure = std::current_exception();
        } else {
            state.innerFailure = nullptr;
            showUserError(sink, parent, error);
        }
        return false;
    } catch (...) {
        --state.depth;
        throw;
    }
}

void stopIfInnerHandlerFailed()
{
    if (std::exception_ptr failure = std::exchange(runs().innerFailure, nullptr))
        std::rethrow_exception(failure);
}

} // namespace controls
