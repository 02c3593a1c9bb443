/*
 * Draws the two window icons in code, each a checkerboard in two colours with a white letter
 * centred on it.
 */
#include "app/window_icons.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A small board of coloured cells with one letter on it.
QIcon cellIcon(QColor first, QColor second, QChar letter)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Four cells of 8 pixels fill the 32. Each is painted only 7 wide and high, so a transparent
    // line stays between them. The top left cell has an even sum, 0 + 0, and takes the second
    // colour.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            painter.fillRect(column * 8, row * 8, 7, 7, (row + column) % 2 ? first : second);
    }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(letter));
    return QIcon(pixmap);
}

} // namespace

QIcon mainWindowIcon() { return cellIcon(QColor(0x00, 0x00, 0x80), QColor(0x80, 0x00, 0x00), u'V'); }
QIcon transpositionWindowIcon() { return cellIcon(QColor(0x00, 0x80, 0x00), QColor(0x00, 0x00, 0x80), u'T'); }
