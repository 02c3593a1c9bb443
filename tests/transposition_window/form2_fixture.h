#pragma once

#include "tests/support/app_fixture.h"

#include "cipher/message_ends.h"
#include "cipher/table_rules.h"
#include "controls/memo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace test_support {

// All four windows, with the keys and the encoded digits recorded in the work directly,
// standing in for the main window's steps that record them.
class Form2Fixture : public AppFixture {
protected:
    // Key 1 and key 2 with their lengths as the key derivation records them.
    void setMainKeys(const QString& key1, const QString& key2)
    {
        workToArrange().recordKeyLines({QString(), QString(), int(key1.length()), int(key2.length()), key1, key2},
                                       true);
    }
    // The encoded digits as the main window's code view shows them.
    void setEncodedDigits(const QString& shown) { workToArrange().recordCodeView(shown); }
    // Stands in for the fill: the digits the table is to receive.
    void filledUpAs(const QString& digits)
    {
        workToArrange().recordFill(true, cipher::fixedFillPattern(), cipher::FilledCode{digits, QString(), digits});
    }

    void fetchKeys() { click(&form2(), QStringLiteral("BitBtn2")); }
    void fillUp(bool fixedPattern)
    {
        form2().CheckBox1->setChecked(fixedPattern);
        click(&form2(), QStringLiteral("BitBtn7"));
    }
    void writeTable() { click(&form2(), QStringLiteral("BitBtn3")); }
    void transpose() { click(&form2(), QStringLiteral("BitBtn4")); }
    void toggleGroups() { click(&form2(), QStringLiteral("BitBtn6")); }

    // Keys fetched, the digits filled up with the fixed pattern and written into the table.
    void prepareTable(const QString& key1, const QString& encodedDigits)
    {
        setMainKeys(key1, QStringLiteral("4071852936123"));
        setEncodedDigits(encodedDigits);
        fetchKeys();
        fillUp(true);
        writeTable();
    }

    QString cellText(int row, int column) { return form2().TransCells.text(TForm2::cellIndex(row, column)); }
    bool cellVisible(int row, int column)
    {
        return form2().TransCells.at(TForm2::cellIndex(row, column)).visible;
    }
    bool enabled(const char* buttonName)
    {
        return control<QPushButton>(&form2(), QString::fromLatin1(buttonName))->isEnabled();
    }

    // "0123456789" repeated up to count digits.
    static QString countingDigits(int count)
    {
        QString digits;
        for (int i = 0; i < count; ++i)
            digits += QChar(u'0' + i % 10);
        return digits;
    }
};

} // namespace test_support
