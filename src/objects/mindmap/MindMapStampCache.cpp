/*
 * Draws a stamp by copying a cached image of it, or paints it directly when caching does not suit.
 * `beginPass` has to come before the draws of each paint pass: it empties the cache on a new scale
 * or appearance and gives the pass the number by which images in use are told from stale ones.
 * `draw` then rounds the stamp's measures and place into a key, paints the image on a miss, and
 * copies it onto whole device pixels.
 */
#include "objects/mindmap/MindMapStampCache.h"

#include <QtCore/QRectF>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Measures in 1/64 device pixel, the anchor in eighths of one.
constexpr double measureSteps = 64;
constexpr double phaseSteps = 8;
constexpr int largestSide = 4096;

// Whole steps let values that differ by floating-point noise share a key, and make equality and
// hash agree: 10.01 pixels become 641 steps.
qint64 steps(double value)
{
    return std::llround(value * measureSteps);
}

} // namespace

// Covers the same fields as the key's defaulted equality; a field added to one has to count in the
// other.
size_t qHash(const MindMapStampCache::Key &key, size_t seed)
{
    seed = qHashMulti(seed, quintptr(key.paint), key.width, key.height, key.reach,
                      key.strokeWidth, key.radius, key.phaseX, key.phaseY);
    return qHashRange(key.colors.begin(), key.colors.end(), seed);
}

MindMapStampCache::MindMapStampCache(qsizetype byteBudget) : m_byteBudget(byteBudget) {}

void MindMapStampCache::beginPass(double deviceScale, bool darkAppearance)
{
    const bool sameScale = deviceScale == m_scale;
    if (!sameScale || darkAppearance != m_dark)
        clear();
    // The first pass at a scale paints directly and the second starts filling the cache. A change
    // of appearance alone empties the cache but lets this pass fill it again.
    m_scaleSettled = sameScale;
    m_scale = deviceScale;
    m_dark = darkAppearance;
    ++m_pass;
}

bool MindMapStampCache::makeRoom(qsizetype bytes)
{
    if (m_byteCount + bytes <= m_byteBudget)
        return true;
    // Removes every image this pass has not used, not just as many as needed. Images already drawn
    // in this pass stay, so the room may still fall short and the caller then paints directly.
    for (auto entry = m_images.begin(); entry != m_images.end();) {
        if (entry->lastPass == m_pass) {
            ++entry;
            continue;
        }
        m_byteCount -= entry->image.sizeInBytes();
        entry = m_images.erase(entry);
    }
    return m_byteCount + bytes <= m_byteBudget;
}

void MindMapStampCache::clear()
{
    m_images.clear();
    m_byteCount = 0;
}

void MindMapStampCache::draw(QPainter &painter, const QPointF &anchor, const Stamp &stamp)
{
    const QTransform device = painter.deviceTransform();
    // One image serves one uniform positive scale; a mirrored, rotated or uneven mapping would
    // need different pixels.
    if (!m_scaleSettled || device.type() > QTransform::TxScale || device.m11() != device.m22()
        || device.m11() <= 0) {
        stamp.paint(painter, anchor, stamp);
        return;
    }
    const double scale = device.m11();
    const QPointF shown = device.map(anchor);
    // Rounding comes before the floor so that a carry reaches the pixel: 3.97 becomes 4.0, pixel 4
    // with phase 0. The phase thus stays within 0 to 7; 5.3 becomes 5.25, pixel 5 with phase 2.
    const double x = std::round(shown.x() * phaseSteps) / phaseSteps;
    const double y = std::round(shown.y() * phaseSteps) / phaseSteps;
    const double pixelX = std::floor(x);
    const double pixelY = std::floor(y);
    std::array<quint64, 5> colors;
    std::transform(stamp.colors.begin(), stamp.colors.end(), colors.begin(),
                   [](const QColor &color) { return quint64(color.rgba64()); });
    const Key key{stamp.paint,
                  steps(stamp.extent.width() * scale),
                  steps(stamp.extent.height() * scale),
                  steps(stamp.reach * scale),
                  steps(stamp.strokeWidth * scale),
                  steps(stamp.radius * scale),
                  qint8((x - pixelX) * phaseSteps),
                  qint8((y - pixelY) * phaseSteps),
                  colors};
    // What is drawn, in device pixels from the anchor's pixel, with one more pixel for the
    // antialiased fringe.
    const QPointF phase(key.phaseX / phaseSteps, key.phaseY / phaseSteps);
    const double reach = stamp.reach * scale + 1;
    // A negative extent is normalized first, or the reach would shrink the rect instead of
    // widening it. With phase 0.25, a scaled extent of 40 and a reach of 3, it runs from -2.75 to
    // 43.25, so the image spans -3 to 44, 47 pixels.
    const QRectF drawn = QRectF(phase, stamp.extent * scale)
                             .normalized()
                             .adjusted(-reach, -reach, reach, reach);
    const QPoint corner(int(std::floor(drawn.left())), int(std::floor(drawn.top())));

    auto image = m_images.find(key);
    if (image == m_images.end()) {
        const QSize size(int(std::ceil(drawn.right())) - corner.x(),
                         int(std::ceil(drawn.bottom())) - corner.y());
        const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
        // The side limit is tested first, so an oversized stamp evicts nothing.
        if (size.width() > largestSide || size.height() > largestSide || !makeRoom(bytes)) {
            stamp.paint(painter, anchor, stamp);
            return;
        }
        QImage made(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels.
        made.fill(Qt::transparent);
        QPainter onImage(&made);
        onImage.setRenderHints(painter.renderHints());
        // The painter's scale, the anchor on its place in the image.
        const QPointF offset = phase - QPointF(corner) - anchor * scale;
        onImage.setTransform(QTransform(scale, 0, 0, scale, offset.x(), offset.y()));
        stamp.paint(onImage, anchor, stamp);
        onImage.end();
        m_byteCount += bytes;
        image = m_images.insert(key, {made, m_pass});
    } else {
        // Marks the image as used, which protects it from `makeRoom` for the rest of the pass.
        image->lastPass = m_pass;
    }

    // One image pixel on one device pixel: a plain copy, no resampling.
    painter.save();
    painter.setWorldTransform(QTransform());
    // With the world transform reset, this is what the painter still applies by itself, such as a
    // display scale. Multiplying by its inverse cancels it and leaves only the translation to
    // whole device pixels.
    const QTransform base = painter.deviceTransform();
    painter.setWorldTransform(
        QTransform::fromTranslate(pixelX + corner.x(), pixelY + corner.y()) * base.inverted());
    painter.drawImage(QPointF(0, 0), image->image);
    painter.restore();
}
