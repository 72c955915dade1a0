#pragma once

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtGui/QColor>
#include <QtGui/QImage>

class QPainter;

// Shapes drawn once into images and then copied: an antialiased rounded box or curve costs
// many times what copying its pixels does, and a map redraws all of them on each pan step or
// hover. An image holds exactly what drawing the shape would put on the device: it is keyed by
// the shape's painting and measures in device pixels, its colours, and where its anchor falls
// within a device pixel (to a quarter pixel, well below what antialiasing shows). Images are
// kept only for a device scale seen in two passes running, so a zoom under way draws directly
// instead of filling the cache with sizes it never sees again; a new scale or appearance
// empties it, and past its byte budget it stores nothing more.
class MindMapStampCache
{
public:
    struct Stamp
    {
        // Draws the stamp with its anchor at `anchor`, in the painter's units.
        using Paint = void (*)(QPainter &painter, const QPointF &anchor, const Stamp &stamp);
        Paint paint = nullptr;
        // From the anchor to the far corner of what is drawn, before its stroke; may be negative.
        QSizeF extent;
        double radius = 0;
        double strokeWidth = 0;
        QColor fill;
        QColor stroke;
    };

    static constexpr qsizetype defaultByteBudget = 24 * 1024 * 1024;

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
        qint64 radius;
        qint64 strokeWidth;
        qint8 phaseX;
        qint8 phaseY;
        quint64 fill;
        quint64 stroke;

        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed);

    void clear();

    qsizetype m_byteBudget;
    qsizetype m_byteCount = 0;
    QHash<Key, QImage> m_images;
    double m_scale = 0;
    bool m_dark = false;
    bool m_scaleSettled = false;
};
