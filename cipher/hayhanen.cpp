#include "cipher/hayhanen.h"

#include "cipher/blank_positions.h"
#include "cipher/cipher_error.h"
#include "cipher/key_order.h"
#include "cipher/russian_text.h"
#include "cipher/table_geometry.h"
#include "cipher/triangle_transposition.h"
#include "text_rules/conversion.h"

#include <QFile>

#include <algorithm>
#include <numeric>

// Resources of a static library are registered by name, outside any namespace, once.
static void registerHollowNickelResource()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(hollow_nickel);
        return true;
    }();
    (void)registered;
}

namespace cipher {
namespace {

std::vector<int> rowByRow(int count)
{
    std::vector<int> cells(std::size_t(std::max(count, 0)));
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

TableWorking tableWorking(const QString& key, const QString& cellsRowByRow, bool withTriangles)
{
    TableWorking table;
    table.key = key;
    table.ranks = keyOrderRanks(key);
    table.rows = tableRows(int(cellsRowByRow.size()), int(key.size()));
    table.cells = cellsRowByRow;
    if (withTriangles)
        table.inTriangle = triangleCells(key, table.rows, laterTrianglesOf(TableHeight::AsNeeded));
    return table;
}

// The first table holds its digits row by row; the second in write-in order, outside the
// triangles first.
TableWorking firstTableOf(const QString& key1, const QString& filledDigits)
{
    return tableWorking(key1, filledDigits, false);
}

TableWorking secondTableOf(const QString& key2, const QString& firstTransposition)
{
    const int count = int(firstTransposition.size());
    const QString cells =
        rearrange(firstTransposition, triangleWriteOrder(key2, count, TableHeight::AsNeeded), rowByRow(count));
    return tableWorking(key2, cells, true);
}

QString russianCapitals(const QString& text)
{
    QString capitals;
    for (const QChar c : text) {
        const QChar capital = russianCapital(c);
        capitals += capital.isNull() ? c : capital;
    }
    return capitals;
}

HayhanenKeys keysFor(const KeyMaterial& material, const QString& randomNumber)
{
    return deriveHayhanenKeys(material.date, randomNumber, material.phrase, agentNumberOf(material.agentNumber));
}

} // namespace

HayhanenKeys deriveHayhanenKeys(const QString& date, const QString& randomNumber, const QString& phrase,
                                int agentNumber)
{
    HayhanenKeys keys;
    keys.derivation = deriveBlock(date, randomNumber, phrase, agentNumber, PhraseAlphabet::Russian);
    const QString lastRow = keys.derivation.lastBlockRow();
    std::tie(keys.widthDigitX, keys.widthDigitY) = lastAndNearestDifferent(lastRow);
    if (keys.widthDigitX == keys.widthDigitY)
        throw CipherError(QStringLiteral("Die letzte Zeile der Schlüsselmatrix (%1) besteht aus zehn gleichen "
                                         "Ziffern - daraus lassen sich keine zwei Transpositionsbreiten bestimmen.")
                              .arg(lastRow));
    cutKeys(keys.derivation, agentNumber + text_rules::toInteger(keys.widthDigitY),
            agentNumber + text_rules::toInteger(keys.widthDigitX));
    keys.key1Ranks = keyOrderRanks(keys.derivation.key1);
    keys.key2Ranks = keyOrderRanks(keys.derivation.key2);
    return keys;
}

void checkHayhanenMaterial(const KeyMaterial& material)
{
    if (russianCapitals(material.keyword) != kHayhanenKeyword)
        throw CipherError(QStringLiteral("Die Variante Häyhänen 1953 hat ein festes Checkerboard aus dem Keyword %1 "
                                         "- das Keyword '%2' gehört nicht dazu.")
                              .arg(kHayhanenKeyword, material.keyword));
    checkDate(material.date);
    checkPhrase(material.phrase, PhraseAlphabet::Russian);
    agentNumberOf(material.agentNumber);
}

HayhanenEncoding encodeHayhanen(const KeyMaterial& material, const QString& message, int begin,
                                const QString& fillPattern)
{
    if (message.isEmpty())
        throw CipherError(QStringLiteral("Die Eingabeseite darf nicht leer sein!"));
    return encodeHayhanenSymbols(material, russianSymbols(message), begin, fillPattern);
}

HayhanenEncoding encodeHayhanenSymbols(const KeyMaterial& material, const QStringList& symbols, int begin,
                                       const QString& fillPattern)
{
    HayhanenEncoding encoding;
    encoding.symbols = symbols;
    if (encoding.symbols.isEmpty())
        throw CipherError(QStringLiteral("Der Text enthält kein Zeichen des russischen Checkerboards (russische "
                                         "Buchstaben, Ziffern, \". , №\")."));
    if (!canBeginAt(encoding.symbols, begin))
        throw CipherError(QStringLiteral("Der Geheimtext kann nicht mit Zeichen %1 beginnen - möglich sind 0 bis %2, "
                                         "nur nicht innerhalb einer Zahl.")
                              .arg(begin)
                              .arg(encoding.symbols.size() - 1));
    checkHayhanenMaterial(material);
    checkFillPattern(fillPattern);
    encoding.begin = begin;
    encoding.enciphered = withStartMarker(encoding.symbols, begin);

    encoding.keys = keysFor(material, material.randomNumber);
    const KeyDerivation& derivation = encoding.keys.derivation;
    encoding.board = layRussianCheckerboard(russianBoardHeader(derivation.lastBlockRow()));
    static_cast<FilledCode&>(encoding) = fillCode(russianCodes(encoding.enciphered, encoding.board), fillPattern);

    encoding.firstTable = firstTableOf(derivation.key1, encoding.filledDigits);
    encoding.firstTransposition =
        columnarEncipher(encoding.filledDigits, derivation.key1, ColumnSort::KeyOrder, TableHeight::AsNeeded).value();
    encoding.secondTable = secondTableOf(derivation.key2, encoding.firstTransposition);
    encoding.secondTransposition =
        triangleEncipher(encoding.firstTransposition, derivation.key2, TableHeight::AsNeeded).value();

    static_cast<FinishedGroups&>(encoding) =
        finishMessage(encoding.secondTransposition, material.randomNumber, sixthDateDigit(material.date));
    return encoding;
}

HayhanenDecoding decodeHayhanen(const KeyMaterial& material, const QString& cipherText)
{
    const QString digits = cipherTextDigits(cipherText);
    checkHayhanenMaterial(material);
    HayhanenDecoding decoding;
    static_cast<OpenedCipherText&>(decoding) = openCipherText(digits, sixthDateDigit(material.date));

    decoding.keys = keysFor(material, decoding.indicator.indicator);
    const KeyDerivation& derivation = decoding.keys.derivation;
    decoding.board = layRussianCheckerboard(russianBoardHeader(derivation.lastBlockRow()));

    decoding.firstTransposition =
        triangleDecipher(decoding.messageDigits, derivation.key2, TableHeight::AsNeeded).value();
    // The matrix as the message digits fill it column by column: the encoder's matrix.
    decoding.secondTable = secondTableOf(derivation.key2, decoding.firstTransposition);
    decoding.filledDigits =
        columnarDecipher(decoding.firstTransposition, derivation.key1, ColumnSort::KeyOrder, TableHeight::AsNeeded)
            .value();
    decoding.firstTable = firstTableOf(derivation.key1, decoding.filledDigits);
    decoding.symbols = russianDesubstitute(decoding.filledDigits, decoding.board);
    decoding.readableText = readableText(symbolTexts(decoding.symbols));
    return decoding;
}

QString hollowNickelMessage()
{
    registerHollowNickelResource();
    QFile file(QStringLiteral(":/cipher/hollow_nickel.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).trimmed();
}

KeyMaterial hollowNickelKeyMaterial()
{
    KeyMaterial material;
    material.keyword = kHayhanenKeyword;
    material.date = QStringLiteral("391945");
    material.phrase = QStringLiteral("Только слышно на улице где-то одинокая бродит гармонь");
    material.agentNumber = QStringLiteral("13");
    return material;
}

} // namespace cipher
