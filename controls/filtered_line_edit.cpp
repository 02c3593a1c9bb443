/*
 * User text is stopped in the event handler it comes through and passed through filter_ before it
 * can reach the field. Shortcut and menu paste, middle click and keys whose text the filter alters
 * end in insertFiltered(). Composed and dropped text goes to QLineEdit in a copy of the event, so
 * that its placement stays the base class's work. filter_ must hold a function, since it is called
 * untested; keyPress_ may be empty.
 */
#include "controls/filtered_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>

#include <algorithm>

namespace controls {

FilteredLineEdit::FilteredLineEdit(QWidget* parent, TextFilter filter, KeyHandler keyPress)
    : QLineEdit(parent), filter_(std::move(filter)), keyPress_(std::move(keyPress))
{
}

// insert() is a call from code, which read-only does not stop, hence the test here. When the
// filter leaves nothing, insert() is skipped, because it would still delete the selection.
void FilteredLineEdit::insertFiltered(const QString& text)
{
    if (isReadOnly())
        return;
    const QString passed = filter_(text);
    if (!passed.isEmpty())
        insert(passed);
}

bool typesCharacter(const QKeyEvent& event)
{
    // Without the keypad bit, Ctrl with a keypad key compares equal to plain Ctrl. Ctrl+Alt is not
    // ruled out, as AltGr characters can arrive with it.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QString text = event.text();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() != QChar::Other_Control; });
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (keyPress_ && keyPress_(event)) {
        event->accept();
        return;
    }
    // The line edit's own paste and typing would take the text as it is.
    if (event->matches(QKeySequence::Paste)) {
        insertFiltered(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        event->accept();
        return;
    }
    // With an upper-casing filter, "a" becomes "A" and is inserted here, while "A" passes
    // unchanged and takes the base class's normal path.
    if (typesCharacter(*event) && filter_(event->text()) != event->text()) {
        insertFiltered(event->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = filter_(event->commitString());
    if (commit == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The replacement range refers to text already in the field, so it holds even when the filter
    // shortens the commit.
    QInputMethodEvent passed(event->preeditString(), event->attributes());
    passed.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&passed);
    event->accept();
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The paste entry is the one connected to paste(); it pastes through the filter instead.
    // Qt 6.4 connects it by the methods' names, later versions by member pointers.
    const QMetaObject& actionMeta = QAction::staticMetaObject;
    const QMetaObject& editMeta = QLineEdit::staticMetaObject;
    const QMetaMethod triggered = actionMeta.method(actionMeta.indexOfSignal("triggered()"));
    const QMetaMethod paste = editMeta.method(editMeta.indexOfSlot("paste()"));
    for (QAction* action : menu->actions()) {
        // disconnect() returns true only if it broke a connection, which picks out the paste entry
        // without reading its translated caption.
        if (disconnect(action, triggered, this, paste) || disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this,
                    [this] { insertFiltered(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
    }
    // popup() returns at once, so the menu must delete itself on closing.
    menu->popup(event->globalPos());
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        // insert() would replace a selection; a middle click only adds.
        deselect();
        insertFiltered(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilteredLineEdit::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData passedData;
    passedData.setText(filter_(event->mimeData()->text()));
    QDropEvent passed(event->position(), event->possibleActions(), &passedData, event->buttons(), event->modifiers(),
                      event->type());
    // The action is copied in before the drop and back after it, since the drag's source learns
    // from the original event whether text was moved or copied.
    passed.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&passed);
    event->setDropAction(passed.dropAction());
    event->setAccepted(passed.isAccepted());
}

} // namespace controls
