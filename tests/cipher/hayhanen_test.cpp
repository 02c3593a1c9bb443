#include "cipher/hayhanen.h"
#include "cipher/russian_text.h"
#include "cipher/variant.h"
#include "text_rules/user_error.h"

#include "tests/whole_procedure/printing.h"

#include <gtest/gtest.h>

#include <random>

using namespace cipher;

namespace {

const Rules k1953 = rulesOf(Variant::Hayhanen1953);

QString rowOf(const std::vector<bool>& inside, int row, int width)
{
    QString shown;
    for (int column = 0; column < width; ++column)
        shown += QLatin1Char(inside[std::size_t(row * width + column)] ? '#' : '.');
    return shown;
}

QString joined(const std::vector<int>& ranks)
{
    QStringList texts;
    for (const int rank : ranks)
        texts << QString::number(rank);
    return texts.join(u' ');
}

class RealMessage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { decoding_ = decode(k1953, hollowNickelKeyMaterial(), hollowNickelMessage()); }
    static Decoding decoding_;
};
Decoding RealMessage::decoding_;

TEST_F(RealMessage, IsTheWholeMessageOf207Groups)
{
    EXPECT_EQ(decoding_.groups.size(), 207);
    EXPECT_EQ(decoding_.groups.first(), QStringLiteral("14546"));
    EXPECT_EQ(decoding_.groups.last(), QStringLiteral("62297"));
}

// The figures published for this message, and the Cyrillic ranks worked by hand:
// ТОЛЬКОСЛЫШ ranks К1 Л2 Л3 О4 О5 С6 Т7 Ш8 Ы9 Ь10, НОНАУЛИЦЕГ ranks А1 Г2 Е3 И4 Л5 Н6 Н7 О8 У9 Ц10.
TEST_F(RealMessage, DerivesThePublishedFigures)
{
    EXPECT_EQ(decoding_.indicator.indicator, QStringLiteral("20818"));
    EXPECT_EQ(decoding_.indicator.groupIndex, 207 - 5); // the fifth group from the end: date digit 5
    const KeyDerivation& keys = decoding_.keys;
    EXPECT_EQ(keys.leftLetters, QStringLiteral("ТОЛЬКОСЛЫШ"));
    EXPECT_EQ(keys.rightLetters, QStringLiteral("НОНАУЛИЦЕГ"));
    EXPECT_EQ(keys.leftRanks, QStringLiteral("7420156398"));
    EXPECT_EQ(keys.rightRanks, QStringLiteral("6871954032"));
    EXPECT_EQ(keys.difference, QStringLiteral("91724"));       // C
    EXPECT_EQ(keys.sumRow, QStringLiteral("6592554252"));      // G
    EXPECT_EQ(keys.recodedRow, QStringLiteral("5938991898"));  // H
    EXPECT_EQ(keys.chainBlock, QStringLiteral("4217809772" "6385896498" "9133750377" "0460253047" "4062783411"));
    EXPECT_EQ(std::get<RussianCheckerboard>(decoding_.board).header, QStringLiteral("5073894612"));
    // x = 1, the last digit; y = 4, the nearest different one to its left.
    ASSERT_TRUE(decoding_.widths);
    EXPECT_EQ(decoding_.widths->x, QStringLiteral("1"));
    EXPECT_EQ(decoding_.widths->y, QStringLiteral("4"));
    EXPECT_EQ(keys.firstKeyLength, 17);
    EXPECT_EQ(keys.secondKeyLength, 14);
    EXPECT_EQ(keys.key1, keys.readOut.left(17));
    EXPECT_EQ(keys.key2, keys.readOut.mid(17, 14));
    EXPECT_EQ(joined(decoding_.firstTable.ranks), QStringLiteral("14 8 16 2 3 1 13 4 9 10 5 11 15 17 6 12 7"));
    EXPECT_EQ(joined(decoding_.secondTable.ranks), QStringLiteral("5 13 2 9 7 6 14 8 3 12 10 11 1 4"));
}

