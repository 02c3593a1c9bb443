#pragma once

#include <QString>

class QPushButton;

namespace controls {

class Memo;

// The captions of a button that switches a memo between a text and the same text in groups
// of five: each names what the next press shows.
struct FiveGroupCaptions {
    QString showGroups;
    QString showBlock;
};

// One press of such a button. The caption is the toggle's only state; the text itself is never
// changed, only what the memo shows of it. startCount: the count the grouping starts from.
void toggleFiveGroups(QPushButton& button, Memo& display, const FiveGroupCaptions& captions, const QString& text,
                      int startCount);

} // namespace controls
