/*
 * Builds the first transposition's window and ties its buttons to the shared work object. A click
 * runs a step, the step records its result in the work, and the work's changed signal brings
 * followWork() to enable the buttons that are now available. The step methods therefore need not
 * switch buttons themselves. The set-up calls in the constructor depend on one another and run in
 * a fixed order.
 */
#include "transposition_window/tform2.h"

#include "exercise_view/exercise_desk.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
cells::CellStyle tableStyle(bool bold) { return {QStringLiteral("Arial"), 9, bold, true}; }
} // namespace

TForm2::TForm2(controls::AppContext& context)
    : FormBase(context, "Form2", tr("Spaltentranspositions-Tabelle - erste Transposition"),
               {279, 79, 1398, 917}),
      TransCells(QStringLiteral("TransCells"), tableStyle(true)),
      TransColumnHeads(QStringLiteral("TransColumnHeads"), tableStyle(false)),
      TransKeyCells(QStringLiteral("TransKeyCells"), tableStyle(false)),
      TransRowHeads(QStringLiteral("TransRowHeads"), tableStyle(false))
{
    // createControls() makes the widgets that the later calls dereference, and FormCreate() makes
    // tableSurface_, which createExercise(), createHints() and describeCells() use.
    // captureStartState() stays last so that it sees the finished window.
    createControls();
    FormCreate();
    connectHandlers();
    createExercise();
    connectGroupToggle();
    createHints();
    describeCells();
    nameFieldsForScreenReaders();
    orderTabsByLayout();
    captureStartState();
}

void TForm2::returnToStart()
{
    FormBase::returnToStart();
    // BitBtn2Click stops the timer once keys are fetched, so going back to the start has to set
    // the hint blinking again.
    Timer1->start();
}

void TForm2::connectHandlers()
{
    connect(Timer1, &QTimer::timeout, this, guardedSlot(&TForm2::Timer1Timer));
    connect(BitBtn2, &QPushButton::clicked, this, guardedSlot(&TForm2::BitBtn2Click));
    connect(BitBtn7, &QPushButton::clicked, this, guardedSlot(&TForm2::BitBtn7Click));
    connect(BitBtn3, &QPushButton::clicked, this, guardedSlot(&TForm2::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, guardedSlot(&TForm2::BitBtn4Click));
    connect(BitBtn5, &QPushButton::clicked, this, guardedSlot(&TForm2::BitBtn5Click));
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    // The OK-tick buttons answer Enter, the steps before the five-group toggle.
    setKeyRoles(nullptr, {BitBtn3, BitBtn4, BitBtn5, BitBtn6});
    setStepOrder({BitBtn2, BitBtn7, BitBtn3, BitBtn4, BitBtn5});

    connect(&work(), &work::Work::changed, this, &TForm2::followWork);
    // Key 2 goes to the triangle window as the field holds it, typed over or not.
    connect(Edit2, &QLineEdit::textChanged, &work(), &work::Work::recordSecondKeyField);
    // textChanged reports later changes only, so the text already in the field is recorded once by
    // hand.
    work().recordSecondKeyField(Edit2->text());
}

void TForm2::followWork()
{
    using work::Step;
    BitBtn2->setEnabled(work().isAvailable(Step::FetchKeys));
    BitBtn7->setEnabled(work().isAvailable(Step::FillUp));
    BitBtn3->setEnabled(work().isAvailable(Step::WriteTable));
    BitBtn4->setEnabled(work().isAvailable(Step::Transpose));
    BitBtn5->setEnabled(work().isAvailable(Step::OpenTriangles));
    // The five-group toggle has no step of its own and becomes available together with the
    // triangle window.
    BitBtn6->setEnabled(work().isAvailable(Step::OpenTriangles));
}

QMap<QString, QString> TForm2::unitTexts() const
{
    // Before the transposition there is no read-out, and the unit text is then empty.
    return {{QStringLiteral("FirstTranspositionText"), work().transposition().readOut.value_or(QString())},
            {QStringLiteral("ExerciseScore"), exerciseDesk_->scoreText()}};
}
