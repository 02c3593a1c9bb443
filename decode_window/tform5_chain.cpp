#include "decode_window/tform5.h"

#include "controls/memo.h"
#include "controls/status_bar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace cells::colours;

void TForm5::restartChain()
{
    work().restartDecoding();
    // What the steps showed came from the inputs of before.
    clearResultsFrom(2);
}

void TForm5::clearResultsFrom(int step)
{
    if (step <= 2) {
        Edit1->clear();
        Label5->clear();
        Memo1->setExtraSelections({});
        for (int panel : {GroupCount, Indicator, MessageLength})
            StatusBar1->setPanelText(panel, QString());
    }
    if (step <= 3) {
        Label1->setText(QStringLiteral("???"));
        Label2->setText(QStringLiteral("???"));
        Label3->setText(QStringLiteral("??"));
        Label7->setText(QStringLiteral("??"));
        Label8->clear();
        for (int i = 0; i < BlockCells.size(); ++i) {
            BlockCells.setText(i, QStringLiteral("?"));
            BlockCells.setVisible(i, i < BlockCells.size() / 2);
        }
        for (int panel : {KeyLengths, BlankColumns, Direction})
            StatusBar1->setPanelText(panel, QString());
    }
    if (step <= 4) {
        matrix().clear();
        fitRows(ScrollBox1, matrixSurface_, decode_window::DecodeTable::kVisibleRows);
        Memo2->clear();
    }
    if (step <= 5) {
        table().clear();
        fitRows(ScrollBox2, tableSurface_, decode_window::DecodeTable::kVisibleRows);
        Memo3->clear();
    }
    if (step <= 6) {
        Memo4->clear();
        showTranslation(false);
        showVariantNotes();
        for (cells::CellGrid* row : {&BoardTopRow, &BoardRowLabels, &BoardLowerRows}) {
            for (int i = 0; i < row->size(); ++i)
                row->setText(i, QStringLiteral("?"));
        }
        for (int i = 0; i < BoardColumnHeads.size(); ++i)
            BoardColumnHeads.setText(i, QString::number(i));
        Label4->clear();
        for (int i = 0; i < TextCells.size(); ++i) {
            TextCells.setText(i, QString());
            TextCells.setBackground(i, clSkyBlue);
        }
        StatusBar1->setPanelText(TextLength, QString());
    }
}
