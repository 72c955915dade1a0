/*
 * Replays small drawings from kept pixels. `draw` hashes the key, the sub-pixel place and the
 * pixels now under the patch, and looks for an entry in the thread's cache. If the entry's earlier
 * background matches exactly, its result is copied in; otherwise the drawing runs and the patch is
 * kept from before and after it. Painters or areas that do not qualify go straight to the drawing.
 */
#include "widgets/painting/PixelMemo.h"

#include "widgets/painting/RasterTarget.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtCore/QCache>
#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cmath>
#include <cstring>

namespace {

constexpr qsizetype memoBudgetBytes = 4 * 1024 * 1024;
constexpr int largestMemoArea = 64 * 64;

struct Entry
{
    QImage before;
    QImage after;
};

size_t pixelsHash(const QImage &image, const QRect &patch, size_t seed)
{
    // Row by row, as the patch is only part of each image line; the target formats have four bytes
    // a pixel.
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        seed = qHashBits(image.constScanLine(y) + patch.left() * 4, size_t(patch.width()) * 4, seed);
    return seed;
}

bool samePixels(const QImage &kept, const QImage &image, const QRect &patch)
{
    if (kept.size() != patch.size() || kept.format() != image.format())
        return false;
    for (int y = 0; y < patch.height(); ++y) {
        if (std::memcmp(kept.constScanLine(y), image.constScanLine(patch.top() + y) + patch.left() * 4,
                        size_t(patch.width()) * 4)
            != 0)
            return false;
    }
    return true;
}

// The last drawings kept, by the hash of their key and the pixels they found, within a budget of
// bytes.
QCache<size_t, Entry> &memo()
{
    // One cache per thread, so no lock is needed; it owns its entries and deletes them when over
    // budget.
    thread_local QCache<size_t, Entry> kept(memoBudgetBytes);
    return kept;
}

} // namespace

void PixelMemo::draw(QPainter &painter, const QRectF &area, size_t key,
                     const std::function<void(QPainter &)> &drawing)
{
    QImage *image = plainRasterTarget(painter);
    if (!image || area.width() * area.height() > largestMemoArea) {
        drawing(painter);
        return;
    }
    const QTransform device = painter.deviceTransform();
    // Antialiasing reaches a pixel past the area's edges.
    const QRect patch =
        device.mapRect(area).toAlignedRect().adjusted(-1, -1, 1, 1).intersected(image->rect());
    // Under a clip that cuts the patch, the kept result would lack the pixels the clip held back.
    if (patch.isEmpty() || !RoundedFillStamp::PixelClip::passesWhole(painter, patch)) {
        drawing(painter);
        return;
    }
    // An offset of 10.25 splits into 10 and 0.25. Only the fraction and the patch's place relative
    // to the whole part are hashed, so a drawing moved by whole pixels can still be found.
    const QPointF fraction(device.dx() - std::floor(device.dx()),
                           device.dy() - std::floor(device.dy()));
    const QPoint whole(int(std::floor(device.dx())), int(std::floor(device.dy())));
    const size_t hash = pixelsHash(
        *image, patch,
        qHashMulti(key, fraction.x(), fraction.y(), patch.topLeft() - whole, patch.size(),
                   int(painter.renderHints()), int(image->format())));
    const Entry *found = memo().object(hash);
    // Different inputs can share a hash, so the pixels themselves decide.
    if (found && samePixels(found->before, *image, patch)) {
        painter.save();
        painter.setWorldTransform(QTransform());
        // What stands between the painter's own coordinates and the image's: whole pixels.
        const QTransform base = painter.deviceTransform();
        // The kept pixels already contain the background; blending them over it would count it
        // twice.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(patch.topLeft() - QPoint(qRound(base.dx()), qRound(base.dy())), found->after);
        painter.restore();
        return;
    }
    // Must be copied before the drawing changes these pixels.
    auto *entry = new Entry{image->copy(patch), {}};
    drawing(painter);
    entry->after = image->copy(patch);
    // The cache may delete the entry at once, so it is not touched after this; an older entry with
    // the same hash is replaced.
    memo().insert(hash, entry, entry->before.sizeInBytes() + entry->after.sizeInBytes());
}
