#include "cipher/triangle_transposition.h"

#include "cipher/key_order.h"
#include "cipher/triangle_marking.h"

#include <algorithm>

namespace cipher {
namespace {

bool usable(const QString& key, int digitCount)
{
    return isDigitKey(key) && digitCount >= 0 && fitsTable(digitCount, int(key.size()));
}

} // namespace

std::vector<bool> triangleCells(const QString& key, int rows)
{
    const int width = int(key.size());
    std::vector<bool> inside(std::size_t(std::max(rows, 0) * width), false);
    for (const std::vector<MarkedRun>& runs : markTriangles(keyDigits(key), rows)) {
        for (const MarkedRun& run : runs) {
            for (int column = run.firstColumn; column <= run.lastColumn; ++column)
                inside[std::size_t((run.row - 1) * width + column - 1)] = true;
        }
    }
    return inside;
}

std::vector<int> triangleWriteOrder(const QString& key, int digitCount)
{
    if (!usable(key, digitCount))
        return {};
    const std::vector<bool> inside = triangleCells(key);
    std::vector<int> order;
    order.reserve(std::size_t(digitCount));
    for (const bool triangles : {false, true}) {
        for (int cell = 0; cell < digitCount; ++cell) {
            if (inside[std::size_t(cell)] == triangles)
                order.push_back(cell);
        }
    }
    return order;
}

std::vector<int> keyColumnReadOrder(const QString& key, int digitCount)
{
    if (!usable(key, digitCount))
        return {};
    return columnwiseCells(keyOrderColumns(key), int(key.size()), digitCount);
}

std::optional<QString> triangleEncipher(const QString& digits, const QString& key)
{
    const int count = int(digits.size());
    if (!usable(key, count))
        return std::nullopt;
    return rearrange(digits, triangleWriteOrder(key, count), keyColumnReadOrder(key, count));
}

std::optional<QString> triangleDecipher(const QString& digits, const QString& key)
{
    const int count = int(digits.size());
    if (!usable(key, count))
        return std::nullopt;
    return rearrange(digits, keyColumnReadOrder(key, count), triangleWriteOrder(key, count));
}

} // namespace cipher
