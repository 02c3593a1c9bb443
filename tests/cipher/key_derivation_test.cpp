#include "cipher/cipher_error.h"
#include "cipher/key_derivation.h"

#include "tests/whole_procedure/printing.h"

#include <gtest/gtest.h>

using namespace cipher;

namespace {

// Worked by hand from the rules (the same example the main window's test uses):
// date 471776, random number 72401 -> difference 35334, extended 3533488672;
// phrase DERBOTEKAM UMACHTUHRN ranked 3492805617 and 9512380476;
// sums 6925283289, re-coded 8753541547, column order 0852631749.
const QString kDate = QStringLiteral("471776");
const QString kRandom = QStringLiteral("72401");
const QString kPhrase = QStringLiteral("Der Bote kam um acht Uhr nach Haus");

TEST(KeyDerivationRule, DerivesEveryIntermediateOfAHandWorkedExample)
{
    const KeyDerivation keys = deriveKeys(kDate, kRandom, kPhrase, 16);
    EXPECT_EQ(keys.dateDigits, kDate);
    EXPECT_EQ(keys.randomDigits, kRandom);
    EXPECT_EQ(keys.difference, QStringLiteral("35334"));
    EXPECT_EQ(keys.extendedDigits, QStringLiteral("3533488672"));
    EXPECT_EQ(keys.cleanedPhrase, QStringLiteral("DERBOTEKAMUMACHTUHRNACHHAUS"));
    EXPECT_EQ(keys.leftLetters, QStringLiteral("DERBOTEKAM"));
    EXPECT_EQ(keys.rightLetters, QStringLiteral("UMACHTUHRN"));
    EXPECT_EQ(keys.leftRanks, QStringLiteral("3492805617"));
    EXPECT_EQ(keys.rightRanks, QStringLiteral("9512380476"));
    EXPECT_EQ(keys.sumRow, QStringLiteral("6925283289"));
    EXPECT_EQ(keys.recodedRow, QStringLiteral("8753541547"));
    EXPECT_EQ(keys.columnOrder, QStringLiteral("0852631749"));
    EXPECT_FALSE(keys.extendedBlock);
    EXPECT_EQ(keys.chainBlock, QStringLiteral("5288956912" "7067415039" "7631565326" "3946118589" "2307293371"));
    EXPECT_EQ(keys.blankBaseDigits(), QStringLiteral("2307293371"));
    // 16 plus the last two digits 7 and 1; columns by rank 6 3 5 8 2 4 7 1 9 0, five rows each.
    EXPECT_EQ(keys.firstKeyLength, 23);
    EXPECT_EQ(keys.secondKeyLength, 17);
    EXPECT_EQ(keys.readOut, QStringLiteral("65583" "87167" "51619" "13287" "86340"
                                           "94512" "90353" "20693" "29691" "57732"));
    EXPECT_EQ(keys.key1, keys.readOut.left(23));
    EXPECT_EQ(keys.key2, keys.readOut.mid(23, 17));
}

TEST(KeyDerivationRule, AgentAboveSixteenExtendsTheBlockToAHundredDigits)
{
    const KeyDerivation keys = deriveKeys(kDate, kRandom, kPhrase, 17);
    EXPECT_TRUE(keys.extendedBlock);
    // From cells 48 and 49 (8, 9) on, each digit is the sum of the two before it.
    EXPECT_EQ(keys.chainBlock, QStringLiteral("5288956912" "7067415039" "7631565326" "3946118589"
                                              "7639213471" "8976392134" "7189763921" "3471897639"
                                              "2134718976" "3921347189"));
    EXPECT_EQ(keys.blankBaseDigits(), QStringLiteral("7639213471"));
    EXPECT_EQ(keys.firstKeyLength, 24);
    EXPECT_EQ(keys.secondKeyLength, 23);
    EXPECT_EQ(keys.readOut, QStringLiteral("6558323787" "8716969141" "5161196914" "1328732378" "8634378732"
                                           "9451237873" "9035419691" "2069691419" "2969141969" "5773787323"));
    EXPECT_EQ(keys.key1, keys.readOut.left(24));
    EXPECT_EQ(keys.key2, keys.readOut.mid(24, 23));
}

struct BadMaterial {
    const char* name;
    QString date;
    QString random;
    QString phrase;
    int agent;
    QString message;
};

void PrintTo(const BadMaterial& c, std::ostream* out) { *out << c.name; }

class KeyDerivationRefusal : public ::testing::TestWithParam<BadMaterial> {};

TEST_P(KeyDerivationRefusal, NamesWhatIsWrong)
{
    const BadMaterial& c = GetParam();
    try {
        deriveKeys(c.date, c.random, c.phrase, c.agent);
        FAIL() << "accepted";
    } catch (const CipherError& e) {
        EXPECT_EQ(e.message(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, KeyDerivationRefusal,
    ::testing::Values(
        BadMaterial{"short date", "47177", kRandom, kPhrase, 16, "Das Datum '47177' besteht nicht aus sechs Ziffern."},
        BadMaterial{"date with a letter", "4717x6", kRandom, kPhrase, 16,
                    "Das Datum '4717x6' besteht nicht aus sechs Ziffern."},
        BadMaterial{"random number of four digits", kDate, "7240", kPhrase, 16,
                    "Die Zufallszahl '7240' besteht nicht aus fünf Ziffern."},
        BadMaterial{"random number with a letter", kDate, "7240O", kPhrase, 16,
                    "Die Zufallszahl '7240O' besteht nicht aus fünf Ziffern."},
        // Nineteen letters after cleaning: the ß counts twice, blanks and the comma not at all.
        BadMaterial{"phrase of nineteen letters", kDate, kRandom, "Große Eile, kein Hotel", 16,
                    "Der Kennsatz ergibt nur 19 Buchstaben - gebraucht werden mindestens 20."},
        BadMaterial{"agent nine", kDate, kRandom, kPhrase, 9,
                    "Die Agenten-Kennzahl '9' ist keine ganze Zahl von 10 bis 25."},
        BadMaterial{"agent twenty-six", kDate, kRandom, kPhrase, 26,
                    "Die Agenten-Kennzahl '26' ist keine ganze Zahl von 10 bis 25."}),
    [](const auto& testInfo) {
        QString name = QString::fromLatin1(testInfo.param.name);
        name.replace(u' ', u'_').replace(u'-', u'_');
        return name.toStdString();
    });

TEST(AgentNumber, OnlyWholeNumbersFromTenToTwentyFive)
{
    EXPECT_EQ(agentNumberOf(QStringLiteral("10")), 10);
    EXPECT_EQ(agentNumberOf(QStringLiteral("25")), 25);
    for (const char* bad : {"9", "26", "", "1a", " 13", "013", "+13", "13.0", "١٣"}) {
        try {
            agentNumberOf(QString::fromUtf8(bad));
            ADD_FAILURE() << bad << " accepted";
        } catch (const CipherError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Die Agenten-Kennzahl '%1' ist keine ganze Zahl von 10 bis 25.").arg(QString::fromUtf8(bad)));
        }
    }
}

} // namespace
