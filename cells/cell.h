#pragma once

#include <QString>
#include <QtGlobal>

namespace cells {

// A colour as 0xRRGGBB; the model stays free of the GUI library.
using Rgb = quint32;

namespace colours {
inline constexpr Rgb clBlack = 0x000000;
inline constexpr Rgb clWhite = 0xFFFFFF;
inline constexpr Rgb clRed = 0xFF0000;
inline constexpr Rgb clMaroon = 0x800000;
inline constexpr Rgb clGreen = 0x008000;
inline constexpr Rgb clNavy = 0x000080;
inline constexpr Rgb clYellow = 0xFFFF00;
inline constexpr Rgb clSkyBlue = 0xA6CAF0;
inline constexpr Rgb clMoneyGreen = 0xC0DCC0;
} // namespace colours

// How every cell of one grid is drawn: its font, and whether it is a bevelled panel or a
// plain text on the background of its box.
struct CellStyle {
    QString fontFamily;
    int fontPixelSize = 11;
    bool bold = true;
    bool panel = true;
};

// Where a cell stands in an exercise: not part of one, still to be filled, filled and found
// right or wrong at a check, or filled by "Lösung zeigen". Drawn as a look of its own.
enum class Exercise : quint8 { None, Open, Right, Wrong, Shown };

// One display cell: fixed geometry, a short text, two colours and a visibility flag.
struct Cell {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString text;
    Rgb background = colours::clSkyBlue;
    Rgb fontColor = colours::clBlack;
    bool visible = true;
    Exercise exercise = Exercise::None;
};

} // namespace cells
