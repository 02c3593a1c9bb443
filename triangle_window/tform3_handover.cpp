#include "triangle_window/tform3.h"

#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/status_bar.h"
#include "transposition_window/tform2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Why a second key cannot be laid over the matrix, or an empty text when it can.
QString unusableKeyReason(const QString& key)
{
    switch (cells::KeyTable::fit(key)) {
    case cells::KeyTable::KeyFit::NoDigit:
        // The window opens only after the keys were fetched: an empty key came over empty.
        if (key.isEmpty())
            return QStringLiteral("Der zweite Transpositionsschlüssel ist leer - "
                                  "die erste Transposition hat keinen zweiten Schlüssel.");
        return QStringLiteral("Der zweite Transpositionsschlüssel \"%1\" enthält keine Ziffer.").arg(key);
    case cells::KeyTable::KeyFit::TooLong:
        return QStringLiteral("Der zweite Transpositionsschlüssel hat %1 Zeichen - "
                              "die Matrix nimmt höchstens %2 Ziffern.")
            .arg(key.size())
            .arg(cells::KeyTable::kColumns - 1);
    case cells::KeyTable::KeyFit::Fits:
        break;
    }
    return {};
}

} // namespace

void TForm3::BitBtn2Click()
{
    const TForm2& form2 = context().Form2.get();
    // A key the matrix cannot hold is refused before anything changes, so the step stays open.
    if (const QString reason = unusableKeyReason(form2.Edit2->text()); !reason.isEmpty()) {
        messages().achtung(this, reason);
        return;
    }

    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(true);

    Edit1->setText(form2.Edit2->text());
    Memo1->setText(form2.Memo1->text());
    Label1->setText(form2.Label2->text());
    Label2->setText(form2.Label5->text());

    const QString key = Edit1->text();
    table().layKey(key);
    StatusBar1->setPanelText(kKeyPanel, key);
    StatusBar1->setPanelText(kKeyLengthPanel, QString::number(key.size()));
}
