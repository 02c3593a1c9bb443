#include "tests/main_window/board_steps.h"

#include "controls/status_bar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>

#include <ostream>

using namespace test_support;
using namespace cells::colours;

namespace {

// The codes of the GEHEIMAGENT board with blanks 8 and 9, read off the board by hand.
// Top row: G0 E1 H2 I3 M4 A5 N6 T7.
// "direkt": row 8 = B C D F J K L O P Q, row 9 = R S U V W X Y Z . /
// "revers": row 8 = / . Z Y X W V U S R, row 9 = Q P O L K J F D C B
QMap<QChar, QString> codeTable(const char* row8, const char* row9)
{
    QMap<QChar, QString> codes;
    const QString top = QStringLiteral("GEHIMANT");
    for (int c = 0; c < top.size(); ++c)
        codes[top[c]] = QString::number(c);
    for (int c = 0; c < 10; ++c) {
        codes[QChar::fromLatin1(row8[c])] = QStringLiteral("8") + QString::number(c);
        codes[QChar::fromLatin1(row9[c])] = QStringLiteral("9") + QString::number(c);
    }
    return codes;
}

class Encoding : public BoardSteps {
protected:
    QString encodeByHand(const QString& text, const QMap<QChar, QString>& codes)
    {
        QString digits;
        for (const QChar c : text)
            digits += codes.value(c);
        return digits;
    }
};

struct DirectionCase {
    const char* name;
    int direction;
    const char* codes[5];
};

void PrintTo(const DirectionCase& c, std::ostream* out) { *out << c.name; }

class EncodingExample : public Encoding, public ::testing::WithParamInterface<DirectionCase> {};

// k7 = N, r3 = D, r11 = R: the text k7, r3, "/", r11, ".".
TEST_P(EncodingExample, WritesEachCodeIntoItsCellAndJoinsThem)
{
    const DirectionCase& c = GetParam();
    cleanMessage(QStringLiteral("ND R."));
    ASSERT_EQ(work().cleanedText(), QStringLiteral("ND/R."));
    buildBoard(QStringLiteral("GEHEIMAGENT"), c.direction);
    const cells::Cell afterText = form1().TextCells.at(5);
    encode();

    QString joined;
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        const QString code = QString::fromLatin1(c.codes[n]);
        joined += code;
        const cells::Cell& cell = form1().TextCells.at(n);
        EXPECT_EQ(cell.text, code);
        EXPECT_EQ(cell.background, code.size() == 1 ? clMaroon : clGreen);
        EXPECT_EQ(cell.fontColor, code.size() == 1 ? clWhite : clYellow);
    }
    EXPECT_EQ(joined.size(), 9);
    EXPECT_EQ(work().codeDigits(), joined);
    EXPECT_EQ(form1().Memo4->text(), joined);
    const cells::Cell& firstAfterText = form1().TextCells.at(5);
    EXPECT_EQ(firstAfterText.text, QStringLiteral("?"));
    EXPECT_EQ(firstAfterText.background, afterText.background);
    EXPECT_EQ(firstAfterText.fontColor, afterText.fontColor);
    EXPECT_FALSE(form1().Button2->isEnabled());
    EXPECT_TRUE(form1().BitBtn7->isEnabled());
    EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Directions, EncodingExample,
                         ::testing::Values(DirectionCase{"Direkt", 1, {"6", "82", "99", "90", "98"}},
                                           DirectionCase{"Revers", 0, {"6", "97", "80", "89", "81"}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Encoding, CleanedStartMessageGivesTheDigitsOfTheBoard)
{
    click(&form1(), QStringLiteral("BitBtn2"));
    const QString cleaned = work().cleanedText();
    ASSERT_EQ(cleaned.size(), 355);
    buildBoard(QStringLiteral("GEHEIMAGENT"), kDirekt);
    encode();

    const QString expected = encodeByHand(cleaned, codeTable("BCDFJKLOPQ", "RSUVWXYZ./"));
    EXPECT_EQ(work().codeDigits(), expected);
    EXPECT_EQ(form1().Memo4->text(), expected);
    EXPECT_EQ(form1().TextCells.text(355), QStringLiteral("?"));
}

TEST_F(Encoding, FullTextViewIsReadToItsLastCell)
{
    // 125 times the five-character example: 625 characters, no "?" left.
    cleanMessage(QStringLiteral("ND R.").repeated(125));
    ASSERT_EQ(work().cleanedText().size(), 625);
    buildBoard(QStringLiteral("GEHEIMAGENT"), kRevers);
    encode();

    EXPECT_EQ(work().codeDigits(), QStringLiteral("697808981").repeated(125));
    EXPECT_EQ(form1().Memo4->text(), work().codeDigits());
    EXPECT_EQ(form1().TextCells.text(624), QStringLiteral("81"));
}

TEST_F(Encoding, OneCharacterGivesOneCode)
{
    cleanMessage(QStringLiteral("."));
    buildBoard(QStringLiteral("GEHEIMAGENT"), kDirekt);
    encode();
    EXPECT_EQ(work().codeDigits(), QStringLiteral("98"));
    EXPECT_EQ(form1().Memo4->text(), QStringLiteral("98"));
}

// The board laid with 8 and 9, the row digits 2 and 9 would give codes of neither board.
TEST_F(Encoding, BlankPositionsChangedAfterTheBoardAreRefusedUntilTheBoardIsLaidAgain)
{
    cleanMessage(QStringLiteral("ND R."));
    buildBoard(QStringLiteral("GEHEIMAGENT"), kDirekt);
    // The worked example of the automatic blanks gives 2 and 9.
    setChainRow5(QStringLiteral("3717029446"));
    openBlankBox();
    click(&form1(), QStringLiteral("CheckBox1"));
    ASSERT_EQ(form1().UpDown1->position(), 2);
    encode();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].text.startsWith(QStringLiteral("Die Fehlstellen sind nicht mehr die, mit denen das "
                                                             "Checkerboard angelegt wurde")));
    EXPECT_TRUE(work().codeDigits().isEmpty());
    EXPECT_TRUE(form1().Memo4->text().isEmpty());
    ASSERT_TRUE(form1().Button1->isEnabled());

