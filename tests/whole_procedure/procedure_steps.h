#pragma once

#include "tests/main_window/input_steps.h"
#include "tests/support/app_fixture.h"

#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace test_support {

// The user's way through all windows, one method per thing the user does.
class ProcedureSteps : public AppFixture {
protected:
    // Main window: the message, before any box has come up. Clearing the one there asks
    // first; the user says "Ja".
    void replaceMessage(const QString& message)
    {
        if (!form1().Memo1->text().isEmpty()) {
            EXPECT_EQ(messages(), std::vector<controls::ShownMessage>());
            recorder_.answerNext(true);
            click(&form1(), QStringLiteral("BitBtn5"));
            ASSERT_EQ(messages().size(), 1u);
            EXPECT_EQ(messages()[0].caption, controls::MessageSink::questionCaption());
            clearMessages();
        }
        type(&form1(), QStringLiteral("Memo1"), message);
    }
    void cleanMessage() { click(&form1(), QStringLiteral("BitBtn2")); }
    void reset() { click(&form1(), QStringLiteral("BitBtn3")); }

    // Main window: the key material, changed only where it differs from what is shown.
    void enterDate(int day, int month, const QString& year)
    {
        spin(&form1(), QStringLiteral("UpDown3"), day - form1().UpDown3->position());
        spin(&form1(), QStringLiteral("UpDown4"), month - form1().UpDown4->position());
        retypeIfDifferent(QStringLiteral("Edit9"), form1().Edit9->text(), year);
    }
    void enterRandomNumber(const QString& number)
    {
        retypeIfDifferent(QStringLiteral("ComboBox2"), form1().ComboBox2->currentText(), number);
    }
    void enterPhrase(const QString& phrase)
    {
        retypeIfDifferent(QStringLiteral("ComboBox3"), form1().ComboBox3->currentText(), phrase);
    }
    void setAgentNumber(int agent) { spin(&form1(), QStringLiteral("UpDown6"), agent - form1().UpDown6->position()); }
    void typeKeyword(const QString& keyword)
    {
        retypeIfDifferent(QStringLiteral("ComboBox1"), form1().ComboBox1->currentText(), keyword);
    }
    void chooseKeywordItem(int index) { select(&form1(), QStringLiteral("ComboBox1"), index); }
    void chooseDirection(bool revers)
    {
        QRadioButton* item = form1().RadioGroup1->item(revers ? 0 : 1);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(4, item->height() / 2));
    }
    // The spinners keep the first blank left of the second: the second goes to 9 first, so
    // that neither arrow pushes the other spinner on the way.
    void setBlanksByHand(int first, int second)
    {
        spin(&form1(), QStringLiteral("UpDown2"), 9 - form1().UpDown2->position());
        spin(&form1(), QStringLiteral("UpDown1"), first - form1().UpDown1->position());
        spin(&form1(), QStringLiteral("UpDown2"), second - form1().UpDown2->position());
    }

    // Main window: the steps.
    void deriveKeys() { click(&form1(), QStringLiteral("BitBtn6")); }
    void toggleAutomaticBlanks() { click(&form1(), QStringLiteral("CheckBox1")); }
    void buildBoard() { click(&form1(), QStringLiteral("Button1")); }
    void encode() { click(&form1(), QStringLiteral("Button2")); }
    void openTranspositionWindow() { click(&form1(), QStringLiteral("BitBtn7")); }

    // First transposition window.
    void fetchKeys() { click(&form2(), QStringLiteral("BitBtn2")); }
    void chooseFixedFill(bool fixed)
    {
        if (form2().CheckBox1->isChecked() != fixed)
            click(&form2(), QStringLiteral("CheckBox1"));
    }
    void fillUp() { click(&form2(), QStringLiteral("BitBtn7")); }
    void writeTable() { click(&form2(), QStringLiteral("BitBtn3")); }
    void transpose() { click(&form2(), QStringLiteral("BitBtn4")); }
    void openTriangleWindow() { click(&form2(), QStringLiteral("BitBtn5")); }

    // Triangle window.
    void fetchCodeText() { click(&form3(), QStringLiteral("BitBtn2")); }
    void markTriangles() { click(&form3(), QStringLiteral("BitBtn3")); }
    void writeIn() { click(&form3(), QStringLiteral("BitBtn4")); }
    void readOutCipherText() { click(&form3(), QStringLiteral("BitBtn5")); }

    // What the windows show.
    QString sortedKeyCells(int width)
    {
        QString key;
        for (int column = 1; column <= width; ++column)
            key += form2().TransKeyCells.text(column - 1);
        return key;
    }
    // One text per matrix row over the key's columns: '#' green, '.' sky blue, '?' other.
    QStringList triangleCells(int width)
    {
        QStringList rows;
        for (int row = 1; row <= TForm3::kRows; ++row) {
            QString line;
            for (int column = 1; column <= width; ++column) {
                const cells::Rgb colour = form3().TriCells.at(TForm3::cellIndex(row, column)).background;
                line += colour == cells::colours::clMoneyGreen ? u'#' : colour == cells::colours::clSkyBlue ? u'.' : u'?';
            }
            rows << line;
        }
        return rows;
    }

private:
    void retypeIfDifferent(const QString& controlName, const QString& shown, const QString& wanted)
    {
        if (shown == wanted)
            return;
        auto* box = qobject_cast<QComboBox*>(findControl(&form1(), controlName));
        QLineEdit* edit = box ? box->lineEdit() : qobject_cast<QLineEdit*>(findControl(&form1(), controlName));
        ASSERT_NE(edit, nullptr) << controlName.toStdString() << " takes no typed text";
        edit->setFocus();
        edit->selectAll();
        type(&form1(), controlName, wanted);
    }
};

} // namespace test_support
