// The reference is checked on examples worked out by hand, so that agreeing with it means
// something.
#include "tests/whole_procedure/printing.h"
#include "tests/whole_procedure/vic_reference.h"

#include <gtest/gtest.h>

using namespace vic_reference;

namespace {

TEST(Reference, CleansMessagesAndPhrases)
{
    EXPECT_EQ(cleanMessage(QStringLiteral("Größe 2x!")), QStringLiteral("GROESZE/ZWOX"));
    EXPECT_EQ(cleanMessage(QStringLiteral("ein 7. Test")), QStringLiteral("EIN/SIEBEN./TEST"));
    EXPECT_EQ(cleanMessage(QStringLiteral("schoener, als\r\nÄ")), QStringLiteral("SCHOENER/ALS/AE"));
    EXPECT_EQ(cleanPhrase(QStringLiteral("Süß, 25 x.")), QStringLiteral("SUESZZWOFUENFX"));
    EXPECT_EQ(dateString(14, 7, QStringLiteral("1776")), QStringLiteral("471776"));
    EXPECT_EQ(dateString(10, 12, QStringLiteral("1990")), QStringLiteral("021990"));
}

// Date 471776, random number 72401, phrase DERBOTEKAMUMACHTUHRNACHHAUS:
// differences 3 5 3 3 4, extended 3533488672; left ranks 3492805617, right ranks 9512380476;
// sums 6925283289, recoded row 8753541547, column order 0852631749;
// chain rows 5288956912, 7067415039, 7631565326, 3946118589, 2307293371.
TEST(Reference, DerivesTheKeysOfAWorkedExample)
{
    const Keys keys16 = deriveKeys({QStringLiteral("471776"), QStringLiteral("72401"),
                                    QStringLiteral("Der Bote kam um acht Uhr nach Haus"), 16});
    EXPECT_EQ(keys16.chain.left(60), QStringLiteral("0852631749" "5288956912" "7067415039" "7631565326"
                                                    "3946118589" "2307293371"));
    EXPECT_EQ(keys16.chain.mid(60), QString(50, u'?'));
    // Ranks 1..9, 0 stand over columns 6 3 5 8 2 4 7 1 9 0; five rows each.
    EXPECT_EQ(keys16.readOut, QStringLiteral("65583" "87167" "51619" "13287" "86340"
                                             "94512" "90353" "20693" "29691" "57732"));
    // Lengths 16 + 7 and 16 + 1.
    EXPECT_EQ(keys16.key1, keys16.readOut.left(23));
    EXPECT_EQ(keys16.key2, keys16.readOut.mid(23, 17));

    // Agent 17: from cells 48 (8) and 49 (9) on, each digit the sum of the two before it.
    const Keys keys17 = deriveKeys({QStringLiteral("471776"), QStringLiteral("72401"),
                                    QStringLiteral("Der Bote kam um acht Uhr nach Haus"), 17});
    EXPECT_EQ(keys17.chain.mid(50, 20), QStringLiteral("7639213471" "8976392134"));
    EXPECT_EQ(keys17.chain.mid(90), QStringLiteral("2134718976" "3921347189"));
    // Lengths 17 + 7 and 17 + 6 from cells 98 and 99; ten rows per column.
    EXPECT_EQ(keys17.readOut.size(), 100);
    EXPECT_EQ(keys17.key1, keys17.readOut.left(24));
    EXPECT_EQ(keys17.key2, keys17.readOut.mid(24, 23));
    EXPECT_EQ(keys17.readOut.left(10), QStringLiteral("6558323787"));
}

TEST(Reference, ComputesBlanksFromTheLastChainRow)
{
    // Sums 6425048892: the last 2 and the 9 before it.
    EXPECT_EQ(computedBlanks(QStringLiteral("3717029446")), std::make_pair(2, 9));
    // Sums 2345678901: 1 and 0, which the spinners hold as 1 and 2.
    EXPECT_EQ(computedBlanks(QStringLiteral("1111111111")), std::make_pair(0, 1));
    EXPECT_EQ(blankSpinnerPositions({0, 1}), std::make_pair(1, 2));
    // Sums 0246802468: the repeated 8 is skipped back to the 6.
    EXPECT_EQ(computedBlanks(QStringLiteral("0123456789")), std::make_pair(6, 8));
    EXPECT_EQ(computedBlanks(QStringLiteral("9999999990")), std::make_pair(0, 8));
}

// GEHEIMAGENT has exactly the eight letters G E H I M A N T; the rest letters are
// B C D F J K L O P Q R S U V W X Y Z. N is k7, D is r3, R is r11.
TEST(Reference, BuildsBoardsAndEncodesInBothDirections)
{
    const Board direkt = buildBoard(QStringLiteral("GEHEIMAGENT"), 8, 9, false);
    EXPECT_EQ(direkt.top, (std::array<QString, 10>{"G", "E", "H", "I", "M", "A", "N", "T", "", ""}));
    EXPECT_EQ(direkt.lower[0], QStringLiteral("B"));
    EXPECT_EQ(direkt.lower[18], QStringLiteral("."));
    EXPECT_EQ(direkt.lower[19], QStringLiteral("/"));
    EXPECT_EQ(encode(QStringLiteral("ND/R."), direkt), QStringLiteral("6" "82" "99" "90" "98"));

    const Board revers = buildBoard(QStringLiteral("GEHEIMAGENT"), 8, 9, true);
    EXPECT_EQ(revers.lower[0], QStringLiteral("/"));
    EXPECT_EQ(revers.lower[1], QStringLiteral("."));
    EXPECT_EQ(revers.lower[2], QStringLiteral("Z"));
    EXPECT_EQ(revers.lower[19], QStringLiteral("B"));
    EXPECT_EQ(encode(QStringLiteral("ND/R."), revers), QStringLiteral("6" "97" "80" "89" "81"));

    const Board blanks25 = buildBoard(QStringLiteral("GEHEIMAGENT"), 2, 5, false);
    EXPECT_EQ(blanks25.top, (std::array<QString, 10>{"G", "E", "", "H", "I", "", "M", "A", "N", "T"}));
    EXPECT_EQ(encode(QStringLiteral("GBZ"), blanks25), QStringLiteral("0" "20" "57"));
}

TEST(Reference, FillsUpToAMultipleOfFive)
{
    EXPECT_EQ(fillUp(QStringLiteral("1234567"), fixedFillPattern()), QStringLiteral("1234567" "527"));
    EXPECT_EQ(fillUp(QStringLiteral("12345"), fixedFillPattern()), QStringLiteral("12345" "52791"));
    EXPECT_EQ(fillUp(QString(), QStringLiteral("0123456789")), QStringLiteral("01234"));
}

TEST(Reference, GroupsInFives)
{
    EXPECT_EQ(groupsOfFive(QStringLiteral("12345")), QStringLiteral("12345"));
    EXPECT_EQ(groupsOfFive(QStringLiteral("1234567890")), QStringLiteral("12345 67890"));
    EXPECT_EQ(groupsOfFive(QStringLiteral("12345678901")), QStringLiteral("12345 67890 1"));
}

TEST(Reference, SortsColumnsWithTheSwapRule)
{
    // b a b a over 0..9 in rows of four: columns 2, 4, 3, 1.
    EXPECT_EQ(transposeColumns(QStringLiteral("0123456789"), QStringLiteral("2121")).readOut,
              QStringLiteral("1593726048"));
    EXPECT_EQ(transposeColumns(QStringLiteral("0123456789"), QStringLiteral("2121")).sortedKey, QStringLiteral("1122"));
    // c a d a c: columns 2, 4, 1, 5, 3.
    EXPECT_EQ(transposeColumns(QStringLiteral("abcde"), QStringLiteral("31413")).readOut, QStringLiteral("bdaec"));
    // e e e e e a b c d e: columns 6, 7, 8, 9, 5, 1, 2, 3, 4, 10.
    EXPECT_EQ(transposeColumns(QStringLiteral("abcdefghij"), QStringLiteral("0000012340")).readOut,
              QStringLiteral("fghieabcdj"));
    // 0 then 1 to 9: the first column goes to the end.
    EXPECT_EQ(transposeColumns(QStringLiteral("abcdefghij"), QStringLiteral("0123456789")).readOut,
              QStringLiteral("bcdefghija"));
}

// Key 2 3 1 4 5 6 7 8 9 0: triangles from column 3 over rows 1-8, column 1 over 10-19,
// column 2 over 21-29, column 4 over 31-37, column 5 over 39-44, column 6 over 46-50; the
// triangles of columns 7 to 10 only mark row 50.
TEST(Reference, MarksTrianglesInKeyOrder)
{
    const QStringList rows = triangleRows(QStringLiteral("2314567890"));
    ASSERT_EQ(rows.size(), 50);
    EXPECT_EQ(rows[0], QStringLiteral("..########"));
    EXPECT_EQ(rows[7], QStringLiteral(".........#"));
    EXPECT_EQ(rows[8], QStringLiteral(".........."));
    EXPECT_EQ(rows[9], QStringLiteral("##########"));
    EXPECT_EQ(rows[18], QStringLiteral(".........#"));
    EXPECT_EQ(rows[19], QStringLiteral(".........."));
    EXPECT_EQ(rows[20], QStringLiteral(".#########"));
    EXPECT_EQ(rows[30], QStringLiteral("...#######"));
    EXPECT_EQ(rows[44], QStringLiteral(".........."));
    EXPECT_EQ(rows[45], QStringLiteral(".....#####"));
    EXPECT_EQ(rows[48], QStringLiteral("........##"));
    EXPECT_EQ(rows[49], QStringLiteral("......####"));

    // Equal digits: the left column first, the right one after its separator row.
    EXPECT_EQ(triangleRows(QStringLiteral("1231"), 8),
              (QStringList{"####", ".###", "..##", "...#", "....", "...#", "....", ".###"}));
}

} // namespace
