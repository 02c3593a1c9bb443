/*
 * The document holds bare line feeds, and line breaks are converted on the way in and out:
 * "a\rb\r\nc" is kept as three lines and read back as "a\r\nb\r\nc".
 */
#include "controls/memo.h"

#include <QTextCursor>

namespace controls {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
}

QString Memo::text() const
{
    QString text = toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void Memo::setText(const QString& text)
{
    QString plain = text;
    // Pairs go first; otherwise the next line would turn each into two breaks.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    setPlainText(plain);
}

void Memo::clear()
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

void Memo::showResultOnly()
{
    setReadOnly(true);
    // Set after setReadOnly(), which chooses interaction flags of its own.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

} // namespace controls
