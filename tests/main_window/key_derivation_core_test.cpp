/*
 * Feeds seeded random inputs both through the window's controls and into the cipher core, then
 * compares the two results text by text. Each round draws its inputs, resets the window if an
 * earlier round used it, enters the values, presses BitBtn6 and hands the core's result to the
 * comparison. The generator is shared by all draws, so adding, removing or reordering one changes
 * every later input. The reset has to come before the entry, because a successful press locks most
 * of the input controls.
 */
#include "tests/main_window/input_steps.h"
#include "tests/support/app_fixture.h"
#include "tests/whole_procedure/printing.h"

#include "cipher/key_derivation.h"
#include "controls/memo.h"
#include "controls/up_down.h"
#include "text_rules/cleaning.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <random>

using namespace test_support;

namespace {

// The main window's key derivation, driven as a user drives it, shows in every cell and
// label exactly what the cipher core's pure derivation computes from the same inputs.
class KeyDerivationMatchesCore : public AppFixture {
protected:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(generator_); }
    QString digits(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + below(10));
        return text;
    }
    // Returns the raw phrase, so the window has to clean it itself. Twenty cleaned letters are the
    // minimum, ten for each half of the basis block; with fewer, the press stops with a message.
    QString phrase()
    {
        static const QString kCharacters =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZäöüß 0123456789,.");
        QString text;
        // The short circuit draws below(4) only once the phrase is long enough; from then on each
        // pass has a one in four chance of adding another character.
        while (text_rules::CleanPhrase(text).size() < 20 || below(4) == 0)
            text += kCharacters[below(int(kCharacters.size()))];
        return text;
    }

    void enter(int day, int month, const QString& year, const QString& randomNumber, const QString& keyPhrase, int agent)
    {
        form1().Memo1->setText(QStringLiteral("A"));
        click(&form1(), QStringLiteral("BitBtn2"));
        // Spinning is relative: from position 5, day 14 takes 9 clicks and day 2 takes -3.
        spin(&form1(), QStringLiteral("UpDown3"), day - form1().UpDown3->position());
        spin(&form1(), QStringLiteral("UpDown4"), month - form1().UpDown4->position());
        retype(&form1(), QStringLiteral("Edit9"), year);
        retype(&form1(), QStringLiteral("ComboBox2"), randomNumber);
        retype(&form1(), QStringLiteral("ComboBox3"), keyPhrase);
        spin(&form1(), QStringLiteral("UpDown6"), agent - form1().UpDown6->position());
    }

    // Column 10 separates the halves, so firstColumn is 0 or 11. Empty cells vanish in the joined
    // text, which therefore cannot show where a gap lies.
    QString basis(int row, int firstColumn)
    {
        QString joined;
        for (int column = firstColumn; column < firstColumn + 10; ++column)
            joined += form1().BasisCells.text(TForm1::basisIndex(row, column));
        return joined;
    }
    QString chainCells(int first, int count)
    {
        QString joined;
        for (int i = first; i < first + count; ++i)
            joined += form1().ChainCells.text(i);
        return joined;
    }

    void expectShown(const cipher::KeyDerivation& keys)
    {
        TForm1& f = form1();
        EXPECT_EQ(texts(f.DateDigitCells).join(QString()), keys.dateDigits);
        EXPECT_EQ(texts(f.RandomDigitCells).join(QString()), keys.randomDigits);
        EXPECT_EQ(texts(f.DifferenceCells).join(QString()), keys.difference);
        EXPECT_EQ(f.Edit6->text(), keys.extendedDigits);
        EXPECT_EQ(f.ComboBox3->currentText(), keys.cleanedPhrase);
        EXPECT_EQ(basis(0, 0), keys.leftLetters);
        EXPECT_EQ(basis(0, 11), keys.rightLetters);
        EXPECT_EQ(basis(1, 0), keys.leftRanks);
        EXPECT_EQ(basis(1, 11), keys.rightRanks);
        EXPECT_EQ(basis(2, 0), keys.extendedDigits);
        EXPECT_EQ(basis(3, 0), keys.sumRow);
        EXPECT_EQ(basis(4, 0), keys.recodedRow);
        EXPECT_EQ(basis(5, 0), keys.columnOrder);
        EXPECT_EQ(chainCells(0, 10), keys.columnOrder);
        // The core's block sets how many cells are read; cells after its end are not compared.
        EXPECT_EQ(chainCells(10, int(keys.chainBlock.size())), keys.chainBlock);
        EXPECT_EQ(f.Label4->text(), QString::number(keys.firstKeyLength));
        EXPECT_EQ(f.Label5->text(), QString::number(keys.secondKeyLength));
        EXPECT_EQ(f.Memo2->text(), keys.readOut);
        EXPECT_EQ(f.Label6->text(), keys.key1);
        EXPECT_EQ(f.Label8->text(), keys.key2);
    }

    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 generator_{31};
};

TEST_F(KeyDerivationMatchesCore, ForRandomInputsAndEveryAgentNumber)
{
    int extended = 0;
    for (int round = 0; round < 48; ++round) {
        // Rounds 0 to 15 give agents 10 to 25, and round 16 starts again at 10.
        const int agent = 10 + round % 16;
        const int day = 1 + below(31);
        const int month = 1 + below(12);
        // Years run from 1000 to 2030, always four digits, which the six-digit date needs.
        const QString year = QString::number(1000 + below(1031));
        const QString randomNumber = digits(5);
        const QString keyPhrase = phrase();
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << day << "." << month << "."
                                        << year.toStdString() << ", " << randomNumber.toStdString() << ", agent "
                                        << agent << ", phrase " << keyPhrase.toStdString());

        if (round > 0)
            click(&form1(), QStringLiteral("BitBtn3"));
        enter(day, month, year, randomNumber, keyPhrase, agent);
        // The core receives the date as the window shows it, so this test does not check how the
        // date digits are formed.
        const QString date = form1().Label7->text();
        ASSERT_EQ(date.size(), 6);
        click(&form1(), QStringLiteral("BitBtn6"));
        ASSERT_TRUE(messages().empty()) << messages().front().text.toStdString();

        const cipher::KeyDerivation keys = cipher::deriveKeys(date, randomNumber, keyPhrase, agent);
        extended += keys.extendedBlock ? 1 : 0;
        expectShown(keys);
    }
    EXPECT_EQ(extended, 27); // agents 17 to 25, three rounds each
}

} // namespace
