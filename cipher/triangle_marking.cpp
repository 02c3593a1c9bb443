#include "cipher/triangle_marking.h"

namespace cipher {

TrianglePasses markTriangles(const QStringList& keyDigits, int rows, LaterTriangles later)
{
    const int keyLength = int(keyDigits.size());
    TrianglePasses passes;
    int startRow = 1;
    for (int pass = 1; pass <= 10; ++pass) {
        const QString digit = QString::number(pass % 10);
        std::vector<MarkedRun>& runs = passes[std::size_t(pass - 1)];
        for (int j = 1; j <= keyLength && startRow <= rows; ++j) {
            if (keyDigits[j - 1] != digit)
                continue;
            for (int m = 0; m <= keyLength - j; ++m) {
                runs.push_back({startRow, j + m, keyLength});
                ++startRow;
                if (startRow > rows)
                    break;
            }
            // One separator row; a triangle that reached the last row leaves the next
            // one to start there again, or to find no row left.
            if (startRow <= rows)
                ++startRow;
            else if (later == LaterTriangles::MarkedInLastRow)
                startRow = rows;
        }
    }
    return passes;
}

std::vector<TriangleInRow> trianglesInRow(const QStringList& keyDigits, int rows, int row, LaterTriangles later)
{
    std::vector<TriangleInRow> crossing;
    TriangleInRow triangle;
    for (const std::vector<MarkedRun>& runs : markTriangles(keyDigits, rows, later)) {
        const MarkedRun* previous = nullptr;
        for (const MarkedRun& run : runs) {
            // A triangle goes on one row lower and one column narrower; anything else
            // (a separator row, or the last row marked again) starts the next one.
            if (!previous || run.row != previous->row + 1 || run.firstColumn != previous->firstColumn + 1)
                triangle = {triangle.number + 1, run.firstColumn, run.row, run};
            triangle.run = run;
            if (run.row == row)
                crossing.push_back(triangle);
            previous = &run;
        }
    }
    return crossing;
}

} // namespace cipher
