/*
 * Sets up the decoding window and ties it to the shared work object. Edits and clicks pass through
 * `recordInWork` into the work, and its `changed` signal comes back through `followWork`, which
 * enables the step buttons. The step results live in the work too, and `unitTexts` reads them from
 * there. The constructor's order matters: controls and cells exist before their start state is
 * captured, and the handlers are connected after that.
 */
#include "decode_window/tform5.h"

#include "controls/memo.h"
#include "exercise_view/exercise_desk.h"
#include "work/work.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

cells::CellStyle tableStyle(bool bold) { return {QStringLiteral("Arial"), 8, bold, true}; }
cells::CellStyle courier(int pixels) { return {QStringLiteral("Courier New"), pixels, true, true}; }

} // namespace

// Grid members are constructed empty, in declaration order, before the controls exist.
#define VIC_GRID(name, style) name(QStringLiteral(#name), style)

// The macro turns each member's own name into the grid's name, so renaming a member renames its
// grid. C++ initialises members in declaration order, whatever the order of this list, so keep the
// two alike.
TForm5::TForm5(controls::AppContext& context)
    : FormBase(context, "Form5", tr("DER VIC-Code - Decoding"), {8, 4, 1350, 890}),
      VIC_GRID(MatrixCells, tableStyle(true)),
      VIC_GRID(MatrixColumnHeads, tableStyle(false)),
      VIC_GRID(MatrixKeyCells, tableStyle(false)),
      VIC_GRID(MatrixRowHeads, tableStyle(false)),
      VIC_GRID(TableCells, tableStyle(true)),
      VIC_GRID(TableColumnHeads, tableStyle(false)),
      VIC_GRID(TableKeyCells, tableStyle(false)),
      VIC_GRID(TableRowHeads, tableStyle(false)),
      VIC_GRID(BlockCells, courier(11)),
      VIC_GRID(BoardColumnHeads, courier(13)),
      VIC_GRID(BoardTopRow, courier(13)),
      VIC_GRID(BoardRowLabels, courier(13)),
      VIC_GRID(BoardLowerRows, courier(13)),
      VIC_GRID(TextCells, tableStyle(true)),
      VIC_GRID(TextRowLabels, tableStyle(false)),
      VIC_GRID(TextColumnHeads, tableStyle(false))
{
    createControls();
    FormCreate();
    describeCells();
    nameFieldsForScreenReaders();
    createExercise();
    // Must come before any step can run: what the controls show at this point is what clearing a
    // step brings back later.
    captureStepDisplays();
    connectHandlers();
    showVariantNotes();
}

#undef VIC_GRID

void TForm5::connectHandlers()
{
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn2, &QPushButton::clicked, this, guardedSlot(&TForm5::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, guardedSlot(&TForm5::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, guardedSlot(&TForm5::BitBtn4Click));
    connect(BitBtn5, &QPushButton::clicked, this, guardedSlot(&TForm5::BitBtn5Click));
    connect(BitBtn6, &QPushButton::clicked, this, guardedSlot(&TForm5::BitBtn6Click));
    connectKeyMaterialHandlers();
    setStepOrder({BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6}, {BitBtn7, BitBtn8});

    // The work follows the fields and the steps: connected last, after every handler.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, &TForm5::recordInWork);
    // `textChanged` also fires when code sets a field, so values filled in by a handler are
    // recorded like typed ones. `findChildren` sees only the fields that exist now; one created
    // later needs its own connection.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, &TForm5::recordInWork);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm5::recordInWork);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm5::recordInWork);
    // The first recording happens before `followWork` is connected, so the buttons are set by the
    // direct call below.
    recordInWork();
    connect(&work(), &work::Work::changed, this, &TForm5::followWork);
    followWork();
}

// The "Kenngruppe herauslösen" button BitBtn2 is left out, as the first step waits for no other;
// the work alone decides whether the later ones are available.
void TForm5::followWork()
{
    using work::Step;
    BitBtn3->setEnabled(work().isAvailable(Step::DeriveDecodingKeys));
    BitBtn4->setEnabled(work().isAvailable(Step::UndoSecondTransposition));
    BitBtn5->setEnabled(work().isAvailable(Step::UndoFirstTransposition));
    BitBtn6->setEnabled(work().isAvailable(Step::ReadPlainText));
}

void TForm5::recordInWork()
{
    work().recordDecodingInputs(Memo1->toPlainText(), isHayhanen(), keyMaterial());
}

// `exerciseDesk_` starts null and is used here unchecked, so call this only once the desk exists.
QMap<QString, QString> TForm5::unitTexts() const
{
    return {{QStringLiteral("CipherDigits"), results().cipherDigits},
            {QStringLiteral("IndicatorGroup"), results().indicatorGroup},
            {QStringLiteral("MessageDigits"), results().messageDigits},
            {QStringLiteral("FirstKey"), results().firstKey},
            {QStringLiteral("SecondKey"), results().secondKey},
            {QStringLiteral("FirstTranspositionText"), results().firstTranspositionText},
            {QStringLiteral("CodeDigits"), results().codeDigits},
            {QStringLiteral("DecodedText"), results().decodedText},
            {QStringLiteral("ExerciseScore"), exerciseDesk_->scoreText()}};
}

// Restoring a minimised window sends a spontaneous show event; skipping it keeps the key material
// from being taken over again, which could replace what the user typed here.
void TForm5::showEvent(QShowEvent* event)
{
    // Opened by the program, not restored by the window system.
    if (!event->spontaneous())
        guardedSlot(&TForm5::FormShow)();
    FormBase::showEvent(event);
}

// A window opened again keeps its results as long as the key material it takes over is
// the same.
void TForm5::FormShow()
{
    takeOverKeyMaterial();
}