// Each character of the text a reader sees leads back to the symbol, and so to the code, it came
// from: "пвт" gives three characters, a number's digits stand without their н/ц.
TEST_F(RealMessage, EveryCharacterOfThePlainTextNamesItsSymbol)
{
    const PlainText& plain = decoding_.text;
    ASSERT_EQ(plain.symbolOfCharacter.size(), std::size_t(plain.text.size()));
    QString rebuilt;
    for (std::size_t c = 0; c < plain.symbolOfCharacter.size(); ++c) {
        const DecodedSymbol& symbol = plain.symbols[std::size_t(plain.symbolOfCharacter[c])];
        if (c == 0 || plain.symbolOfCharacter[c] != plain.symbolOfCharacter[c - 1])
            rebuilt += symbol.symbol;
    }
    EXPECT_EQ(rebuilt, plain.text);
    // The text begins behind н/т.
    ASSERT_TRUE(plain.startMarker);
    EXPECT_GT(plain.symbolOfCharacter.front(), *plain.startMarker);
}

TEST_F(RealMessage, TablesAreAsTallAsTheMessageNeeds)
{
    EXPECT_EQ(decoding_.messageDigits.size(), 1030);
    EXPECT_EQ(decoding_.secondTable.rows, 74);
    EXPECT_EQ(decoding_.firstTable.rows, 61);
    EXPECT_EQ(decoding_.secondTable.inTriangle.size(), std::size_t(74 * 14));
    EXPECT_TRUE(decoding_.firstTable.inTriangle.empty());
    EXPECT_EQ(decoding_.firstTable.cells, decoding_.filledDigits);
    // The message digits fill the matrix column by column in key order: first column 13
    // (rank 1), whose 73 rows end above the short last row of eight digits.
    QString rankOne;
    for (int row = 0; row < 73; ++row)
        rankOne += decoding_.secondTable.cells[row * 14 + 12];
    EXPECT_EQ(rankOne, decoding_.messageDigits.left(73));
    EXPECT_EQ(decoding_.secondTable.cells.size(), 1030);
    // Rank 1 stands in column 13: its triangle takes rows 1 and 2, row 3 separates; rank 2
    // (column 3) follows in rows 4 to 15.
    EXPECT_EQ(rowOf(decoding_.secondTable.inTriangle, 0, 14), QStringLiteral("............##"));
    EXPECT_EQ(rowOf(decoding_.secondTable.inTriangle, 1, 14), QStringLiteral(".............#"));
    EXPECT_EQ(rowOf(decoding_.secondTable.inTriangle, 2, 14), QStringLiteral(".............."));
    EXPECT_EQ(rowOf(decoding_.secondTable.inTriangle, 3, 14), QStringLiteral("..############"));
    // The triangle of rank 9 (column 4) from row 70 is cut at row 74, and the five later
    // triangles are not drawn: the window's matrix would mark columns 2 to 14 of its last
    // row, and the message would not decode.
    EXPECT_EQ(rowOf(decoding_.secondTable.inTriangle, 69, 14), QStringLiteral("...###########"));
    EXPECT_EQ(rowOf(decoding_.secondTable.inTriangle, 73, 14), QStringLiteral(".......#######"));
}

// Read and checked: congratulations on a safe arrival, the confirmation of letter no. 1, the
// three thousand for a cover business, and so on to the greetings and the date, 3 December.
TEST_F(RealMessage, DecodesIntoRussianTextThatStartsWithOneAfterTheStartMarker)
{
    const QStringList symbols = symbolTexts(decoding_.text.symbols);
    ASSERT_EQ(symbols.count(kStartSign), 1);
    const qsizetype marker = symbols.indexOf(kStartSign);
    EXPECT_EQ(decoding_.text.startMarker, marker);
    EXPECT_EQ(symbols.mid(marker, 5), (QStringList{kStartSign, kNumberSign, "1", kNumberSign, "."}));
    const QString& readable = decoding_.text.text;
    EXPECT_TRUE(readable.startsWith(
        QStringLiteral("1.ПОЗДРАВЛЯЕМСБЛАГОПОЛУЧНЫМПРИБЫТИЕМ.ПОДТВЕРЖДАЕМПОЛУЧЕНИЕВАШЕГОПИСЬМА")))
        << readable.toStdString();
    EXPECT_TRUE(readable.contains(QStringLiteral("ПРИКРЫТИЯМЫДАЛИУКАЗАНИЕПЕРЕДАТЬВАМТРИТЫСЯЧИМЕСТНЫХ.")));
    EXPECT_TRUE(readable.endsWith(QStringLiteral("ЖЕЛАЕМУСПЕХА.ПРИВЕТОТТОВАРИЩЕИ№1ДРОБЬО3ДЕКАБРЯ")));
    // The sender began with the middle of point 2: the raw symbols open there.
    EXPECT_EQ(symbols.mid(0, 9).join(QString()), QStringLiteral("ПРИКРЫТИЯ"));
    // Numbers are three equal digits between two н/ц (code 18).
    EXPECT_EQ(decoding_.text.symbols[std::size_t(marker + 1)].code, QStringLiteral("18"));
    EXPECT_EQ(decoding_.text.symbols[std::size_t(marker + 2)].code, QStringLiteral("111"));
}

