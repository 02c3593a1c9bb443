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
    BitBtn4->setEnabled(true);
    // The fit of an earlier encoding says nothing about this text.
    Label9->clear();

    const QString message = Memo1->text();
    // Without a new text the key derivation would go on with the previous one.
    work::Cleaning cleaning{work().cleanedText(), 0, false, 0};
    if (message.isEmpty()) {
        messages().achtung(this, text_rules::errorText(text_rules::ErrorCode::EmptyInput));
    } else {
        const text_rules::CleanedMessage cleaned = text_rules::CleanMessage(message);
        // The chain would encode only the first 625 characters: the user shortens first.
        cleaning = {cleaned.text, cleaned.droppedCharacters, cleaned.text.size() <= kTextViewCells,
                    int(cleaned.text.size())};
        Memo1->setText(cleaning.text);
        Edit1->setText(QString::number(cleaning.length));
        StatusBar1->setPanelText(kTextLengthPanel, textLengthReport(cleaning.droppedCharacters));
        if (!cleaning.accepted)
            messages().achtung(this, text_rules::errorText(text_rules::ErrorCode::TextTooLong));
    }

    const int shown = std::min(cleaning.length, kTextViewCells);
    for (int k = 0; k < shown; ++k)
        TextCells.setText(k, cleaning.text.mid(k, 1));
    for (int k = shown; k < kTextViewCells; ++k)
        TextCells.setText(k, QStringLiteral("?"));

    StatusBar1->setPanelText(kTextLengthPanel, textLengthReport(cleaning.droppedCharacters));
    work().recordCleaning(cleaning);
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
    work().recordClearedMessage();
}
