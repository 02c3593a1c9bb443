/*
 * Brings the typed message into the cipher alphabet, lays it into the text cells one character
 * each, and clears the input on request. BitBtn2Click shows the result of cleaningOf and records
 * it in work(), where BitBtn4Click later fetches the cleaned text. A text that is not accepted is
 * reported but still shown.
 */
#include "main_window/tform1.h"

#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/status_bar.h"
#include "text_rules/user_error.h"
#include "work/work.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TForm1::connectCleaningHandlers()
{
    connect(BitBtn2, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn2Click));
    connect(BitBtn5, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn5Click));
}

void TForm1::BitBtn2Click()
{
    BitBtn4->setEnabled(true);
    // The fit of an earlier encoding says nothing about this text.
    Label9->clear();

    const QString message = Memo1->text();
    const work::Cleaning cleaning = work().cleaningOf(message);
    if (message.isEmpty()) {
        messages().achtung(this, text_rules::errorText(text_rules::ErrorCode::EmptyInput));
    } else {
        Memo1->setText(cleaning.text);
        Edit1->setText(QString::number(cleaning.length));
        // Edit1 must be filled first, because textLengthReport reads the length back from it.
        StatusBar1->setPanelText(kTextLengthPanel, textLengthReport(cleaning.droppedCharacters));
        if (!cleaning.accepted)
            messages().achtung(this, text_rules::errorText(text_rules::ErrorCode::TextTooLong));
    }

    // Caps the text at the number of cells. With 30 characters, cells 0 to 29 hold the text and 30
    // to 624 a question mark.
    const int shown = std::min(cleaning.length, TextCells.size());
    for (int k = 0; k < shown; ++k)
        TextCells.setText(k, cleaning.text.mid(k, 1));
    for (int k = shown; k < TextCells.size(); ++k)
        TextCells.setText(k, QStringLiteral("?"));

    StatusBar1->setPanelText(kTextLengthPanel, textLengthReport(cleaning.droppedCharacters));
    work().recordCleaning(cleaning);
}

// With 48 in Edit1 and 3 dropped characters the untranslated result is "48 (3 entfernt)".
QString TForm1::textLengthReport(int droppedCharacters) const
{
    // What the cipher alphabet has no place for vanishes from the text: the user hears of it.
    if (droppedCharacters == 0)
        return Edit1->text();
    return tr("%1 (%n entfernt)", nullptr, droppedCharacters).arg(Edit1->text());
}

void TForm1::BitBtn5Click()
{
    // Without consent neither the field nor the recorded state changes.
    if (!messageMayGo(tr("Den Eingabetext löschen?\nStrg+Z im Eingabefeld holt ihn zurück.")))
        return;
    Memo1->clear();
    work().recordClearedMessage();
}