// Above agent number 16 the block has a hundred digits (the program's own extension); the
// widths and the board header then come from its tenth row.
TEST(HayhanenKeys, AnExtendedBlockGivesWidthsAndHeaderFromItsTenthRow)
{
    KeyMaterial material = hollowNickelKeyMaterial();
    material.agentNumber = QStringLiteral("20");
    const KeysAndBoard derived = keysAndBoard(k1953, material, QStringLiteral("20818"));
    const KeyDerivation& derivation = derived.keys;
    ASSERT_EQ(derivation.chainBlock.size(), 100);
    EXPECT_EQ(derivation.lastBlockRow(), derivation.chainBlock.mid(90));
    ASSERT_TRUE(derived.widths);
    EXPECT_EQ(derived.widths->x, derivation.chainBlock.right(1));
    EXPECT_EQ(derivation.firstKeyLength, 20 + derived.widths->y.toInt());
    EXPECT_EQ(derivation.secondKeyLength, 20 + derived.widths->x.toInt());
    EXPECT_EQ(derivation.key2, derivation.readOut.mid(derivation.firstKeyLength, derivation.secondKeyLength));
    EXPECT_EQ(std::get<RussianCheckerboard>(derived.board).header, russianBoardHeader(derivation.lastBlockRow()));
}

// The board of the real message, header 5073894612: the blank columns 8, 9, 10 have the
// headers 6, 1, 2, which label the lower rows.
const QString kHeader = QStringLiteral("5073894612");

TEST(RussianCheckerboard, HeaderIsTheLastBlockRowSequenced)
{
    EXPECT_EQ(russianBoardHeader(QStringLiteral("4062783411")), kHeader);
    // Ten equal digits rank from left to right.
    EXPECT_EQ(russianBoardHeader(QStringLiteral("7777777777")), QStringLiteral("1234567890"));
}

TEST(RussianCheckerboard, LaysTheBoardUnderItsHeader)
{
    const RussianCheckerboard board = layRussianCheckerboard(kHeader);
    EXPECT_EQ(board.header, kHeader);
    EXPECT_EQ(QStringList(board.topRow.begin(), board.topRow.end()).join(u' '), QStringLiteral("С Н Е Г О П А   "));
    EXPECT_EQ(board.rowLabels, QStringLiteral("612"));
    EXPECT_EQ(QStringList(board.lowerRows.begin(), board.lowerRows.end()).join(u' '),
              QStringLiteral("Б Ж . К № Р Ф Ч Ы Ю В З , Л н/ц Т Х Ш Ь Я Д И п/л М н/т У Ц Щ Э пвт"));
}

struct CodeCase {
    const char* symbol;
    const char* code;
};

TEST(RussianCheckerboard, CodesAreTheRowLabelAndTheColumnHeader)
{
    const RussianCheckerboard board = layRussianCheckerboard(kHeader);
    for (const CodeCase& c : {CodeCase{"С", "5"}, CodeCase{"Н", "0"}, CodeCase{"А", "4"}, CodeCase{"Б", "65"},
                              CodeCase{"Ю", "62"}, CodeCase{",", "17"}, CodeCase{"н/ц", "18"}, CodeCase{"Я", "12"},
                              CodeCase{"Д", "25"}, CodeCase{"н/т", "28"}, CodeCase{"пвт", "22"}, CodeCase{"7", "777"}})
        EXPECT_EQ(russianCodes({QString::fromUtf8(c.symbol)}, board), QString::fromLatin1(c.code)) << c.symbol;
}

