/*
 * Checks encode and decode of the VIC cipher as whole procedures. Random key material and messages
 * go through the reference in vic_reference and through encode, every intermediate result is
 * compared, and the finished message is decoded back to the same stages. The table with triangles
 * is rebuilt here from the marks of the reference, so the second transposition has its own
 * independent path. Further tests pin the exact German refusal messages, the limit of fifty rows
 * and the behaviour on random cipher texts. The dice start from fixed seeds, so a failing round
 * comes up again on the next run.
 */
#include "tests/support/dice.h"
#include "cipher/vic.h"
#include "text_rules/user_error.h"

#include "tests/whole_procedure/printing.h"
#include "tests/whole_procedure/vic_reference.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

using namespace cipher;

namespace {

using test_support::Dice;

// The program's own rules.
const Rules kStandard;

struct RandomCase {
    KeyMaterial material;
    QString message;
    QString fill;
};

// Draws material and a message that encode accepts, except that the digits may not fit the tables.
// The draws share one sequence, so adding, removing or reordering one changes every later case of
// the run.
RandomCase randomCase(Dice& dice)
{
    RandomCase c;
    KeyMaterial& m = c.material;
    // Letters are added until the keyword is usable, then one more as long as a one-in-three draw
    // succeeds. The second condition draws only once the keyword is usable.
    while (!isUsableKeyword(m.keyword) || dice.below(3) == 0)
        m.keyword += dice.pick(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    // Day and month are drawn independently, so dates such as 31 February occur too. The years run
    // from 1000 to 2030.
    m.date = vic_reference::dateString(1 + dice.below(31), 1 + dice.below(12), QString::number(1000 + dice.below(1031)));
    m.randomNumber = dice.digits(5);
    // The length that counts is that of the cleaned phrase, since the pool also holds blanks,
    // digits and signs.
    while (vic_reference::cleanPhrase(m.phrase).size() < 20 || dice.below(4) == 0)
        m.phrase += dice.pick(QStringLiteral("abcdefghijklmnopqrstuvwxyzÄÖÜäöüß 0123456789,."));
    m.agentNumber = QString::number(10 + dice.below(16));
    // Half of the cases set the blanks; the others leave them unset, so that they have to come
    // from the key chain.
    if (dice.below(2) == 0) {
        const int first = 1 + dice.below(8);
        // Keeps the second blank to the right of the first and at most 9. A first blank of 3 gives
        // 4 to 9, a first blank of 8 leaves only 9.
        m.blanks = Blanks{first, first + 1 + dice.below(9 - first)};
    }
    m.direction = dice.below(2) == 0 ? RestDirection::Forward : RestDirection::Reverse;
    c.fill = dice.below(2) == 0 ? fixedFillPattern() : dice.digits(kRandomFillLength);
    // Lengths from one character to the text view's 625, the short ones more often.
    const int length = 1 + (dice.below(4) == 0 ? dice.below(625) : dice.below(120));
    while (c.message.size() < length) {
        // A line break adds two characters at once, so the message can end up one longer than the
        // drawn length.
        if (dice.below(12) == 0)
            c.message += QStringLiteral("\r\n");
        else
            c.message += dice.pick(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz "
                                                  "0123456789.ÄÖÜäöüß,!?-"));
    }
    // The limit holds for the cleaned text, so the raw message is shortened until its cleaned form
    // fits. Otherwise encode would refuse it for its length and the round would say nothing about
    // the tables.
    while (vic_reference::cleanMessage(c.message).size() > kLongestCleanedText)
        c.message.chop(1);
    return c;
}

// The triangle table of the second transposition written from its rules: every cell outside
// the triangles row by row, then every cell inside.
QString referenceTriangleTable(const QString& digits, const QString& key)
{
    // The key must not be empty, because the width is a divisor below, and the digits must not
    // exceed fifty rows, because marks has no more.
    const int width = int(key.size());
    const int count = int(digits.size());
    const QStringList marks = vic_reference::triangleRows(key, 50);
    QString table(count, u' ');
    // Runs on through both passes: the first cell inside a triangle takes the digit after the one
    // in the last cell outside. Each cell is either '.' or '#', so every blank of the table is
    // overwritten exactly once.
    int next = 0;
    for (const QChar wanted : {QChar(u'.'), QChar(u'#')}) {
        for (int cell = 0; cell < count; ++cell) {
            // Cells are numbered row by row from 0. Under a key of ten digits, cell 23 lies in row
            // 2, column 3, both counted from 0.
            if (marks[cell / width][cell % width] == wanted)
                table[cell] = digits[next++];
        }
    }
    return table;
}

// The fifty rows of triangles, cell by cell.
std::vector<bool> referenceTriangleCells(const QString& key)
{
    // Holds fifty full rows whatever the number of digits, so it is usually longer than the cells
    // of the table it is compared with.
    std::vector<bool> inside;
    for (const QString& row : vic_reference::triangleRows(key, 50)) {
        for (const QChar mark : row)
            inside.push_back(mark == u'#');
    }
    return inside;
}

// The second transposition: the table read column by column in key order, equal digits left
// to right.
QString referenceTriangle(const QString& digits, const QString& key)
{
    const int width = int(key.size());
    const int count = int(digits.size());
    const QString table = referenceTriangleTable(digits, key);
    QString read;
    // The order of this literal is the order of reading, with 0 after 9. Going through the columns
    // from the left inside it settles equal digits.
    for (const QChar keyDigit : QStringLiteral("1234567890")) {
        for (int column = 0; column < width; ++column) {
            if (key[column] != keyDigit)
                continue;
            // A column that the short last row does not reach ends one cell earlier. With width 3
            // and 11 digits, column 2 reads the cells 2, 5 and 8, as cell 11 no longer exists.
            for (int cell = column; cell < count; cell += width)
                read += table[cell];
        }
    }
    return read;
}

// The same digits pass through both tables, so the shorter key decides: keys of 13 and 11 digits
// hold 550. The result chooses whether the round expects a refusal or an encoding, so it has to
// agree with the limit encode applies.
bool fitsBothTables(const QString& filled, const vic_reference::Keys& keys)
{
    const qsizetype narrowest = std::min(keys.key1.size(), keys.key2.size());
    return filled.size() <= 50 * narrowest;
}

// Each step of the encoding against the reference of the whole-procedure tests, then the
// decoding of the finished message back to the cleaned text and what the fill gives.
TEST(VicCipher, EncodesAsTheReferenceAndDecodesBack)
{
    Dice dice(2024);
    int encoded = 0;
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        const RandomCase c = randomCase(dice);
        const KeyMaterial& m = c.material;
        // Adds the inputs of the round to every failure reported before the loop body ends.
        SCOPED_TRACE(testing::Message() << "round " << round << " keyword " << m.keyword.toStdString() << " date "
                                        << m.date.toStdString() << " agent " << m.agentNumber.toStdString());

        const vic_reference::Keys keys =
            vic_reference::deriveKeys({m.date, m.randomNumber, m.phrase, m.agentNumber.toInt()});
        // Blanks given in the material win; otherwise they are computed from the ten chain digits
        // starting at index 50.
        const auto blanks = m.blanks ? std::pair{m.blanks->first, m.blanks->second}
                                     : vic_reference::blankSpinnerPositions(
                                           vic_reference::computedBlanks(keys.chain.mid(50, 10)));
        const vic_reference::Board board = vic_reference::buildBoard(m.keyword, blanks.first, blanks.second,
                                                                     m.direction == RestDirection::Reverse);
        const QString cleaned = vic_reference::cleanMessage(c.message);
        // The fill is added before the tables are checked, because its digits take up cells too.
        const QString filled = vic_reference::fillUp(vic_reference::encode(cleaned, board), c.fill);

        if (!fitsBothTables(filled, keys)) {
            EXPECT_THROW(encode(kStandard, m, c.message, c.fill), text_rules::UserError);
            ++refused;
            continue;
        }
        const Encoding e = encode(kStandard, m, c.message, c.fill);
        const BoardChoice& laid = std::get<BoardChoice>(e.board);
        ++encoded;
        EXPECT_EQ(e.cleanedText, cleaned);
        // The reference keeps the column order and the block after it as one chain, the ten digits
        // of the order first, so the two parts are joined before comparing.
        EXPECT_EQ(e.keys.columnOrder + e.keys.chainBlock, keys.chain.left(10 + e.keys.chainBlock.size()));
        EXPECT_EQ(e.keys.readOut, keys.readOut);
        EXPECT_EQ(e.keys.key1, keys.key1);
        EXPECT_EQ(e.keys.key2, keys.key2);
        EXPECT_EQ(laid.blanks, (Blanks{blanks.first, blanks.second}));
        EXPECT_EQ(e.filledDigits, filled);
        EXPECT_EQ(e.codeDigits + e.fillDigits, filled);
        const QString first = vic_reference::transposeColumns(filled, keys.key1).readOut;
        EXPECT_EQ(e.firstTransposition, first);
        // Works on the read-out of the first table, not on the filled digits.
        const QString second = referenceTriangle(first, keys.key2);
        EXPECT_EQ(e.secondTransposition, second);
        // The tables as a window shows them: fifty rows, no ranks above the keys.
        EXPECT_EQ(e.firstTable.key, keys.key1);
        EXPECT_EQ(e.firstTable.cells, filled);
        // Division rounded up: 47 digits under a key of 13 give (47 + 12) / 13 = 4 rows.
        EXPECT_EQ(e.firstTable.rows, (filled.size() + keys.key1.size() - 1) / keys.key1.size());
        EXPECT_TRUE(e.firstTable.ranks.empty());
        EXPECT_TRUE(e.firstTable.inTriangle.empty());
        EXPECT_EQ(e.secondTable.key, keys.key2);
        EXPECT_EQ(e.secondTable.cells, referenceTriangleTable(first, keys.key2));
        EXPECT_EQ(e.secondTable.inTriangle, referenceTriangleCells(keys.key2));
        EXPECT_TRUE(e.secondTable.ranks.empty());

        QStringList groups = vic_reference::groupsOfFive(second).split(u' ');
        // The sixth digit of the date gives the place of the random number's group, with 0
        // counting as ten.
        const int place = m.date[5] == u'0' ? 10 : m.date[5].digitValue();
        // The place is counted from the end of the finished message. With 12 groups and place 9
        // the index is 4, the ninth from the end of the 13 groups. With 3 groups the index would
        // be negative, so the group goes to the front.
        groups.insert(std::max<qsizetype>(0, groups.size() + 1 - place), m.randomNumber);
        EXPECT_EQ(e.finishedMessage, groups.join(u' '));

        const Decoding d = decode(kStandard, m, e.finishedMessage);
        EXPECT_EQ(d.indicator.indicator, m.randomNumber);
        // Decoding passes the same stages in reverse, so its digits are compared from the second
        // read-out back to the filled ones. A mismatch then shows the step that went wrong.
        EXPECT_EQ(d.messageDigits, second);
        EXPECT_EQ(d.firstTransposition, first);
        EXPECT_EQ(d.filledDigits, filled);
        EXPECT_EQ(d.secondTable.cells, e.secondTable.cells);
        EXPECT_EQ(d.secondTable.inTriangle, e.secondTable.inTriangle);
        EXPECT_EQ(d.firstTable.cells, filled);
        EXPECT_EQ(d.text.startMarker, std::nullopt);
        // Decoding turns the fill digits into text as well, so what they give under the same board
        // is expected after the cleaned text.
        EXPECT_EQ(d.text.text, cleaned + desubstitute(e.fillDigits, laid.board, laid.blanks).text);
        // One character a symbol, in their order.
        std::vector<int> inOrder(d.text.symbols.size());
        std::iota(inOrder.begin(), inOrder.end(), 0);
        EXPECT_EQ(d.text.symbolOfCharacter, inOrder);
    }
    // Both paths are taken.
    EXPECT_GT(encoded, 300);
    EXPECT_GT(refused, 0);
}

