#pragma once

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <array>

class QPainter;

// Shapes drawn once into images and then copied: an antialiased rounded box or curve costs
// many times what copying its pixels does, and a map redraws all of them on each pan step or
// hover. An image holds exactly what drawing the shape would put on the device: it is keyed by
// the shape's painting, its measures, its colours, and where its anchor falls
// within a device pixel (to an eighth of a pixel, well below what antialiasing shows). Images are
// kept only for a device scale seen in two passes running, so a zoom under way draws directly
// instead of filling the cache with sizes it never sees again; a new scale or appearance
// empties it. When a new image passes its byte budget, the images the pass has not drawn make
// room (a resized card, an idea no longer hovered); the pass draws the rest directly.
class MindMapStampCache
{
public:
    struct Stamp
    {
        // Draws the stamp with its anchor at `anchor`, in the painter's units.
        using Paint = void (*)(QPainter &painter, const QPointF &anchor, const Stamp &stamp);
        Paint paint = nullptr;
        // From the anchor to the far corner of the shape; may be negative.
        QSizeF extent;
        // How far the painting goes beyond that: half its stroke, a shadow.
        double reach = 0;
        double strokeWidth = 0;
        double radius = 0;
        // The colours the painting uses, in its own order.
        std::array<QColor, 5> colors;
    };

    static constexpr qsizetype defaultByteBudget = 24 * 1024 * 1024;
    // One large picture, such as a whole card.
    static constexpr qsizetype singleImageBudget = 16 * 1024 * 1024;

    explicit MindMapStampCache(qsizetype byteBudget = defaultByteBudget);

    // Starts a paint pass whose painter maps to the device with `deviceScale`.
    void beginPass(double deviceScale, bool darkAppearance);
    // Draws `stamp` anchored at `anchor`, in the painter's coordinates. A painter that rotates,
    // shears or scales unevenly paints it directly.
    void draw(QPainter &painter, const QPointF &anchor, const Stamp &stamp);

    qsizetype byteCount() const { return m_byteCount; }
    qsizetype imageCount() const { return m_images.size(); }

private:
    struct Key
    {
        Stamp::Paint paint;
        qint64 width;
        qint64 height;
        qint64 reach;
        qint64 strokeWidth;
        qint64 radius;
        qint8 phaseX;
        qint8 phaseY;
        std::array<quint64, 5> colors;

        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed);

    struct Entry
    {
        QImage image;
        quint64 lastPass;
    };

    void clear();
    bool makeRoom(qsizetype bytes);

    qsizetype m_byteBudget;
    qsizetype m_byteCount = 0;
    QHash<Key, Entry> m_images;
    quint64 m_pass = 0;
    double m_scale = 0;
    bool m_dark = false;
    bool m_scaleSettled = false;
};