// Worked by hand on the real board: н/т 28, н/ц 18, 1 as 111, н/ц 18, "." 67, Ч 66, then
// number mode again: 6 as 666, Ч's 66 would be read there as the start of a number digit.
TEST(RussianCheckerboard, DecodesNumberModeAndTheBoardSymbolBySymbol)
{
    const RussianCheckerboard board = layRussianCheckerboard(kHeader);
    const QString digits = QStringLiteral("28" "18" "111" "18" "67" "66" "18" "666" "000" "18" "5" "6");
    const std::vector<DecodedSymbol> symbols = russianDesubstitute(digits, board);
    QStringList codes;
    for (const DecodedSymbol& symbol : symbols)
        codes << symbol.code;
    EXPECT_EQ(codes, (QStringList{"28", "18", "111", "18", "67", "66", "18", "666", "000", "18", "5", "6"}));
    EXPECT_EQ(symbolTexts(symbols),
              (QStringList{kStartSign, kNumberSign, "1", kNumberSign, ".", "Ч", kNumberSign, "6", "0", kNumberSign,
                           "С", "?"}));
    EXPECT_EQ(russianCodes(symbolTexts(symbols).mid(0, 11), board), digits.chopped(1));
}

TEST(RussianText, CleansAsTheBoardHasItsSymbols)
{
    // Capitals, Ё as Е, Й as И, Ъ as Ь; ". , №" kept; numbers between two н/ц; the rest dropped.
    EXPECT_EQ(russianSymbols(QStringLiteral("Ёлкий съел 12 яблок, №5!\r\nOK.")),
              (QStringList{"Е", "Л", "К", "И", "И", "С", "Ь", "Е", "Л", kNumberSign, "1", "2", kNumberSign, "Я", "Б",
                           "Л", "О", "К", ",", "№", kNumberSign, "5", kNumberSign, "."}));
    EXPECT_EQ(russianSymbols(QStringLiteral("2024")), (QStringList{kNumberSign, "2", "0", "2", "4", kNumberSign}));
    EXPECT_TRUE(russianSymbols(QStringLiteral("Hello, ...")).size() == 4); // ", . . ." only
    EXPECT_TRUE(russianSymbols(QStringLiteral("abc -")).isEmpty());
}

TEST(RussianText, PhraseKeepsEveryRussianLetterAsCapital)
{
    EXPECT_EQ(cleanRussianPhrase(QStringLiteral("Только слышно, где-то ёж! Ъ й X1")), QStringLiteral("ТОЛЬКОСЛЫШНОГДЕТОЁЖЪЙ"));
}

TEST(StartMarker, TheReaderBeginsAfterItAndWrapsAround)
{
    const QStringList symbols{"А", "Б", kNumberSign, "1", "2", kNumberSign, "В"};
    EXPECT_EQ(withStartMarker(symbols, 0), (QStringList{kStartSign} + symbols));
    EXPECT_EQ(withStartMarker(symbols, 2),
              (QStringList{kNumberSign, "1", "2", kNumberSign, "В", kStartSign, "А", "Б"}));
    EXPECT_EQ(readableText(withStartMarker(symbols, 2)), QStringLiteral("АБ12В"));
    EXPECT_EQ(readableText(symbols), QStringLiteral("АБ12В"));
    EXPECT_EQ(readingOrder(withStartMarker(symbols, 2)), (std::vector<int>{6, 7, 1, 2, 4}));
    EXPECT_EQ(readingOrder(withStartMarker(symbols, 0)), (std::vector<int>{1, 2, 4, 5, 7}));
    // Not inside a number: between its н/ц the digits would be read as letters.
    for (const int begin : {0, 1, 2, 6})
        EXPECT_TRUE(canBeginAt(symbols, begin)) << begin;
    for (const int begin : {-1, 3, 4, 5, 7})
        EXPECT_FALSE(canBeginAt(symbols, begin)) << begin;
}

