#pragma once

#include <QLineEdit>

#include <functional>

namespace controls {

// Whether a key press would insert its text into a line edit: shortcuts held with Ctrl and
// control characters (Backspace, Delete, Enter, Tab, Esc) insert nothing.
bool typesCharacter(const QKeyEvent& event);

// A line edit that lets the user's text in only through a filter, whichever way it comes:
// typed (also when the field sits in an editable list, which hands it the keys directly),
// composed by an input method, pasted by shortcut or from the context menu, middle-clicked
// or dropped. Text set from code is not filtered.
class FilteredLineEdit : public QLineEdit {
    Q_OBJECT
public:
    // What an inserted text leaves in the field.
    using TextFilter = std::function<QString(const QString&)>;
    // Sees every key press first; true when it has dealt with the key, which then does
    // nothing more.
    using KeyHandler = std::function<bool(QKeyEvent*)>;

    FilteredLineEdit(QWidget* parent, TextFilter filter, KeyHandler keyPress = {});

    // Inserts the filtered text at the cursor, over the selection, as one undo step.
    void insertFiltered(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TextFilter filter_;
    KeyHandler keyPress_;
};

} // namespace controls
