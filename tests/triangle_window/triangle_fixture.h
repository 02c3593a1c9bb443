#pragma once

#include "tests/support/app_fixture.h"

#include "cipher/table_rules.h"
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

    // What the first transposition records for the hand-over: key 2 fetched and left in its
    // field, the code filled up (already whole groups) and written into its table, and read
    // out again unchanged.
    void leaveInForm2(const QString& key, const QString& code)
    {
        // Form2's key step stops the blinking hint that would overwrite its key fields.
        form2().Timer1->stop();
        form2().Edit2->setText(key);
        workToArrange().recordFetchedKeys({0, int(key.size()), QString(), key});
        workToArrange().recordFill(true, cipher::fixedFillPattern(), {code, QString(), code});
        workToArrange().recordTable(code);
        workToArrange().recordFirstReadOut(code);
    }
    // The first transposition's read-out as it stands at a later step.
    void readOutOfForm2(const QString& readOut) { workToArrange().recordFirstReadOut(readOut); }
    void handOver(const QString& key, const QString& code)
    {
        leaveInForm2(key, code);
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