TEST(Variant, IsChosenByNameTheProgramsOwnFirst)
{
    EXPECT_EQ(variantNames(), (QStringList{"standard", "1953"}));
    EXPECT_EQ(variantNamed(QStringLiteral("1953")), Variant::Hayhanen1953);
    EXPECT_EQ(variantNamed(QStringLiteral("standard")), Variant::Workbench);
    EXPECT_EQ(variantNamed(QStringLiteral("1954")), std::nullopt);
    EXPECT_EQ(variantTitle(Variant::Hayhanen1953), QStringLiteral("Häyhänen 1953"));
}

KeyMaterial realMaterialWithRandom(const QString& random)
{
    KeyMaterial material = hollowNickelKeyMaterial();
    material.randomNumber = random;
    return material;
}

struct Refusal {
    const char* name;
    KeyMaterial material;
    QString message;
    int begin;
    QString expected;
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

class HayhanenRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(HayhanenRefusal, NamesWhatIsWrong)
{
    const Refusal& c = GetParam();
    try {
        encode(k1953, c.material, c.message, fixedFillPattern(), c.begin);
        FAIL() << "accepted";
    } catch (const text_rules::UserError& e) {
        EXPECT_EQ(e.message(), c.expected);
    }
}

KeyMaterial with(void (*change)(KeyMaterial&))
{
    KeyMaterial material = realMaterialWithRandom(QStringLiteral("20818"));
    change(material);
    return material;
}

// Random number 43367 against 39194 gives C = 14273, extended 1427356908; the left half
// З Е Ж В Ё Д Г А И Б ranks 9 6 8 3 7 5 4 1 0 2 and makes every sum 0; the right half
// ПОДРУГАМОЯ has Я, rank 10 written 0, under the label 0. So the re-coded row and the whole
// block are zeros.
KeyMaterial equalBlockMaterial()
{
    KeyMaterial material = realMaterialWithRandom(QStringLiteral("43367"));
    material.phrase = QStringLiteral("Зеж вёдга иб, подруга моя");
    return material;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HayhanenRefusal,
    ::testing::Values(
        Refusal{"other keyword", with([](KeyMaterial& m) { m.keyword = QStringLiteral("SCHWARZWALD"); }),
                QStringLiteral("ТЕКСТ"), 0,
                QStringLiteral("Die Variante Häyhänen 1953 hat ein festes Checkerboard aus dem Keyword СНЕГОПАД - das "
                               "Keyword 'SCHWARZWALD' gehört nicht dazu.")},
        Refusal{"german phrase", with([](KeyMaterial& m) { m.phrase = QStringLiteral("Die Sonne steht heute am Himmel"); }),
                QStringLiteral("ТЕКСТ"), 0,
                QStringLiteral("Der Kennsatz ergibt nur 0 Buchstaben - gebraucht werden mindestens 20.")},
        Refusal{"empty text", with([](KeyMaterial&) {}), QString(), 0,
                QStringLiteral("Die Eingabeseite darf nicht leer sein!")},
        Refusal{"no board symbol", with([](KeyMaterial&) {}), QStringLiteral("Hello - world"), 0,
                QStringLiteral("Der Text enthält kein Zeichen des russischen Checkerboards (russische Buchstaben, "
                               "Ziffern, \". , №\").")},
        Refusal{"begin inside a number", with([](KeyMaterial&) {}), QStringLiteral("А 12"), 2,
                QStringLiteral("Der Geheimtext kann nicht mit Zeichen 2 beginnen - möglich sind 0 bis 4, nur nicht "
                               "innerhalb einer Zahl.")},
        Refusal{"ten equal digits in the last block row", equalBlockMaterial(), QStringLiteral("ТЕКСТ"), 0,
                QStringLiteral("Die letzte Zeile der Schlüsselmatrix (0000000000) besteht aus zehn gleichen Ziffern - "
                               "daraus lassen sich keine zwei Transpositionsbreiten bestimmen.")}),
    [](const auto& testInfo) {
        QString name = QString::fromLatin1(testInfo.param.name);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(generator_); }
    QString digits(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + below(10));
        return text;
    }
    template <typename T>
    const T& pick(const std::vector<T>& items)
    {
        return items[std::size_t(below(int(items.size())))];
    }

private:
    std::mt19937 generator_;
};

