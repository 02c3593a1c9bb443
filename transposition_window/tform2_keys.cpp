#include "transposition_window/form2_texts.h"
#include "transposition_window/key_problem.h"
#include "transposition_window/tform2.h"

#include "controls/message_sink.h"
#include "controls/status_bar.h"
#include "main_window/tform1.h"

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
    const TForm1& form1 = mainWindow();
    const QString key1 = form1.Label6->text();
    // A key the table cannot hold leaves everything as it is, so a new key can be fetched.
    if (const QString problem = transposition_window::keyProblem(key1); !problem.isEmpty()) {
        messages().achtung(this, problem);
        return;
    }

    Timer1->stop();
    BitBtn2->setEnabled(false);
    BitBtn7->setEnabled(true);

    Label1->setText(form1.Label4->text());
    Edit1->setText(key1);
    Label2->setText(form1.Label5->text());
    Edit2->setText(form1.Label8->text());

    StatusBar2->setPanelText(kKey1Panel, key1);
    StatusBar2->setPanelText(kKey1LengthPanel, form1.Label4->text());
    StatusBar2->setPanelText(kKey2Panel, form1.Label8->text());
    StatusBar2->setPanelText(kKey2LengthPanel, form1.Label5->text());

    table().layKey(key1);
}
