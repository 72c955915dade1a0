/*
 * Paints one thumbnail and keeps it in step with its source through the cache. Showing the widget
 * or changing the key leads to `load`, which first tries `showCachedPicture` and asks the cache to
 * decode only on a miss. `m_image` and `m_didFinishLoading` together tell `paintEvent` whether to
 * draw the picture, the fallback or nothing. `m_load` ties each answer to the request that is
 * still current.
 */
#include "library/fullpicture/thumbnails/LazyFullPictureThumbnail.h"

#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>

namespace {

constexpr double lazyThumbnailSymbolSide = 16;

} // namespace

LazyFullPictureThumbnail::LazyFullPictureThumbnail(std::optional<FullPictureThumbnailSource> source,
                                                   ContentMode contentMode, Fallback fallback,
                                                   FullPictureThumbnailCache &cache,
                                                   QWidget *parent)
    : QWidget(parent), m_cache(cache), m_source(std::move(source)), m_contentMode(contentMode),
      m_fallback(std::move(fallback))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A cached picture is there for the first paint, before any load runs.
    showCachedPicture();
}

LazyFullPictureThumbnail::LazyFullPictureThumbnail(std::optional<FullPictureThumbnailSource> source,
                                                   ContentMode contentMode, Fallback fallback,
                                                   QWidget *parent)
    : LazyFullPictureThumbnail(std::move(source), contentMode, std::move(fallback),
                               FullPictureThumbnailCache::shared(), parent)
{}

void LazyFullPictureThumbnail::setSource(std::optional<FullPictureThumbnailSource> source)
{
    // Read before `m_source` is replaced. With an equal key the new source is stored, but the
    // picture and any load under way are left alone.
    const std::optional<QString> oldKey = key();
    m_source = std::move(source);
    if (key() == oldKey)
        return;
    // A hidden widget only looks in the cache; the decode waits for `showEvent`.
    if (isVisible())
        load();
    else
        showCachedPicture();
}

std::optional<QString> LazyFullPictureThumbnail::key() const
{
    return m_source ? std::optional(m_source->key) : std::nullopt;
}

void LazyFullPictureThumbnail::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Failed decodes are not cached, so showing the widget again also retries one.
    load();
}

void LazyFullPictureThumbnail::showCachedPicture()
{
    // Whatever a load under way brings is for what was shown before.
    ++m_load;
    const std::optional<QImage> cached =
        m_source ? m_cache.cachedImage(*m_source) : std::optional<QImage>();
    // A miss clears the image, so the previous source's picture is not shown for the new one.
    m_image = cached.value_or(QImage());
    m_didFinishLoading = cached.has_value();
    update();
}

void LazyFullPictureThumbnail::load()
{
    showCachedPicture();
    if (m_didFinishLoading)
        return;
    if (!m_source) {
        // With no source there is nothing to wait for, so the fallback may show; the repaint
        // `showCachedPicture` asked for has not run yet and will see this flag.
        m_didFinishLoading = true;
        return;
    }
    // Taken after `showCachedPicture` has bumped the counter. Construction makes it 1 and the
    // first show 2, so `run` is 2; a new key while visible makes it 3, and the answer for 2 is
    // then ignored.
    const quint64 run = m_load;
    m_cache.loadImage(*m_source, this, [this, run](const QImage &image) {
        if (run != m_load)
            return;
        // Null after a failed or stopped decode, in which case the repaint shows the fallback.
        m_image = image;
        m_didFinishLoading = true;
        update();
    });
}

void LazyFullPictureThumbnail::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_image.isNull())
        paintPicture(painter);
    else if (m_didFinishLoading && m_fallback.symbolName)
        paintFallback(painter);
}

void LazyFullPictureThumbnail::paintPicture(QPainter &painter) const
{
    const QSizeF area = size();
    // A 384×192 picture in a 100×100 widget becomes 200×100 when filling, drawn from x = -50 with
    // the sides cut off by the widget's edge, and 100×50 when fitting, drawn from y = 25.
    const QSizeF shown =
        QSizeF(m_image.size())
            .scaled(area, m_contentMode == ContentMode::fill ? Qt::KeepAspectRatioByExpanding
                                                             : Qt::KeepAspectRatio);
    const QRectF target(
        QPointF((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(target, m_image);
}

// Needs `symbolName` to be set, which `paintEvent` checks before calling.
void LazyFullPictureThumbnail::paintFallback(QPainter &painter) const
{
    const QColor color = m_fallback.color.value_or(palette().color(QPalette::PlaceholderText));
    QRectF box(QPointF(), QSizeF(lazyThumbnailSymbolSide, lazyThumbnailSymbolSide));
    box.moveCenter(QRectF(rect()).center());
    SymbolRegistry::draw(painter, *m_fallback.symbolName, box, color);
}
