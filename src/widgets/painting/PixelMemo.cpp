#include "widgets/painting/PixelMemo.h"

#include "widgets/painting/RoundedFillStamp.h"

#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <cmath>
#include <cstring>
#include <list>

namespace {

constexpr qsizetype memoBudgetBytes = 4 * 1024 * 1024;
constexpr int largestMemoArea = 64 * 64;

struct Entry
{
    size_t hash = 0;
    QImage before;
    QImage after;
};

QImage *paintedImage(QPainter &painter)
{
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(engine->paintDevice());
    const QImage::Format format = image->format();
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32
               ? image
               : nullptr;
}

size_t pixelsHash(const QImage &image, const QRect &patch, size_t seed)
{
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        seed = qHashBits(image.constScanLine(y) + patch.left() * 4, size_t(patch.width()) * 4, seed);
    return seed;
}

bool samePixels(const QImage &kept, const QImage &image, const QRect &patch)
{
    for (int y = 0; y < patch.height(); ++y) {
        if (std::memcmp(kept.constScanLine(y), image.constScanLine(patch.top() + y) + patch.left() * 4,
                        size_t(patch.width()) * 4)
            != 0)
            return false;
    }
    return true;
}

// The last drawings kept, the least recently used going first.
class Memo
{
public:
    const Entry *find(size_t hash, const QImage &image, const QRect &patch)
    {
        for (auto found = m_index.constFind(hash); found != m_index.cend() && found.key() == hash;
             ++found) {
            const auto entry = found.value();
            if (entry->before.size() == patch.size() && entry->before.format() == image.format()
                && samePixels(entry->before, image, patch)) {
                m_entries.splice(m_entries.begin(), m_entries, entry);
                return &m_entries.front();
            }
        }
        return nullptr;
    }

    void keep(Entry entry)
    {
        m_bytes += entry.before.sizeInBytes() + entry.after.sizeInBytes();
        m_entries.push_front(std::move(entry));
        m_index.insert(m_entries.front().hash, m_entries.begin());
        while (m_bytes > memoBudgetBytes && m_entries.size() > 1) {
            const Entry &last = m_entries.back();
            m_bytes -= last.before.sizeInBytes() + last.after.sizeInBytes();
            m_index.remove(last.hash, std::prev(m_entries.end()));
            m_entries.pop_back();
        }
    }

private:
    std::list<Entry> m_entries;
    QMultiHash<size_t, std::list<Entry>::iterator> m_index;
    qsizetype m_bytes = 0;
};

Memo &memo()
{
    thread_local Memo kept;
    return kept;
}

} // namespace

void PixelMemo::draw(QPainter &painter, const QRectF &area, size_t key,
                     const std::function<void(QPainter &)> &drawing)
{
    QImage *image = paintedImage(painter);
    const QTransform device = painter.deviceTransform();
    if (!image || device.type() > QTransform::TxTranslate || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || area.width() * area.height() > largestMemoArea) {
        drawing(painter);
        return;
    }
    // Antialiasing reaches a pixel past the area's edges.
    const QRect patch =
        device.mapRect(area).toAlignedRect().adjusted(-1, -1, 1, 1).intersected(image->rect());
    if (patch.isEmpty() || !RoundedFillStamp::PixelClip::passesWhole(painter, patch)) {
        drawing(painter);
        return;
    }
    const QPointF fraction(device.dx() - std::floor(device.dx()),
                           device.dy() - std::floor(device.dy()));
    const QPoint whole(int(std::floor(device.dx())), int(std::floor(device.dy())));
    const size_t hash = pixelsHash(
        *image, patch,
        qHashMulti(key, fraction.x(), fraction.y(), patch.topLeft() - whole, patch.size(),
                   int(painter.renderHints()), int(image->format())));
    if (const Entry *found = memo().find(hash, *image, patch)) {
        painter.save();
        painter.setWorldTransform(QTransform());
        // What stands between the painter's own coordinates and the image's: whole pixels.
        const QTransform base = painter.deviceTransform();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(patch.topLeft() - QPoint(qRound(base.dx()), qRound(base.dy())), found->after);
        painter.restore();
        return;
    }
    Entry entry{hash, image->copy(patch), {}};
    drawing(painter);
    entry.after = image->copy(patch);
    memo().keep(std::move(entry));
}