    clearMessages();
    click(&form1(), QStringLiteral("Button1"));
    encode();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(texts(form1().BoardRowLabels), (QStringList{QStringLiteral("2"), QStringLiteral("9")}));
    // N stays in the top row; D, "/", R and the full stop take two digits each.
    EXPECT_EQ(work().codeDigits().size(), 9);
    EXPECT_EQ(form1().Memo4->text(), work().codeDigits());
}

TEST_F(Encoding, AfterEqualPositionsThePreviousBoardIsUsed)
{
    cleanMessage(QStringLiteral("ND R."));
    buildBoard(QStringLiteral("GEHEIMAGENT"), kDirekt);
    setBlankPositions(6, 6);
    buildBoard(QStringLiteral("SCHWARZWALD"));
    ASSERT_EQ(messages().size(), 1u);
    setBlankPositions(8, 9);
    encode();
    EXPECT_EQ(work().codeDigits(), QStringLiteral("682999098"));
}

// 56 times "ND R.": 280 characters, 504 digits, 505 with the fill: one row more than the
// 50 rows under a key 1 of ten digits. 277 characters give 498 digits, filled to 500; the
// next one, a two-digit sign, would give 500 and a whole group of fill.
TEST_F(Encoding, AMessageTheTablesCannotHoldStopsAtTheEncodingWithItsShortening)
{
    const QString message = QStringLiteral("ND R.").repeated(56);
    cleanMessage(message);
    setKeys(QStringLiteral("1234567890"), QStringLiteral("123456789012"));
    buildBoard(QStringLiteral("GEHEIMAGENT"), kDirekt);
    encode();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].caption, QStringLiteral("Achtung"));
    EXPECT_EQ(messages()[0].text,
              QStringLiteral("Die Nachricht passt nicht in die Tabellen: Codesatz und Füllziffern ergeben 505 Ziffern, "
                             "das sind unter dem ersten Schlüssel (10 Ziffern) 51 Zeilen und unter dem zweiten (12 "
                             "Ziffern) 43 Zeilen - die Tabelle der ersten Transposition und die Dreiecksmatrix haben je "
                             "nur 50 Zeilen. Bitte den bereinigten Text um 3 Zeichen kürzen."));
    EXPECT_EQ(form1().Label9->text(),
              QStringLiteral("Passt nicht: 505 Ziffern, 51 und 43 von 50 Zeilen unter Schlüssel 1 und 2 - 3 Zeichen zu "
                             "lang."));
    EXPECT_EQ(form1().Label9->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    // The transpositions stay closed; the message goes back to the cleaning.
    EXPECT_FALSE(form1().BitBtn7->isEnabled());
    EXPECT_TRUE(form1().BitBtn2->isEnabled());

    clearMessages();
    cleanMessage(work().cleanedText().chopped(3));
    EXPECT_EQ(form1().Label9->text(), QString());
    buildBoard(QStringLiteral("GEHEIMAGENT"), kDirekt);
    encode();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(work().codeDigits().size(), 498);
    EXPECT_EQ(form1().Label9->text(),
              QStringLiteral("Passt in beide Tabellen: 500 Ziffern, 50 und 42 von 50 Zeilen unter Schlüssel 1 und 2."));
    EXPECT_EQ(form1().Label9->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x00));
    EXPECT_TRUE(form1().BitBtn7->isEnabled());
    EXPECT_FALSE(form1().BitBtn2->isEnabled());
}

// The longest figures: the full text view in two-digit signs, under the shortest keys.
TEST_F(Encoding, TheFitLineShowsItsWholeTextUnderTheTextView)
{
    cleanMessage(QString(625, u'.'));
    setKeys(QStringLiteral("1234567890"), QStringLiteral("1234567890"));
    buildBoard(QStringLiteral("GEHEIMAGENT"), kDirekt);
    encode();
    const QLabel* line = form1().Label9;
    ASSERT_TRUE(line->text().startsWith(QStringLiteral("Passt nicht: 1255 Ziffern, 126 und 126 von 50 Zeilen")));
    EXPECT_LE(line->x() + line->sizeHint().width(), form1().GroupBox3->width() - 4);
    EXPECT_GT(line->y(), form1().TextCells.at(624).top + form1().TextCells.at(624).height);
}

TEST_F(Encoding, TheTranspositionWindowClosedComesBackAsItWasUntilTheReset)
{
    cleanMessage(QStringLiteral("ND R."));
    buildBoard(QStringLiteral("GEHEIMAGENT"));
    encode();
    ASSERT_FALSE(form2().isVisible());
    click(&form1(), QStringLiteral("BitBtn7"));
    EXPECT_TRUE(form2().isVisible());

    click(&form2(), QStringLiteral("CheckBox1"));
    ASSERT_TRUE(form2().CheckBox1->isChecked());
    form2().close();
    ASSERT_FALSE(form2().isVisible());
    click(&form1(), QStringLiteral("BitBtn7"));
    EXPECT_TRUE(form2().isVisible());
    EXPECT_TRUE(form2().CheckBox1->isChecked()) << "shown again, not started again";

    click(&form1(), QStringLiteral("BitBtn3"));
    EXPECT_FALSE(form1().BitBtn7->isEnabled());
}

} // namespace
