#include "widgets/painting/RoundedFillStamp.h"

#include "widgets/painting/RasterTarget.h"

#include <QtCore/QCache>
#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Stamps larger than this are filled plainly: their images would crowd out the small plates.
constexpr double largestStampArea = 320 * 320;
constexpr qsizetype stampBudgetBytes = 4 * 1024 * 1024;

// A soft clip's shape in device pixels, when it is known; and whether the painter had no other clip.
struct SoftShape
{
    const QPainter *painter = nullptr;
    QPainterPath deviceShape;
    bool onlyClip = false;
};
thread_local std::vector<SoftShape> softShapes;
thread_local const QPainter *pixelClippedPainter = nullptr;
thread_local const QRegion *pixelClipRegion = nullptr;

struct StampKey
{
    double width = 0;
    double height = 0;
    double radius = 0;
    QRgba64 color;
    QPointF fraction; // of the rectangle's device corner past whole pixels

    bool operator==(const StampKey &) const = default;
};

size_t qHash(const StampKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.width, key.height, key.radius, quint64(key.color),
                      key.fraction.x(), key.fraction.y());
}

QPainterPath roundedPath(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QImage rendered(const StampKey &key)
{
    const QRectF rect(key.fraction, QSizeF(key.width, key.height));
    QImage image(int(std::ceil(rect.right())) + 1, int(std::ceil(rect.bottom())) + 1,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(rect, key.radius), QColor::fromRgba64(key.color));
    return image;
}

// The stamp of `key`, drawn now or kept from the last few drawn, within a budget of bytes.
QImage stamp(const StampKey &key)
{
    thread_local QCache<StampKey, QImage> stamps(stampBudgetBytes);
    if (const QImage *kept = stamps.object(key))
        return *kept;
    QImage image = rendered(key);
    stamps.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

// Whether a stamp blends to the very pixels a fill would make on this painter.
bool stampsExactly(QPainter &painter, const QRectF &rect)
{
    if (!painter.testRenderHint(QPainter::Antialiasing) || !softShapes.empty()
        || rect.width() * rect.height() > largestStampArea || rect.isEmpty())
        return false;
    if (painter.hasClipping() && &painter != pixelClippedPainter)
        return false;
    return plainRasterTarget(painter);
}

} // namespace

void RoundedFillStamp::fill(QPainter &painter, const QRectF &rect, double radius,
                            const QColor &color)
{
    if (!stampsExactly(painter, rect)) {
        painter.fillPath(roundedPath(rect, radius), color);
        return;
    }
    const QPointF corner = painter.deviceTransform().map(rect.topLeft());
    const QPointF fraction(corner.x() - std::floor(corner.x()), corner.y() - std::floor(corner.y()));
    const QImage image =
        stamp({rect.width(), rect.height(), radius, color.rgba64(), fraction});
    // Lands on the whole pixel the fill's rectangle starts in.
    painter.drawImage(rect.topLeft() - fraction, image);
}

void RoundedFillStamp::fillSmooth(QPainter &painter, const QRectF &rect, double radius,
                                  const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(rect, radius), color);
    painter.restore();
}

RoundedFillStamp::PixelClip::PixelClip(const QPainter &painter)
    : m_previous(std::exchange(pixelClippedPainter, &painter)),
      m_previousRegion(std::exchange(pixelClipRegion, &m_region))
{
    // Known in device pixels only while the painter stands on whole pixels.
    const QTransform device = painter.deviceTransform();
    if (painter.hasClipping() && device.type() <= QTransform::TxTranslate
        && device.dx() == std::floor(device.dx()) && device.dy() == std::floor(device.dy()))
        m_region = painter.clipRegion().translated(int(device.dx()), int(device.dy()));
}

RoundedFillStamp::PixelClip::~PixelClip()
{
    pixelClippedPainter = m_previous;
    pixelClipRegion = m_previousRegion;
}

bool RoundedFillStamp::PixelClip::passesWhole(const QPainter &painter, const QRect &deviceRect)
{
    // A soft clip of unknown shape asks for plain drawing, clipped or not.
    if (std::ranges::any_of(softShapes, [](const SoftShape &soft) { return !soft.painter; }))
        return false;
    if (!painter.hasClipping())
        return true;
    bool outerKnown = false;
    if (&painter == pixelClippedPainter) {
        if (!QRegion(deviceRect).subtracted(*pixelClipRegion).isEmpty())
            return false;
        outerKnown = true;
    }
    // Flattened, a soft edge may stray a little inside its curve.
    const QRectF spared = QRectF(deviceRect).adjusted(-1, -1, 1, 1);
    for (const SoftShape &soft : softShapes) {
        if (soft.painter != &painter || !soft.deviceShape.contains(spared))
            return false;
        outerKnown = outerKnown || soft.onlyClip;
    }
    // A rectangle clipped inside the declared ones since.
    return outerKnown
           && painter.deviceTransform().mapRect(painter.clipBoundingRect()).contains(
               QRectF(deviceRect));
}

RoundedFillStamp::SoftClip::SoftClip()
{
    softShapes.emplace_back();
}

RoundedFillStamp::SoftClip::SoftClip(QPainter &painter, const QPainterPath &shape)
{
    softShapes.push_back({&painter, painter.deviceTransform().map(shape), !painter.hasClipping()});
    painter.setClipPath(shape, Qt::IntersectClip);
}

RoundedFillStamp::SoftClip::~SoftClip()
{
    softShapes.pop_back();
}
