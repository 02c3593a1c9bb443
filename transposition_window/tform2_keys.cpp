#include "transposition_window/form2_texts.h"
#include "transposition_window/key_problem.h"
#include "transposition_window/tform2.h"

#include "controls/message_sink.h"
#include "controls/status_bar.h"
#include "work/work.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using transposition_window::keyFieldHint;

void TForm2::Timer1Timer()
{
    // Only Edit1 decides the phase, so whatever was typed into either field goes at the next tick.
    const QString next = Edit1->text() == keyFieldHint() ? QString() : keyFieldHint();
    Edit1->setText(next);
    Edit2->setText(next);
}

void TForm2::BitBtn2Click()
{
    const work::FetchedKeys keys = work().keysToFetch();
    // A key the table cannot hold leaves everything as it is, so a new key can be fetched.
    if (const QString problem = transposition_window::keyProblem(keys.key1); !problem.isEmpty()) {
        messages().achtung(this, problem);
        return;
    }

    Timer1->stop();

    Label1->setText(QString::number(keys.firstKeyLength));
    Edit1->setText(keys.key1);
    Label2->setText(QString::number(keys.secondKeyLength));
    Edit2->setText(keys.key2);

    StatusBar2->setPanelText(kKey1Panel, keys.key1);
    StatusBar2->setPanelText(kKey1LengthPanel, Label1->text());
    StatusBar2->setPanelText(kKey2Panel, keys.key2);
    StatusBar2->setPanelText(kKey2LengthPanel, Label2->text());

    table().layKey(keys.key1);
    work().recordFetchedKeys(keys);
}
