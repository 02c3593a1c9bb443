#pragma once

#include "tests/support/app_fixture.h"

#include "controls/memo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace test_support {

// Form3 as Form2's "Dreiecks-Spaltentausch" leaves it: shown, nothing pressed yet.
class TriangleWindowFixture : public AppFixture {
protected:
    static constexpr int kRows = TForm3::kRows;
    static constexpr int kColumns = TForm3::kColumns;

    void SetUp() override
    {
        AppFixture::SetUp();
        form3().show();
    }

    // What the first transposition leaves for the hand-over; its read-out is the code too.
    void leaveInForm2(const QString& key, const QString& code, const QString& keyLength, const QString& readOut)
    {
        // Form2's key step stops the blinking hint that would overwrite its key fields.
        form2().Timer1->stop();
        form2().Edit2->setText(key);
        form2().Memo1->setText(code);
        form2().Memo2->setText(code);
        form2().Label2->setText(keyLength);
        form2().Label5->setText(readOut);
    }
    void handOver(const QString& key, const QString& code)
    {
        leaveInForm2(key, code, QString::number(key.size()), QString::number(code.size()));
        click(&form3(), QStringLiteral("BitBtn2"));
    }
    void markTriangles() { click(&form3(), QStringLiteral("BitBtn3")); }
    void writeIn() { click(&form3(), QStringLiteral("BitBtn4")); }
    void readOut() { click(&form3(), QStringLiteral("BitBtn5")); }

    const cells::Cell& cell(int row, int column) { return form3().TriCells.at(TForm3::cellIndex(row, column)); }
    bool rowHeadVisible(int row) { return form3().TriRowHeads.at(row - 1).visible; }
    bool columnHeadVisible(int column) { return form3().TriColumnHeads.at(column - 1).visible; }
    bool keyCellVisible(int column) { return form3().TriKeyCells.at(column - 1).visible; }
};

} // namespace test_support
