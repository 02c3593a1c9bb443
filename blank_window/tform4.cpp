/*
 * Mirrors the recorded blank working into the window's fields, result panels and status bar. The
 * constructor builds the widgets and then listens to the work; from there on, changes arrive in
 * followWork as a step. Nothing is calculated here: the texts are copied from the working as they
 * stand.
 */
#include "blank_window/tform4.h"

#include "controls/accessible_names.h"
#include "controls/status_bar.h"

#include <QLabel>
#include <QLineEdit>

TForm4::TForm4(controls::AppContext& context)
    : FormBase(context, "Form4", tr("Berechnung der Fehlstellen"), {823, 435, 848, 344})
{
    // First, because the calls below use the widget pointers, which are null until this has run.
    createControls();
    createHints();
    controls::nameByLabels({{Edit1, StaticText2}, {Edit2, StaticText3}, {Edit3, StaticText4}});
    connect(&work(), &work::Work::changed, this, &TForm4::followWork);
}

void TForm4::followWork(work::Step step)
{
    if (step == work::Step::BlanksByHand) {
        // The spinners are set by hand again: the working's first two figures go from the bar.
        StatusBar1->setPanelText(kBasePanel, QString());
        StatusBar1->setPanelText(kPositionsPanel, QString());
    }
    // The by-hand step ends here too, so the sum, both blanks and the edit fields keep their
    // texts. The second test guards the dereference below.
    if (step != work::Step::ComputeBlanks || !work().blankWorking())
        return;
    const work::BlankWorking& working = *work().blankWorking();
    const cipher::BlankComputation& computation = working.computation;
    Edit1->setText(computation.baseDigits);
    Edit2->setText(computation.positionDigits);
    Edit3->setText(computation.sums);
    // A working that stopped leaves the results of the one before.
    if (!working.complete)
        return;
    Panel2->setText(computation.smaller);
    Panel3->setText(computation.larger);
    StatusBar1->setPanelText(kBasePanel, computation.baseDigits);
    StatusBar1->setPanelText(kPositionsPanel, computation.positionDigits);
    StatusBar1->setPanelText(kSumsPanel, computation.sums);
    StatusBar1->setPanelText(kSmallerBlankPanel, computation.smaller);
    StatusBar1->setPanelText(kLargerBlankPanel, computation.larger);
}
