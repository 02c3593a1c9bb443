/*
 * Puts text into a control by trying one kind after another: a memo, then an editable combo box
 * reduced to its line edit, then a filtered field, then a plain line edit. The order matters,
 * since a filtered field has to be met before the plain case for its filter to be used.
 */
#include "app/typing.h"

#include "controls/filtered_line_edit.h"
#include "controls/memo.h"

#include <QComboBox>
#include <QLineEdit>

namespace typing {

bool pasteText(QWidget* control, const QString& text)
{
    if (auto* memo = qobject_cast<controls::Memo*>(control)) {
        QString plain = text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        memo->selectAll();
        memo->insertPlainText(plain);
        return true;
    }
    // No return here: the combo box's own line edit goes on to the two cases below.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        control = combo->lineEdit();
    if (auto* filtered = qobject_cast<controls::FilteredLineEdit*>(control)) {
        filtered->selectAll();
        // The filter lets nothing in for an empty text: the user deletes instead.
        if (text.isEmpty())
            filtered->del();
        else
            filtered->insertFiltered(text);
        return true;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
        edit->insert(text);
        return true;
    }
    return false;
}

} // namespace typing
