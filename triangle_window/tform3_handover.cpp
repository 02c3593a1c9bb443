#include "triangle_window/tform3.h"

#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/status_bar.h"
#include "work/work.h"

#include <QCoreApplication>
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
            return QCoreApplication::translate("TForm3", "Der zweite Transpositionsschlüssel ist leer - "
                                                         "die erste Transposition hat keinen zweiten Schlüssel.");
        return QCoreApplication::translate("TForm3", "Der zweite Transpositionsschlüssel \"%1\" enthält keine Ziffer.").arg(key);
    case cells::KeyTable::KeyFit::TooLong:
        return QCoreApplication::translate("TForm3", "Der zweite Transpositionsschlüssel hat %1 Zeichen - "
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
    const work::Transposition& first = work().transposition();
    const QString key = first.secondKeyField;
    // A key the matrix cannot hold is refused before anything changes, so the step stays open.
    if (const QString reason = unusableKeyReason(key); !reason.isEmpty()) {
        messages().achtung(this, reason);
        return;
    }

    Edit1->setText(key);
    Memo1->setText(first.writtenDigits.value_or(QString()));
    // What the first transposition has not counted yet, it shows as unknown.
    const QString unknown = QStringLiteral("???");
    Label1->setText(first.keys ? QString::number(first.keys->secondKeyLength) : unknown);
    Label2->setText(first.readOut ? QString::number(first.readOut->size()) : unknown);

    table().layKey(key);
    StatusBar1->setPanelText(kKeyPanel, key);
    StatusBar1->setPanelText(kKeyLengthPanel, QString::number(key.size()));
    work().recordTakeOver(key);
}
