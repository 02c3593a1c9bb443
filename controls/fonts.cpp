/*
 * Sizes fonts in pixels, so that they don't vary with the screen's dpi; for windowFont(),
 * ptToPx(8) gives (768 + 36) / 72 = 11.
 */
#include "controls/fonts.h"

namespace controls {

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

QFont pixelFont(const QString& family, int pixelSize, int style)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    // The style is a set of bits: BoldItalic, 3, contains both 1 and 2.
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    return font;
}

QFont windowFont()
{
    return pointFont(QStringLiteral("MS Sans Serif"), 8);
}

} // namespace controls
