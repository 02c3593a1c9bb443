#include "controls/group_box_frame_style.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QStyleFactory>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using controls::GroupBoxFrameStyle;

namespace {

struct Box {
    QRect geometry;
    const char* title;
    bool checkable = false;
    bool enabled = true;
};

// The boxes drawn with `style`, the later ones inside the first, on a window's background.
QImage drawn(QStyle& style, const std::vector<Box>& boxes, qreal pixelRatio, QImage::Format format)
{
    QWidget window;
    window.setStyle(&style);
    window.resize(boxes.front().geometry.size() + QSize(20, 20));
    QGroupBox* outer = nullptr;
    for (const Box& box : boxes) {
        auto* groupBox = new QGroupBox(QString::fromUtf8(box.title), outer != nullptr ? outer : &window);
        groupBox->setStyle(&style);
        groupBox->setCheckable(box.checkable);
        groupBox->setEnabled(box.enabled);
        groupBox->setGeometry(box.geometry);
        if (outer == nullptr)
            outer = groupBox;
    }
    QImage image(window.size() * pixelRatio, format);
    image.setDevicePixelRatio(pixelRatio);
    window.render(&image);
    return image;
}

// Every frame looks as the base style draws it, pixel for pixel: small and large, odd and
// even sizes, with and without a title, checkable, nested, too low to stretch, and scaled.
TEST(GroupBoxFrameStyle, DrawsEveryFrameAsItsBaseStyle)
{
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        qreal pixelRatio;
        bool filled;
    };
    const Case cases[] = {
        {"untitled, small", {{{10, 10, 30, 25}, ""}}, 1.0, true},
        {"titled, odd sizes", {{{5, 5, 641, 357}, "Eingabeseite"}}, 1.0, true},
        {"titled, even sizes", {{{5, 5, 640, 356}, "Ablaufsteuerung"}}, 1.0, true},
        {"taller than many bands", {{{0, 0, 233, 900}, "Bedienkonsole"}}, 1.0, true},
        {"nested",
         {{{5, 5, 700, 420}, "Ausgabeseite"}, {{12, 20, 301, 199}, "Arbeitsrichtung"}, {{330, 40, 250, 300}, ""}},
         1.0,
         true},
        {"checkable", {{{5, 5, 300, 200}, "", true}}, 1.0, true},
        {"disabled", {{{5, 5, 300, 200}, "Titel", false, false}}, 1.0, true},
        {"too low for its title", {{{5, 5, 200, 22}, "Titel"}}, 1.0, false},
        {"scaled screen", {{{5, 5, 300, 200}, "Titel"}}, 1.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
        GroupBoxFrameStyle style(QStyleFactory::create(QStringLiteral("fusion")));
        // Windows paint into either kind of image, depending on the platform and the screen.
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            SCOPED_TRACE(testing::Message() << "format " << format);
            EXPECT_EQ(drawn(style, c.boxes, c.pixelRatio, format), drawn(*base, c.boxes, c.pixelRatio, format));
        }
        // Without this the comparison would also hold for a style that never fills.
        EXPECT_EQ(style.filledFrames() > 0, c.filled);
    }
}

// A device that records drawing instead of pixels (a printer, a picture) gets the base's.
TEST(GroupBoxFrameStyle, LeavesDevicesWithoutPixelsToTheBase)
{
    GroupBoxFrameStyle style(QStyleFactory::create(QStringLiteral("fusion")));
    QGroupBox box(QStringLiteral("Titel"));
    box.setStyle(&style);
    box.resize(300, 200);
    QPicture picture;
    box.render(&picture);
    EXPECT_EQ(style.filledFrames(), 0);
    QImage image(box.size(), QImage::Format_RGB32);
    box.render(&image);
    EXPECT_EQ(style.filledFrames(), 1);
}

} // namespace
