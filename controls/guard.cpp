#include "controls/guard.h"

#include "controls/message_sink.h"
#include "text_rules/conversion.h"

namespace controls {

void runGuarded(MessageSink& sink, QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const text_rules::ConversionError& e) {
        sink.error(parent, text_rules::conversionErrorText(e.offendingText()));
    } catch (const text_rules::DivisionByZero&) {
        sink.error(parent, text_rules::divisionByZeroText());
    }
}

} // namespace controls
