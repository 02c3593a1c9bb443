#pragma once

#include <QPlainTextEdit>

namespace controls {

// A multi-line edit whose text carries every line break as carriage return + line feed,
// the form in which the cleaning rules expect a message. Tab leaves it, as in every other
// control of the windows.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent);

    QString text() const;
    void setText(const QString& text);
    // Empties the memo as one step of its undo history, so that Ctrl+Z brings the text back.
    void clear();
    // A memo that shows a result: its text can be selected and copied, not changed.
    void showResultOnly();
};

} // namespace controls
