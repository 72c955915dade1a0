/*
 * Finds a symbol's SVG by name, renders it at a pixel size and recolours it, with a cache for each
 * of the two stages. Icons and direct drawing work out the pixel size they need and then go
 * through the same tinted image, so they share its cached results. Names are checked before they
 * form a resource path, and a name without art ends as a null image, a null icon or nothing drawn.
 */
#include "widgets/glyphs/SymbolRegistry.h"

#include "widgets/glyphs/SvgDrawing.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace {

// Counts images, not bytes.
constexpr qsizetype cachedImageLimit = 512;
constexpr int largestPixels = 1024;

QString fileOf(QStringView name)
{
    return QStringLiteral(":/symbols/%1.svg").arg(name);
}

// Symbol names are lower-case words joined by dots; anything else is no symbol and never
// becomes part of a resource path.
bool isSymbolName(QStringView name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.';
    }) && !name.contains(u"..");
}

// Shared pointers because a drawing can't be copied, which QHash asks of its values. They also
// keep each drawing at a fixed address while the table grows, so the raw pointers handed out by
// rendererOf hold until the caches are cleared.
QHash<QString, std::shared_ptr<SvgDrawing>> &symbolRenderers()
{
    static QHash<QString, std::shared_ptr<SvgDrawing>> cache;
    return cache;
}

struct SymbolImageKey
{
    QString name;
    int pixels;
    QRgb color;
    bool operator==(const SymbolImageKey &) const = default;
};

struct SymbolImageKeyHash
{
    size_t operator()(const SymbolImageKey &key) const
    {
        return qHashMulti(0, key.name, key.pixels, key.color);
    }
};

std::unordered_map<SymbolImageKey, QImage, SymbolImageKeyHash> &tintedImages()
{
    static std::unordered_map<SymbolImageKey, QImage, SymbolImageKeyHash> cache;
    return cache;
}

// Null for a name without art.
SvgDrawing *rendererOf(QStringView name)
{
    if (!isSymbolName(name))
        return nullptr;
    QHash<QString, std::shared_ptr<SvgDrawing>> &renderers = symbolRenderers();
    const QString key = name.toString();
    if (const auto found = renderers.constFind(key); found != renderers.constEnd())
        return found->get();
    // Stays null when the file is missing or holds no valid drawing. The null is stored as well,
    // so asking again for such a name costs a lookup and no file access.
    std::shared_ptr<SvgDrawing> renderer;
    if (QFileInfo::exists(fileOf(name))) {
        renderer = std::make_shared<SvgDrawing>(SvgDrawing::fromFile(fileOf(name)));
        if (!renderer->isValid())
            renderer.reset();
    }
    renderers.insert(key, renderer);
    return renderer.get();
}

} // namespace

namespace SymbolRegistry {

bool contains(QStringView name)
{
    return rendererOf(name) != nullptr;
}

QStringList names()
{
    QStringList found;
    const QStringList files = QDir(QStringLiteral(":/symbols")).entryList({QStringLiteral("*.svg")});
    // Drops the four characters of ".svg": "eye.svg" gives "eye". The list comes from file names
    // alone, without parsing the art.
    for (const QString &file : files)
        found.append(file.chopped(4));
    return found;
}

QImage tintedImage(QStringView name, int pixels, const QColor &color)
{
    std::unordered_map<SymbolImageKey, QImage, SymbolImageKeyHash> &cache = tintedImages();
    SvgDrawing *renderer = rendererOf(name);
    if (!renderer)
        return {};
    // Clamped before the key is built, so all requests above the limit share one entry, and a size
    // of zero or less still gives a one pixel image.
    pixels = std::clamp(pixels, 1, largestPixels);
    const SymbolImageKey key{name.toString(), pixels, color.rgba()};
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    // A full cache is emptied as a whole instead of tracking which entries are old. Images already
    // handed out stay valid, since QImage shares its pixels by reference count.
    if (cache.size() >= size_t(cachedImageLimit))
        cache.clear();
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer->render(&painter, QRectF(0, 0, pixels, pixels));
        // Keeps the art's coverage and replaces its colours: a half transparent pixel of any
        // colour becomes half transparent in the tint. The tint's own alpha multiplies in too.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    cache.emplace(key, image);
    return image;
}

QIcon icon(QStringView name, const QColor &color, int side)
{
    if (!contains(name))
        return {};
    // Starting with 1 gives the icon a pixmap even when no screen is listed.
    QList<double> ratios{1.0};
    for (const QScreen *screen : QGuiApplication::screens())
        ratios.append(screen->devicePixelRatio());
    // Sorted first because unique removes only neighbouring duplicates. Ratios 1, 2 and 2 with a
    // side of 16 leave two pixmaps, of 16 and 32 pixels.
    std::sort(ratios.begin(), ratios.end());
    ratios.erase(std::unique(ratios.begin(), ratios.end()), ratios.end());
    QIcon result;
    for (const double ratio : ratios) {
        QPixmap pixmap = QPixmap::fromImage(tintedImage(name, int(std::ceil(side * ratio)), color));
        pixmap.setDevicePixelRatio(ratio);
        result.addPixmap(pixmap);
    }
    return result;
}

void draw(QPainter &painter, QStringView name, const QRectF &box, const QColor &color)
{
    const QTransform &transform = painter.worldTransform();
    // The length of the transformed horizontal unit, so a rotation doesn't change it: a quarter
    // turn at double size has m11 = 0 and m12 = 2, which gives 2. The device's pixel ratio then
    // turns painter units into real pixels.
    const double scale = std::hypot(transform.m11(), transform.m12()) *
                         (painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    // The longer side decides the resolution: a box of 20 by 14 at scale 3 asks for 60 pixels.
    const QImage image =
        tintedImage(name, int(std::ceil(std::max(box.width(), box.height()) * scale)), color);
    if (image.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, image);
    painter.restore();
}

void clearCaches()
{
    tintedImages().clear();
    // Pointers obtained from rendererOf end here, so none may be kept across this call.
    symbolRenderers().clear();
}

} // namespace SymbolRegistry
