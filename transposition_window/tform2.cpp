#include "transposition_window/tform2.h"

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

QMap<QString, QString> TForm2::unitTexts() const
{
    return {{QStringLiteral("FirstTranspositionText"), FirstTranspositionText}};
}
