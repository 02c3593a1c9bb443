#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <vector>

namespace controls {

// An icon of pictures in several sizes, each made (decoded, drawn) the first time a size it
// is the best picture for is asked for. Qt decodes every size of an icon when the icon is
// made, so icons of large pictures cost the start more than the window they sit on.
// The pictures returned are those an icon holding every picture from the start returns.
class IconOnDemand {
public:
    using Picture = std::function<QPixmap()>;

    // A picture of the given size in pixels, made when first needed.
    IconOnDemand& add(QSize size, Picture picture);
    // For a size larger than every picture added: the pictures of this icon, made when a
    // size beyond them is first asked for.
    IconOnDemand& beyond(std::function<QIcon()> larger);
    QIcon icon() const;

private:
    struct Source {
        QSize size;
        Picture picture;
    };
    std::vector<Source> sources_;
    std::function<QIcon()> larger_;
};

} // namespace controls
