#include "objects/cards/CardSymbols.h"

#include <QtCore/QHash>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace {

using CardSymbols::Symbol;

// SF-style symbols stand a little taller than their point size.
constexpr double symbolSizePerPoint = 1.15;
constexpr qsizetype cachedSymbolLimit = 256;

const char *symbolFile(Symbol symbol)
{
    switch (symbol) {
    case Symbol::gear:
        return ":/cards/gearshape.svg";
    case Symbol::minus:
        return ":/cards/minus.svg";
    case Symbol::plus:
        return ":/cards/plus.svg";
    case Symbol::reset:
        return ":/cards/arrow.counterclockwise.svg";
    case Symbol::calendar:
        return ":/cards/calendar.svg";
    case Symbol::play:
        return ":/cards/play.fill.svg";
    case Symbol::pause:
        return ":/cards/pause.fill.svg";
    case Symbol::pencil:
        return ":/cards/pencil.svg";
    case Symbol::openLink:
        return ":/cards/arrow.up.right.svg";
    case Symbol::more:
        return ":/cards/ellipsis.svg";
    case Symbol::note:
        return ":/cards/note.text.svg";
    case Symbol::folder:
        return ":/cards/folder.fill.svg";
    case Symbol::bolt:
        return ":/cards/bolt.fill.svg";
    case Symbol::dashedSquare:
        return ":/cards/square.dashed.svg";
    case Symbol::phone:
        return ":/cards/phone.fill.svg";
    case Symbol::message:
        return ":/cards/message.fill.svg";
    case Symbol::envelope:
        return ":/cards/envelope.fill.svg";
    case Symbol::map:
        return ":/cards/map.fill.svg";
    case Symbol::person:
        return ":/cards/person.fill.svg";
    }
    return ":/cards/gearshape.svg";
}

QSvgRenderer &symbolRenderer(Symbol symbol)
{
    static QHash<int, std::shared_ptr<QSvgRenderer>> renderers;
    auto &renderer = renderers[int(symbol)];
    if (!renderer)
        renderer = std::make_shared<QSvgRenderer>(QString::fromLatin1(symbolFile(symbol)));
    return *renderer;
}

QImage tintedSymbol(Symbol symbol, int pixels, QRgb color)
{
    struct Key
    {
        int symbol;
        int pixels;
        QRgb color;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key &key) const
        {
            return qHashMulti(0, key.symbol, key.pixels, key.color);
        }
    };
    static std::unordered_map<Key, QImage, KeyHash> cache;
    const Key key{int(symbol), pixels, color};
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    if (cache.size() >= size_t(cachedSymbolLimit))
        cache.clear();
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        symbolRenderer(symbol).render(&painter, QRectF(0, 0, pixels, pixels));
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), QColor::fromRgba(color));
    }
    cache.emplace(key, image);
    return image;
}

} // namespace

namespace CardSymbols {

QSizeF naturalSize(double pointSize)
{
    const double side = pointSize * symbolSizePerPoint;
    return {side, side};
}

void draw(QPainter &painter, Symbol symbol, const QPointF &centre, double pointSize,
          const QColor &color)
{
    const QSizeF size = naturalSize(pointSize);
    const QTransform &transform = painter.worldTransform();
    const double scale = std::hypot(transform.m11(), transform.m12()) *
                         (painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    const int pixels = std::clamp(int(std::ceil(size.width() * scale)), 1, 1024);
    const QImage image = tintedSymbol(symbol, pixels, color.rgba());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2,
                             size.width(), size.height()),
                      image);
    painter.restore();
}

} // namespace CardSymbols
