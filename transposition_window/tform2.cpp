#include "transposition_window/tform2.h"

#include <QPushButton>
#include <QTimer>

namespace {
cells::CellStyle tableStyle(bool bold) { return {QStringLiteral("Arial"), 9, bold, true}; }
} // namespace

TForm2::TForm2(controls::AppContext& context)
    : FormBase(context, "Form2", QStringLiteral("Spaltentranspositions-Tabelle - erste Transposition"),
               {279, 79, 1398, 917}),
      TransCells(QStringLiteral("TransCells"), tableStyle(true)),
      TransColumnHeads(QStringLiteral("TransColumnHeads"), tableStyle(false)),
      TransKeyCells(QStringLiteral("TransKeyCells"), tableStyle(false)),
      TransRowHeads(QStringLiteral("TransRowHeads"), tableStyle(false))
{
    createControls();
    FormCreate();
    connectHandlers();
    connectGroupToggle();
}

void TForm2::connectHandlers()
{
    connect(Timer1, &QTimer::timeout, this, guardedSlot(&TForm2::Timer1Timer));
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

QMap<QString, QString> TForm2::unitTexts() const
{
    return {{QStringLiteral("FirstTranspositionText"), FirstTranspositionText}};
}