TEST(VicCipher, CipherTextMayBeSpreadOverLinesAndTabs)
{
    KeyMaterial m{QStringLiteral("SCHWARZWALD"), QStringLiteral("711989"), QStringLiteral("38275"),
                  QStringLiteral("Die Sonne steht heute am Himmel"), QStringLiteral("13"), Blanks{}, RestDirection::Forward};
    const Encoding e = encode(kStandard, m, QStringLiteral("TREFFEN UM ACHT."));
    QString spread = e.finishedMessage;
    // Every gap becomes a tab, a blank and a line break, which decoding has to skip without losing
    // a digit.
    spread.replace(u' ', QStringLiteral("\t \r\n"));
    // Only the start is compared, because the characters from the fill follow it. Blanks between
    // words come back as slashes.
    EXPECT_TRUE(decode(kStandard, m, spread).text.text.startsWith(QStringLiteral("TREFFEN/UM/ACHT.")));
}

// Valid in every part, so that a refusal comes from the one thing a case changes or from its
// input.
const KeyMaterial kGood{QStringLiteral("SCHWARZWALD"), QStringLiteral("711989"), QStringLiteral("38275"),
                        QStringLiteral("Die Sonne steht heute am Himmel"), QStringLiteral("13"), Blanks{},
                        RestDirection::Forward};