// A piece of typed text and what a reader gets back from it.
struct Piece {
    QString typed;
    QString read;
};

const std::vector<Piece> kPieces = {
    {"а", "А"}, {"Б", "Б"}, {"в", "В"},  {"Г", "Г"},  {"д", "Д"}, {"е", "Е"}, {"ё", "Е"}, {"Ё", "Е"},
    {"ж", "Ж"}, {"З", "З"}, {"и", "И"},  {"й", "И"},  {"Й", "И"}, {"к", "К"}, {"Л", "Л"}, {"м", "М"},
    {"н", "Н"}, {"О", "О"}, {"п", "П"},  {"р", "Р"},  {"С", "С"}, {"т", "Т"}, {"у", "У"}, {"Ф", "Ф"},
    {"х", "Х"}, {"ц", "Ц"}, {"Ч", "Ч"},  {"ш", "Ш"},  {"щ", "Щ"}, {"ъ", "Ь"}, {"Ъ", "Ь"}, {"ы", "Ы"},
    {"ь", "Ь"}, {"Э", "Э"}, {"ю", "Ю"},  {"я", "Я"},  {".", "."}, {",", ","}, {"№", "№"}, {" ", ""},
    {"\r\n", ""}, {"-", ""}, {"!", ""}, {"Q", ""}, {"ä", ""}, {"7", "7"}, {"0", "0"}, {" 1945 ", "1945"}};

struct RandomText {
    QString typed;
    QString read;
};

RandomText randomText(Dice& dice)
{
    RandomText text;
    const int pieces = 1 + (dice.below(4) == 0 ? dice.below(900) : dice.below(80));
    for (int i = 0; i < pieces || text.read.isEmpty(); ++i) {
        const Piece& piece = dice.pick(kPieces);
        text.typed += piece.typed;
        text.read += piece.read;
    }
    return text;
}

KeyMaterial randomMaterial(Dice& dice)
{
    static const QString letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    KeyMaterial material;
    material.keyword = dice.below(2) == 0 ? kHayhanenKeyword : QStringLiteral("снегопад");
    material.date = dice.digits(6);
    material.randomNumber = dice.digits(5);
    while (cleanRussianPhrase(material.phrase).size() < 20 || dice.below(5) == 0)
        material.phrase += dice.below(6) == 0 ? QChar(u' ') : letters[dice.below(int(letters.size()))];
    material.agentNumber = QString::number(10 + dice.below(16));
    return material;
}

