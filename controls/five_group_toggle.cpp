/*
 * A press compares the button's caption with showGroups: a match shows the grouped text, and any
 * other caption brings back the plain one.
 */
#include "controls/five_group_toggle.h"

#include "controls/memo.h"
#include "text_rules/cleaning.h"

#include <QPushButton>

namespace controls {

void toggleFiveGroups(QPushButton& button, Memo& display, const FiveGroupCaptions& captions, const QString& text,
                      int startCount)
{
    if (button.text() == captions.showGroups) {
        button.setText(captions.showBlock);
        display.setText(text_rules::GroupInFives(text, startCount));
    } else {
        button.setText(captions.showGroups);
        display.setText(text);
    }
}

} // namespace controls
