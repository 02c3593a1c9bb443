#pragma once

#include <QFont>
#include <QString>

namespace controls {

// Maps the Windows font names of the layout to the Liberation fonts, so that every
// machine resolves them alike. Call once after the application object exists.
void installFontSubstitutions();

// Point sizes at 96 pixels per inch, rounded: 8 pt = 11 px, 10 pt = 13 px, 14 pt = 19 px.
constexpr int ptToPx(int points) { return (points * 96 + 36) / 72; }

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// A font by family and pixel height.
QFont pixelFont(const QString& family, int pixelSize, int style = Regular);
// A font by family and point size (at 96 dpi).
inline QFont pointFont(const QString& family, int points, int style = Regular)
{
    return pixelFont(family, ptToPx(points), style);
}

// The windows' default font: "MS Sans Serif" 8 pt.
QFont windowFont();

} // namespace controls