// Seeded random Russian texts and key material through encoding and decoding: the reader
// gets the text back, split where the sender began, with what the fill digits make between
// the two parts; number mode in many cases, the start marker in every one.
TEST(HayhanenRoundTrip, RandomTextsComeBackAsTheReaderReadsThem)
{
    Dice dice(1953);
    int withNumbers = 0;
    int begunInTheMiddle = 0;
    int roundTrips = 0;
    for (int round = 0; round < 300; ++round) {
        const KeyMaterial material = randomMaterial(dice);
        const RandomText text = randomText(dice);
        const QStringList symbols = russianSymbols(text.typed);
        int begin = dice.below(int(symbols.size()));
        while (!canBeginAt(symbols, begin))
            --begin;
        const QString fill = dice.below(2) == 0 ? fixedFillPattern() : dice.digits(kRandomFillLength);

        Encoding encoding;
        try {
            encoding = encode(k1953, material, text.typed, fill, begin);
        } catch (const text_rules::UserError& e) {
            // Only a block of one repeated digit may refuse, and that is rare.
            EXPECT_TRUE(e.message().contains(QStringLiteral("zehn gleichen Ziffern"))) << e.message().toStdString();
            continue;
        }
        const Decoding decoding = decode(k1953, material, encoding.finishedMessage);
        ++roundTrips;

        ASSERT_EQ(decoding.filledDigits, encoding.filledDigits) << "round " << round;
        // Both directions show the same tables.
        ASSERT_EQ(decoding.secondTable.cells, encoding.secondTable.cells);
        ASSERT_EQ(decoding.secondTable.inTriangle, encoding.secondTable.inTriangle);
        ASSERT_EQ(decoding.firstTable.cells, encoding.firstTable.cells);
        ASSERT_EQ(decoding.indicator.indicator, material.randomNumber);
        ASSERT_EQ(decoding.keys.key1, encoding.keys.key1);
        ASSERT_EQ(decoding.keys.key2, encoding.keys.key2);
        const QStringList decoded = symbolTexts(decoding.text.symbols);
        ASSERT_EQ(decoded.mid(0, encoding.enciphered.size()), encoding.enciphered) << "round " << round;

        const QString before = shownText(symbols.mid(0, begin));
        const QString fromBegin = shownText(symbols.mid(begin));
        const QString fillRead = shownText(decoded.mid(encoding.enciphered.size()));
        ASSERT_EQ(QString(before + fromBegin), text.read) << "round " << round;
        // The reader starts after н/т: with the marker first, the fill comes last.
        const QString expected = begin == 0 ? QString(fromBegin + fillRead) : QString(before + fillRead + fromBegin);
        ASSERT_EQ(decoding.text.text, expected) << "round " << round;
        withNumbers += symbols.contains(kNumberSign) ? 1 : 0;
        begunInTheMiddle += begin > 0 ? 1 : 0;
    }
    EXPECT_GT(roundTrips, 290);
    EXPECT_GT(withNumbers, 100);
    EXPECT_GT(begunInTheMiddle, 200);
}

// Any digits decode: every digit is part of exactly one raw symbol, in order, however
// the number mode and the row labels fall.
TEST(HayhanenDecoding, EveryDigitOfARandomCipherTextGoesIntoOneSymbol)
{
    Dice dice(207);
    for (int round = 0; round < 100; ++round) {
        KeyMaterial material = randomMaterial(dice);
        const QString digits = dice.digits(5 * (2 + dice.below(1000)));
        Decoding decoding;
        try {
            decoding = decode(k1953, material, digits);
        } catch (const text_rules::UserError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("zehn gleichen Ziffern"))) << e.message().toStdString();
            continue;
        }
        QString codes;
        for (const DecodedSymbol& symbol : decoding.text.symbols)
            codes += symbol.code;
        ASSERT_EQ(codes, decoding.filledDigits) << "round " << round;
        ASSERT_EQ(decoding.secondTable.rows,
                  (digits.size() - 5 + decoding.keys.key2.size() - 1) / decoding.keys.key2.size());
    }
}

// The decoded message enciphered again with the historical material gives the 207 groups
// as found: the sender began with point 2's "ПРИКРЫТИЯ", and the last three digits, which
// read "ЭА", are the fill.
TEST(HayhanenRoundTrip, TheRealMessageEncodesBackIntoItsOwnGroups)
{
    const Decoding decoding = decode(k1953, hollowNickelKeyMaterial(), hollowNickelMessage());
    const QStringList symbols = symbolTexts(decoding.text.symbols);
    ASSERT_EQ(symbols.mid(symbols.size() - 2), (QStringList{"Э", "А"}));
    const int marker = int(symbols.indexOf(kStartSign));
    const QStringList fromOne = symbols.mid(marker + 1, symbols.size() - marker - 3);
    const QString fill = decoding.filledDigits.right(3) + QStringLiteral("00");

    const Encoding encoding = encodeSymbols(k1953, realMaterialWithRandom(QStringLiteral("20818")),
                                            fromOne + symbols.mid(0, marker), fill, int(fromOne.size()));
    EXPECT_EQ(encoding.fillDigits, decoding.filledDigits.right(3));
    EXPECT_EQ(encoding.filledDigits, decoding.filledDigits);
    EXPECT_EQ(encoding.groups, decoding.groups);
    EXPECT_EQ(encoding.indicatorIndex, decoding.indicator.groupIndex);
    EXPECT_EQ(encoding.finishedMessage, hollowNickelMessage().simplified());
    EXPECT_EQ(encoding.secondTable.rows, 74);
}

} // namespace
