/*
 * Compares the icons that makeButton puts on buttons with the standard icons of the application's
 * style, as rendered images. Two windows are built one after the other, so the second round meets
 * icons already in use. The last checks cover a button without a glyph and two glyphs that must
 * differ.
 */
#include "controls/builders.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

using namespace controls;

namespace {

// The size is in device-independent pixels: a ratio of 1.5 asks for a picture of 24 by 24 pixels.
QImage picture(const QIcon& icon, QIcon::Mode mode, qreal ratio = 1.0)
{
    return icon.pixmap(QSize(16, 16), ratio, mode).toImage();
}

// Buttons share one icon per glyph; each still shows its glyph's standard picture, enabled
// and disabled, on plain and scaled screens, in every window built after the first.
TEST(GlyphButton, ShowsTheStandardPictureOfItsGlyph)
{
    struct Case {
        Glyph glyph;
        QStyle::StandardPixmap standard;
    };
    const Case cases[] = {{Glyph::Ok, QStyle::SP_DialogOkButton},
                          {Glyph::Cancel, QStyle::SP_DialogCancelButton},
                          {Glyph::Retry, QStyle::SP_BrowserReload},
                          {Glyph::Close, QStyle::SP_DialogCloseButton},
                          {Glyph::All, QStyle::SP_DialogYesToAllButton},
                          {Glyph::Help, QStyle::SP_DialogHelpButton}};
    for (const int window : {1, 2}) {
        QWidget parent;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "window " << window << ", glyph " << int(c.glyph));
            const QIcon standard = QApplication::style()->standardIcon(c.standard);
            const QPushButton* enabled = makeButton(&parent, "Enabled", {0, 0, 100, 25}, QStringLiteral("A"), c.glyph);
            const QPushButton* disabled =
                makeButton(&parent, "Disabled", {0, 30, 100, 25}, QStringLiteral("B"), c.glyph, false);
            for (const qreal ratio : {1.0, 1.5, 2.0, 8.0}) {
                SCOPED_TRACE(testing::Message() << "ratio " << ratio);
                EXPECT_EQ(picture(enabled->icon(), QIcon::Normal, ratio), picture(standard, QIcon::Normal, ratio));
                EXPECT_EQ(picture(disabled->icon(), QIcon::Disabled, ratio),
                          picture(standard, QIcon::Disabled, ratio));
            }
            // Equal pictures at 16 by 16 could still hide a missing size, so the lists of sizes
            // must agree as well.
            EXPECT_EQ(enabled->icon().availableSizes(), standard.availableSizes());
        }
    }
    QWidget parent;
    // Without a glyph argument the button has no icon at all.
    EXPECT_TRUE(makeButton(&parent, "Plain", {0, 0, 100, 25}, QStringLiteral("C"))->icon().isNull());
    // If every icon came out blank, the comparisons above could still agree; two glyphs with
    // different pictures rule that out.
    EXPECT_NE(picture(makeButton(&parent, "Ok", {0, 0, 100, 25}, QStringLiteral("D"), Glyph::Ok)->icon(), QIcon::Normal),
              picture(makeButton(&parent, "Help", {0, 0, 100, 25}, QStringLiteral("E"), Glyph::Help)->icon(),
                      QIcon::Normal));
}

} // namespace
