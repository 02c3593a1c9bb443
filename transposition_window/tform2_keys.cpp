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
    const work::KeyLines& derived = work().keyLines();
    const work::FetchedKeys keys{derived.firstKeyLength, derived.secondKeyLength, derived.key1, derived.key2};
    // A key the table cannot hold leaves everything as it is, so a new key can be fetched.
    if (const QString problem = transposition_window::keyProblem(keys.key1); !problem.isEmpty()) {
        messages().achtung(this, problem);
        return;
    }

    Timer1->stop();

    const QString firstLength = QString::number(keys.firstKeyLength);
    const QString secondLength = QString::number(keys.secondKeyLength);
    Label1->setText(firstLength);
    Edit1->setText(keys.key1);
    Label2->setText(secondLength);
    Edit2->setText(keys.key2);

    StatusBar2->setPanelText(kKey1Panel, keys.key1);
    StatusBar2->setPanelText(kKey1LengthPanel, firstLength);
    StatusBar2->setPanelText(kKey2Panel, keys.key2);
    StatusBar2->setPanelText(kKey2LengthPanel, secondLength);

    table().layKey(keys.key1);
    work().recordFetchedKeys(keys);
}
