#pragma once

#include "model/previews/FullPictureThumbnailSource.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <optional>

class FullPictureThumbnailCache;

// The picture of a thumbnail source, fitted or filling the widget with its own aspect ratio. A
// picture cached already shows in the very first paint; otherwise the widget stays empty while
// it decodes, and after a failed decode shows its fallback symbol (16 points, centred), if it
// has one. Each time it is shown, and whenever the source's key changes, it looks the picture
// up again; a picture arriving for a key it no longer shows is ignored. It adds no background,
// clipping or rounding of its own.
class LazyFullPictureThumbnail final : public QWidget
{
    Q_OBJECT

public:
    enum class ContentMode { fit, fill };

    struct Fallback
    {
        // A symbol of SymbolRegistry ("photo"); none leaves a failed picture's area empty.
        std::optional<QString> symbolName;
        // The palette's placeholder text colour when none.
        std::optional<QColor> color;
    };

    LazyFullPictureThumbnail(std::optional<FullPictureThumbnailSource> source,
                             ContentMode contentMode, Fallback fallback,
                             FullPictureThumbnailCache &cache, QWidget *parent = nullptr);
    // Over the program's shared cache.
    LazyFullPictureThumbnail(std::optional<FullPictureThumbnailSource> source,
                             ContentMode contentMode, Fallback fallback, QWidget *parent = nullptr);

    void setSource(std::optional<FullPictureThumbnailSource> source);

    const QImage &image() const { return m_image; }
    bool didFinishLoading() const { return m_didFinishLoading; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QString> key() const;
    // What the cache holds for the source now, or an empty area until a load finishes.
    void showCachedPicture();
    void load();
    void paintPicture(QPainter &painter) const;
    void paintFallback(QPainter &painter) const;

    FullPictureThumbnailCache &m_cache;
    std::optional<FullPictureThumbnailSource> m_source;
    ContentMode m_contentMode;
    Fallback m_fallback;
    QImage m_image;
    bool m_didFinishLoading = false;
    // Bumped by every load, so that only the latest one's picture is taken.
    quint64 m_load = 0;
};
