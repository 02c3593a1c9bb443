#pragma once

#include "tests/support/app_fixture.h"

#include "controls/memo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace test_support {

// All four windows, with the main window's key labels and encoded digits set directly,
// standing in for the steps that fill them there.
class Form2Fixture : public AppFixture {
protected:
    // Key 1 and key 2 with their lengths as the key derivation leaves them.
    void setMainKeys(const QString& key1, const QString& key2)
    {
        form1().Label4->setText(QString::number(key1.length()));
        form1().Label6->setText(key1);
        form1().Label5->setText(QString::number(key2.length()));
        form1().Label8->setText(key2);
    }
    void setEncodedDigits(const QString& shown) { form1().Memo4->setText(shown); }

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