struct RefusalCase {
    // Also serves as the test's name in GoogleTest, so it may hold only letters, digits and
    // underscores.
    const char* name;
    KeyMaterial material;
    QString input; // the message to encode or the cipher text to decode
    bool decoding;
    QString message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// Changes a copy, so kGood stays as it is for the other cases.
KeyMaterial with(std::function<void(KeyMaterial&)> change)
{
    KeyMaterial m = kGood;
    change(m);
    return m;
}

class VicRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(VicRefusal, SaysWhatIsWrong)
{
    const RefusalCase& c = GetParam();
    try {
        if (c.decoding)
            decode(kStandard, c.material, c.input);
        else
            encode(kStandard, c.material, c.input);
        // Reached only when nothing was thrown. An exception of another type is not caught here,
        // and GoogleTest reports it as a failure.
        FAIL() << "accepted";
    } catch (const text_rules::UserError& e) {
        EXPECT_EQ(e.message(), c.message);
    }
}

// Three full groups of digits, so the text itself gives no reason for a refusal and the key
// material has to be what is refused.
const QString kCipher = QStringLiteral("12345 67890 12345");
const QString kText = QStringLiteral("Treffen um acht");

// Places in the messages count from 1 and include blanks: in "12345 6789x" the x is at 11. A
// character outside the 16-bit range counts as one place although QString stores it in two units.
INSTANTIATE_TEST_SUITE_P(
    Inputs, VicRefusal,
    ::testing::Values(
        RefusalCase{"letter_in_cipher_text", kGood, QStringLiteral("12345 6789x 12345"), true,
                    "Der Geheimtext enthält an Stelle 11 das Zeichen 'x' - erlaubt sind nur Ziffern, Leerzeichen, "
                    "Tabulatoren und Zeilenumbrüche."},
        RefusalCase{"control_character_in_cipher_text", kGood, QStringLiteral("12345\a67890"), true,
                    "Der Geheimtext enthält an Stelle 6 das Zeichen U+0007 - erlaubt sind nur Ziffern, Leerzeichen, "
                    "Tabulatoren und Zeilenumbrüche."},
        RefusalCase{"character_beyond_sixteen_bits_counts_once", kGood, QStringLiteral("1😀2 x"), true,
                    "Der Geheimtext enthält an Stelle 2 das Zeichen '😀' - erlaubt sind nur Ziffern, Leerzeichen, "
                    "Tabulatoren und Zeilenumbrüche."},
        RefusalCase{"digit_count_not_a_multiple_of_five", kGood, QStringLiteral("12345 6789"), true,
                    "Der Geheimtext hat 9 Ziffern - das ist kein Vielfaches von fünf."},
        RefusalCase{"one_group_only", kGood, QStringLiteral(" 12345\n"), true,
                    "Der Geheimtext hat nur eine Fünfergruppe - nötig sind mindestens zwei Fünfergruppen, die "
                    "Kenngruppe und eine Gruppe der Nachricht."},
        RefusalCase{"empty_cipher_text", kGood, QString(), true,
                    "Der Geheimtext hat keine Ziffer - nötig sind mindestens zwei Fünfergruppen, die Kenngruppe und "
                    "eine Gruppe der Nachricht."},
        RefusalCase{"keyword_of_seven_letters", with([](KeyMaterial& m) { m.keyword = QStringLiteral("ABCDEFGA"); }),
                    kCipher, true,
                    "... das Keyword braucht mindestens acht verschiedene Buchstaben und darf nur die Buchstaben A "
                    "bis Z enthalten!"},
        RefusalCase{"keyword_in_small_letters", with([](KeyMaterial& m) { m.keyword = QStringLiteral("schwarzwald"); }),
                    kText, false,
                    "... das Keyword braucht mindestens acht verschiedene Buchstaben und darf nur die Buchstaben A "
                    "bis Z enthalten!"},
        RefusalCase{"short_phrase", with([](KeyMaterial& m) { m.phrase = QStringLiteral("Die Sonne steht"); }),
                    kCipher, true, "Der Kennsatz ergibt nur 13 Buchstaben - gebraucht werden mindestens 20."},
        RefusalCase{"date_of_eight_digits", with([](KeyMaterial& m) { m.date = QStringLiteral("17111989"); }),
                    kCipher, true, "Das Datum '17111989' besteht nicht aus sechs Ziffern."},
        RefusalCase{"agent_not_a_number", with([](KeyMaterial& m) { m.agentNumber = QStringLiteral("1x"); }), kText,
                    false, "Die Agenten-Kennzahl '1x' ist keine ganze Zahl von 10 bis 25."},
        RefusalCase{"agent_twenty_six", with([](KeyMaterial& m) { m.agentNumber = QStringLiteral("26"); }), kCipher,
                    true, "Die Agenten-Kennzahl '26' ist keine ganze Zahl von 10 bis 25."},
        RefusalCase{"equal_blanks", with([](KeyMaterial& m) { m.blanks = Blanks{4, 4}; }), kText, false,
                    "... die Fehlstellenpositionen dürfen nicht gleich sein!"},
        RefusalCase{"blank_in_column_zero", with([](KeyMaterial& m) { m.blanks = Blanks{0, 4}; }), kCipher, true,
                    "Die Fehlstellen müssen Spalten von 1 bis 9 sein, nicht 0 und 4."},
        RefusalCase{"random_number_of_four_digits", with([](KeyMaterial& m) { m.randomNumber = QStringLiteral("3827"); }),
                    kText, false, "Die Zufallszahl '3827' besteht nicht aus fünf Ziffern."},
        RefusalCase{"empty_message", kGood, QString(), false, "Die Eingabeseite darf nicht leer sein!"},
        RefusalCase{"message_of_blanks_and_signs", kGood, QString::fromUtf8("?! … .\r\n😀"), false,
                    "Der Text enthält weder Buchstaben noch Ziffern - es bliebe nichts zu verschlüsseln."},
        RefusalCase{"zero_width_space_after_a_non_breaking_blank", kGood,
                    QString::fromUtf8("12345\u00a067890 \u200b12345"), true,
                    "Der Geheimtext enthält an Stelle 13 das Zeichen U+200B - erlaubt sind nur Ziffern, Leerzeichen, "
                    "Tabulatoren und Zeilenumbrüche."},
        RefusalCase{"message_cleaning_to_626_characters", kGood, QString(626, u'A'), false,
                    "maximale Zeichenzahl beträgt 625!"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// 625 times Q, a letter of the lower rows under this keyword: 625 signs of two digits each,
// 1255 digits with the fill, more than fifty rows hold under any key of this derivation.
TEST(VicCipher, RefusesMoreDigitsThanATableHolds)
{
    const KeyDerivation keys = keysAndBoard(kStandard, kGood, kGood.randomNumber).keys;
    const int width = std::min(keys.firstKeyLength, keys.secondKeyLength);
    // The 625 signs give 1250 digits and the fill brings them to 1255. The rest of the test needs
    // a table too small for that, which means a width of at most 25.
    ASSERT_LT(width * 50, 1255);
    try {
        encode(kStandard, kGood, QString(625, u'Q'));
        FAIL() << "accepted";
    } catch (const text_rules::UserError& e) {
        // 50 * width cells hold at most one digit less than they have, with one of fill; the
        // two-digit signs that give no more than that may stay.
        const int signsKept = (width * 50 - 1) / 2;
        // With a width of 14 the table holds 700 digits: (700 - 1) / 2 = 349 signs stay, 698
        // digits before the fill, and 276 have to go. A 350th sign would leave no cell for the
        // fill.
        EXPECT_EQ(e.message(), tableOverflow({keys.firstKeyLength, keys.secondKeyLength, 1255,
                                              (1255 + keys.firstKeyLength - 1) / keys.firstKeyLength,
                                              (1255 + keys.secondKeyLength - 1) / keys.secondKeyLength,
                                              625 - signsKept})
                                   .message());
        // Looks for the number in the wording itself, since the comparison above takes its
        // expected text from tableOverflow.
        EXPECT_TRUE(e.message().contains(QStringLiteral("um %1 Zeichen kürzen").arg(625 - signsKept)));
    }

    // A cipher text of as many digits as fit no table: the second table is undone first.
    QString cipherText = QString(1500, u'1');
    try {
        decode(kStandard, kGood, cipherText);
        FAIL() << "accepted";
    } catch (const text_rules::UserError& e) {
        // Decoding takes the random number from the cipher text, not from the material. Every
        // group here is 11111, so that is the number wherever the group stood, and 1500 - 5 = 1495
        // digits remain for the table.
        const int derivedWidth = keysAndBoard(kStandard, kGood, QStringLiteral("11111")).keys.secondKeyLength;
        EXPECT_EQ(e.message(), QStringLiteral("Der Codesatz hat 1495 Ziffern - die Tabelle der zweiten Transposition "
                                              "fasst unter dem Schlüssel von %1 Ziffern nur %2 (50 Zeilen).")
                                   .arg(derivedWidth)
                                   .arg(derivedWidth * 50));
    }
}

// Whatever is pasted as cipher text, decoding gives a text or a message, nothing else.
TEST(VicCipher, RandomCipherTextsNeverBreakTheDecoding)
{
    Dice dice(99);
    // Digits are repeated so that they outnumber the blanks, control characters, letters and
    // signs.
    const QString pool = QStringLiteral("0123456789012345678901234567890123456789     \t\r\n\aAbz.,-ÄßЖ€\u00a0");
    int decoded = 0;
    for (int round = 0; round < 400; ++round) {
        KeyMaterial m = kGood;
        m.agentNumber = QString::number(10 + dice.below(16));
        m.blanks = dice.below(2) == 0 ? std::nullopt : std::optional<Blanks>(Blanks{8, 9});
        QString text;
        const int length = dice.below(5001);
        const bool digitsOnly = dice.below(3) == 0;
        for (int i = 0; i < length; ++i)
            text += digitsOnly ? QChar(u'0' + dice.below(10)) : dice.pick(pool);
        // Cuts the digits to whole groups, 4998 to 4995, so that these texts get past the check
        // for a multiple of five and reach the later steps.
        if (digitsOnly)
            text.chop(text.size() % 5);
        if (dice.below(10) == 0)
            text += QChar(0xD83D); // a lone surrogate
        try {
            const Decoding d = decode(kStandard, m, text);
            // Each character of the text uses up at least one digit, so the text cannot be longer
            // than the digits it came from.
            EXPECT_LE(d.text.text.size(), d.messageDigits.size());
            ++decoded;
        } catch (const text_rules::UserError& e) {
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
    // Guards against a run in which nearly every text is refused early and the decoding itself is
    // hardly exercised.
    EXPECT_GT(decoded, 10);
}

} // namespace
