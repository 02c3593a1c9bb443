/*
 * Builds the window of the second transposition and ties its buttons to the steps of the work. A
 * click runs a handler, which reports to the work; when the work emits changed, followWork sets
 * the step buttons from the work's state. The handlers themselves never enable one another's
 * buttons.
 */
#include "triangle_window/tform3.h"

#include "exercise_view/exercise_desk.h"

#include <QPushButton>

namespace {
cells::CellStyle matrixStyle(bool bold) { return {QStringLiteral("Arial"), 9, bold, true}; }
} // namespace

TForm3::TForm3(controls::AppContext& context)
    : FormBase(context, "Form3", tr("Dreieckstransposition - zweite Transposition"), {203, 4, 1301, 884}),
      TriCells(QStringLiteral("TriCells"), matrixStyle(true)),
      TriColumnHeads(QStringLiteral("TriColumnHeads"), matrixStyle(false)),
      TriKeyCells(QStringLiteral("TriKeyCells"), matrixStyle(false)),
      TriRowHeads(QStringLiteral("TriRowHeads"), matrixStyle(false))
{
    // The controls come first: connectHandlers needs the buttons, and createExercise puts its bar
    // into GroupBox1. matrixSurface_ must be set before createExercise, createHints and
    // describeCells, which all use it.
    createControls();
    FormCreate();
    connectHandlers();
    createExercise();
    createHints();
    describeCells();
    nameFieldsForScreenReaders();
    orderTabsByLayout();
    captureStartState();
}

QMap<QString, QString> TForm3::unitTexts() const
{
    // exerciseDesk_ is null until createExercise has run, so these texts can be asked for only
    // after that.
    return {{QStringLiteral("FinalCipherText"), work().triangles().finishedMessage},
            {QStringLiteral("ExerciseScore"), exerciseDesk_->scoreText()}};
}

void TForm3::connectHandlers()
{
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn2, &QPushButton::clicked, this, guardedSlot(&TForm3::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, guardedSlot(&TForm3::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, guardedSlot(&TForm3::BitBtn4Click));
    connect(BitBtn5, &QPushButton::clicked, this, guardedSlot(&TForm3::BitBtn5Click));
    setKeyRoles(nullptr, {BitBtn2});
    setStepOrder({BitBtn2, BitBtn3, BitBtn4, BitBtn5});
    connect(&work(), &work::Work::changed, this, &TForm3::followWork);
}

// The state is read afresh from the work at each call, so a step that becomes unavailable again
// also loses its button.
void TForm3::followWork()
{
    using work::Step;
    BitBtn2->setEnabled(work().isAvailable(Step::TakeOver));
    BitBtn3->setEnabled(work().isAvailable(Step::MarkTriangles));
    BitBtn4->setEnabled(work().isAvailable(Step::WriteIn));
    BitBtn5->setEnabled(work().isAvailable(Step::ReadOut));
}
