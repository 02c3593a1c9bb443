#pragma once

#include "tests/support/app_fixture.h"
#include "tests/support/dice.h"

#include "cipher/vic.h"
#include "controls/filtered_line_edit.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"
#include "decode_window/tform5.h"
#include "main_window/sample_key_material.h"
#include "tools/state_json.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <ostream>
#include <random>

namespace controls {
// Messages as gtest prints them when an expectation fails.
inline void PrintTo(const ShownMessage& message, std::ostream* out)
{
    *out << '"' << message.caption.toStdString() << ": " << message.text.toStdString() << '"';
}
} // namespace controls

namespace test_support {

// The key material as a user sets it in the decoding window: the date as its three fields.
struct DecodeInputs {
    cipher::KeyMaterial material;
    int day = 17;
    int month = 11;
    QString year = QStringLiteral("1989");
};

// The six-digit date string of a day, a month and a year: the last digit of the two-digit
// day and month, then the year as written.
inline QString sixDigitDate(int day, int month, const QString& year)
{
    return QString::number(day % 10) + QString::number(month % 10) + year;
}

// Key material a user might hold: a keyword and a phrase of the main window's lists, any date,
// set and computed blanks, both directions.
inline DecodeInputs randomDecodeInputs(Dice& dice)
{
    DecodeInputs inputs;
    cipher::KeyMaterial& m = inputs.material;
    const QStringList& keywords = main_window::keywordItems();
    do
        m.keyword = keywords[dice.below(int(keywords.size()))];
    while (!cipher::isUsableKeyword(m.keyword));
    inputs.day = 1 + dice.below(31);
    inputs.month = 1 + dice.below(12);
    inputs.year = QString::number(1000 + dice.below(1031));
    m.date = sixDigitDate(inputs.day, inputs.month, inputs.year);
    m.randomNumber = dice.digits(5);
    const QStringList& phrases = main_window::keyPhraseItems();
    m.phrase = phrases[dice.below(int(phrases.size()))];
    m.agentNumber = QString::number(10 + dice.below(16));
    if (dice.below(2) == 0) {
        int first = 1 + dice.below(8);
        int second = 2 + dice.below(8);
        if (first == second)
            second = first == 9 ? 2 : first + 1;
        m.blanks = cipher::Blanks{first, second};
    }
    m.direction = dice.below(2) == 0 ? cipher::RestDirection::Forward : cipher::RestDirection::Reverse;
    return inputs;
}

// All windows as the program builds them, with the decoding window open.
class DecodeFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        click(&form1(), QStringLiteral("BitBtn9"));
    }

    TForm5& form5() { return project().form5(); }

    // Replaces the whole text of an edit or memo as a paste does.
    void paste(const QString& controlName, const QString& text)
    {
        QWidget* widget = findControl(&form5(), controlName);
        widget->setFocus();
        if (auto* memo = qobject_cast<controls::Memo*>(widget)) {
            memo->selectAll();
            memo->insertPlainText(text);
        } else if (auto* filtered = qobject_cast<controls::FilteredLineEdit*>(widget)) {
            filtered->selectAll();
            filtered->insertFiltered(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->selectAll();
            edit->insert(text);
        } else {
            ADD_FAILURE() << controlName.toStdString() << " takes no pasted text";
        }
    }

    // Clicks a spinner's arrows until it shows the position.
    void spinTo(const QString& upDownName, int position)
    {
        auto* upDown = control<controls::UpDown>(&form5(), upDownName);
        for (int clicks = 0; upDown && upDown->position() != position && clicks < 2100; ++clicks)
            upDown->position() < position ? spinUp(&form5(), upDownName) : spinDown(&form5(), upDownName);
        ASSERT_EQ(upDown->position(), position) << upDownName.toStdString();
    }

    void setKeyMaterial(const DecodeInputs& inputs)
    {
        const cipher::KeyMaterial& m = inputs.material;
        paste(QStringLiteral("Edit2"), m.keyword);
        spinTo(QStringLiteral("UpDown1"), inputs.day);
        spinTo(QStringLiteral("UpDown2"), inputs.month);
        paste(QStringLiteral("Edit5"), inputs.year);
        paste(QStringLiteral("Edit6"), m.phrase);
        paste(QStringLiteral("Edit7"), m.agentNumber);
        auto* automatic = control<QCheckBox>(&form5(), QStringLiteral("CheckBox1"));
        if (automatic->isChecked() == m.blanks.has_value())
            click(&form5(), QStringLiteral("CheckBox1"));
        if (m.blanks) {
            spinTo(QStringLiteral("UpDown5"), m.blanks->first);
            spinTo(QStringLiteral("UpDown6"), m.blanks->second);
        }
        const int item = m.direction == cipher::RestDirection::Reverse ? 0 : 1;
        auto* radio = form5().RadioGroup1->item(item);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }

    // Presses every step button of the chain that is enabled, in order.
    void pressEnabledSteps()
    {
        for (const char* step : {"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"}) {
            auto* button = control<QPushButton>(&form5(), QString::fromLatin1(step));
            if (button->isEnabled())
                click(&form5(), QString::fromLatin1(step));
        }
    }

    // A message encoded under the start key material of the main window.
    cipher::Encoding encodeAtStart(const QString& message, const QString& agent = QStringLiteral("13"))
    {
        namespace sv = main_window::start_values;
        cipher::KeyMaterial m;
        m.keyword = sv::keyword;
        m.date = sixDigitDate(sv::day, sv::month, QString::number(sv::year));
        m.randomNumber = QStringLiteral("40917");
        m.phrase = sv::keyPhrase;
        m.agentNumber = agent;
        m.blanks = cipher::Blanks{8, 9};
        return cipher::encode(cipher::Rules{}, m, message);
    }

    QStringList visibleTexts(const cells::CellGrid& grid, const std::function<bool(const cells::Cell&)>& take)
    {
        QStringList result;
        for (int i = 0; i < grid.size(); ++i) {
            if (grid.at(i).visible && take(grid.at(i)))
                result << grid.text(i);
        }
        return result;
    }

    // Everything the probe sees of the decoding window.
    QJsonObject form5State() { return tools::windowsState(project()).value(QStringLiteral("Form5")).toObject(); }
};

} // namespace test_support
