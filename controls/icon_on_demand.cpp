/*
 * Turns a list of sizes and drawing functions into a QIcon whose engine calls a function only when
 * a request first picks its size. Requests for pixels or for an actual size go through iconFor(),
 * which chooses a source, adds its picture to made_ and returns that icon, leaving scaling and
 * modes to Qt. Sizes beyond the sources go to a second icon, if one was given, which is built
 * once.
 */
#include "controls/icon_on_demand.h"

#include <QIconEngine>
#include <QPainter>

#include <algorithm>

namespace controls {

namespace {

int area(QSize size) { return size.width() * size.height(); }

class OnDemandEngine : public QIconEngine {
public:
    struct Source {
        QSize size;
        IconOnDemand::Picture picture;
        bool made = false;
    };

    OnDemandEngine(std::vector<Source> sources, std::function<QIcon()> larger)
        : sources_(std::move(sources)), larger_(std::move(larger))
    {
    }

    // The size asked for is in device pixels, and so is the picture returned.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The ratio 1.0 keeps QIcon from scaling a size that already counts device pixels.
        return iconFor(size).pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : 1.0;
        // At a ratio of 1.5 a 16x16 rect asks for a 24x24 picture, which is drawn back into the
        // 16x16 rect.
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size).actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (larger_)
            return largerIcon().availableSizes(mode, state);
        QList<QSize> sizes;
        // Pictures are added to made_ for Normal and Off only, so other modes list none. Listing
        // makes no picture.
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const Source& source : sources_)
                sizes.append(source.size);
        }
        return sizes;
    }

    // The copy takes made_ and the flags together, so pictures made so far are not drawn again;
    // later ones each engine makes for itself.
    QIconEngine* clone() const override { return new OnDemandEngine(*this); }
    QString key() const override { return QStringLiteral("controls::IconOnDemand"); }

private:
    // The picture an icon holding them all would choose for this size: the smallest at
    // least as large, else the largest (or, beyond them all, the larger icon). Among the
    // pictures made so far it is then the one chosen too.
    const QIcon& iconFor(QSize size)
    {
        const int wanted = area(size);
        const auto byArea = [](const Source& a, const Source& b) { return area(a.size) < area(b.size); };
        auto best = sources_.end();
        for (auto it = sources_.begin(); it != sources_.end(); ++it) {
            // With 16x16, 32x32 and 48x48, a wish for 24x24 (576) takes 32x32 (1024). Of equal
            // areas the one added first wins.
            if (area(it->size) >= wanted && (best == sources_.end() || byArea(*it, *best)))
                best = it;
        }
        if (best == sources_.end()) {
            if (larger_)
                return largerIcon();
            best = std::max_element(sources_.begin(), sources_.end(), byArea);
        }
        if (best != sources_.end() && !best->made) {
            // Set before the call and kept for a null picture too, so a function that yields
            // nothing is not called at each paint.
            best->made = true;
            const QPixmap picture = best->picture();
            if (!picture.isNull())
                made_.addPixmap(picture);
        }
        return made_;
    }

    const QIcon& largerIcon()
    {
        // A flag of its own, because larger_ may return a null icon, which could not be told from
        // one not yet made.
        if (!largerMade_) {
            largerMade_ = true;
            largerIcon_ = larger_();
        }
        return largerIcon_;
    }

    std::vector<Source> sources_;
    std::function<QIcon()> larger_;
    QIcon made_;
    QIcon largerIcon_;
    bool largerMade_ = false;
};

} // namespace

IconOnDemand& IconOnDemand::add(QSize size, Picture picture)
{
    sources_.push_back({size, std::move(picture)});
    return *this;
}

IconOnDemand& IconOnDemand::beyond(std::function<QIcon()> larger)
{
    larger_ = std::move(larger);
    return *this;
}

QIcon IconOnDemand::icon() const
{
    if (sources_.empty() && !larger_)
        return {};
    std::vector<OnDemandEngine::Source> sources;
    for (const Source& source : sources_)
        sources.push_back({source.size, source.picture});
    // The QIcon owns the engine. Each call gives a new one with no picture made yet.
    return QIcon(new OnDemandEngine(std::move(sources), larger_));
}

} // namespace controls
