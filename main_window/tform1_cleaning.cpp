#include "main_window/tform1.h"

#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/status_bar.h"
#include "text_rules/cleaning.h"
#include "text_rules/user_error.h"
#include "work/work.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kTextViewCells = 625;
}

void TForm1::connectCleaningHandlers()
{
    connect(BitBtn2, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn2Click));
    connect(BitBtn5, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn5Click));
}

void TForm1::BitBtn2Click()
{
    BitBtn2->setEnabled(false);
    BitBtn4->setEnabled(true);
    BitBtn6->setEnabled(true);
    // The fit of an earlier encoding says nothing about this text.
    Label9->clear();

    const QString message = Memo1->text();
    TextLength = int(message.size());
    int droppedCharacters = 0;
    if (TextLength == 0) {
        messages().achtung(this, text_rules::errorText(text_rules::ErrorCode::EmptyInput));
        // Without a new text the key derivation would go on with the previous one.
        BitBtn2->setEnabled(true);
        BitBtn6->setEnabled(false);
    } else {
        const text_rules::CleanedMessage cleaned = text_rules::CleanMessage(message);
        CleanedText = cleaned.text;
        droppedCharacters = cleaned.droppedCharacters;
        Memo1->setText(CleanedText);
        TextLength = int(CleanedText.size());
        Edit1->setText(QString::number(TextLength));
        StatusBar1->setPanelText(kTextLengthPanel, textLengthReport(droppedCharacters));
        if (TextLength > kTextViewCells) {
            messages().achtung(this, text_rules::errorText(text_rules::ErrorCode::TextTooLong));
            // The chain would encode only the first 625 characters: the user shortens first.
            BitBtn2->setEnabled(true);
            BitBtn6->setEnabled(false);
        }
    }

    const int shown = std::min(TextLength, kTextViewCells);
    for (int k = 0; k < shown; ++k)
        TextCells.setText(k, CleanedText.mid(k, 1));
    for (int k = shown; k < kTextViewCells; ++k)
        TextCells.setText(k, QStringLiteral("?"));

    StatusBar1->setPanelText(kTextLengthPanel, textLengthReport(droppedCharacters));
    work().recordCleaning({CleanedText, droppedCharacters, !message.isEmpty() && TextLength <= kTextViewCells});
}

QString TForm1::textLengthReport(int droppedCharacters) const
{
    // What the cipher alphabet has no place for vanishes from the text: the user hears of it.
    if (droppedCharacters == 0)
        return Edit1->text();
    return tr("%1 (%n entfernt)", nullptr, droppedCharacters).arg(Edit1->text());
}

void TForm1::BitBtn5Click()
{
    if (!messageMayGo(tr("Den Eingabetext löschen?\nStrg+Z im Eingabefeld holt ihn zurück.")))
        return;
    Memo1->clear();
    BitBtn2->setEnabled(true);
    Button1->setEnabled(false);
    // The cleaned text of the old message must not reach the key derivation.
    BitBtn6->setEnabled(false);
    work().recordClearedMessage();
}
