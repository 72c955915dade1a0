/*
 * Turns a symbol name into a tinted pixmap. The name selects an SVG fragment from a fixed table,
 * svgFor wraps it into a complete document in the tint, and the result is rendered at device
 * resolution and kept in a small cache shared between calls.
 */
#include "objects/tables/toolbar/TableSymbols.h"

#include "widgets/glyphs/SvgDrawing.h"

#include <QtCore/QCache>
#include <QtCore/QHash>
#include <QtGui/QPainter>
#include <cmath>

namespace {

// 16 × 16 drawings in the tint ("currentColor"), lines 1.4 wide.
const QHash<QString, QByteArray> &tableSymbolDrawings()
{
    static const QHash<QString, QByteArray> made = {
        {QStringLiteral("rectangle.split.1x2"),
         R"(<rect x="2" y="2.5" width="12" height="11" rx="2"/><line x1="2" y1="8" x2="14" y2="8"/>)"},
        {QStringLiteral("rectangle.split.2x1"),
         R"(<rect x="2" y="2.5" width="12" height="11" rx="2"/><line x1="8" y1="2.5" x2="8" y2="13.5"/>)"},
        {QStringLiteral("arrow.up.arrow.down"),
         R"(<path d="M5 13V3M2.5 5.5L5 3l2.5 2.5M11 3v10M8.5 10.5L11 13l2.5-2.5"/>)"},
        {QStringLiteral("text.alignleft"),
         R"(<path d="M2.5 3.5h11M2.5 6.5h7M2.5 9.5h11M2.5 12.5h7"/>)"},
        {QStringLiteral("slider.horizontal.3"),
         R"(<path d="M2 4h12M2 8h12M2 12h12"/><circle cx="10" cy="4" r="1.6" fill="currentColor"/>)"
         R"(<circle cx="5" cy="8" r="1.6" fill="currentColor"/><circle cx="11" cy="12" r="1.6" fill="currentColor"/>)"},
        {QStringLiteral("ellipsis"),
         R"(<circle cx="3.5" cy="8" r="1.3" fill="currentColor" stroke="none"/><circle cx="8" cy="8" r="1.3" fill="currentColor" stroke="none"/>)"
         R"(<circle cx="12.5" cy="8" r="1.3" fill="currentColor" stroke="none"/>)"},
        {QStringLiteral("trash"),
         R"(<path d="M2.5 4h11M6 4V2.5h4V4M4 4l.8 9.5h6.4L12 4M6.7 6.5v5M9.3 6.5v5"/>)"},
    };
    return made;
}

// The colour is written as #rrggbb, which drops the alpha, so the alpha travels separately as
// stroke and fill opacity on the root element, from where the shapes inherit it. The root also
// sets no fill: shapes are outlines unless they name a fill of their own, as the dots do.
QByteArray svgFor(const QByteArray &drawing, const QColor &tint)
{
    QByteArray tinted = drawing;
    tinted.replace("currentColor", tint.name(QColor::HexRgb).toLatin1());
    return QByteArrayLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" )") +
           R"(fill="none" stroke=")" + tint.name(QColor::HexRgb).toLatin1() +
           R"(" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round" stroke-opacity=")" +
           QByteArray::number(tint.alphaF()) + R"(" fill-opacity=")" +
           QByteArray::number(tint.alphaF()) + R"(">)" + tinted + "</svg>";
}

} // namespace

namespace TableSymbols {

bool has(const QString &name)
{
    return tableSymbolDrawings().contains(name);
}

QPixmap pixmap(const QString &name, const QColor &tint, double side, double devicePixelRatio)
{
    const auto drawing = tableSymbolDrawings().constFind(name);
    if (drawing == tableSymbolDrawings().constEnd() || !(side > 0))
        return {};
    const QString key = QStringLiteral("%1 %2 %3 %4")
                            .arg(name)
                            .arg(tint.rgba(), 0, 16)
                            .arg(side)
                            .arg(devicePixelRatio);
    // Holds up to 64 pixmaps, the least recently used going first. The cache owns its entries and
    // may delete them on a later insert, so callers get a copy, which shares the pixels.
    static QCache<QString, QPixmap> kept(64);
    if (const QPixmap *found = kept.object(key))
        return *found;
    // Rounds up: a side of 13 at a ratio of 1.5 needs 19.5, so 20 pixels are made and the pixmap
    // then measures 13.33 instead of 13.
    const int pixels = int(std::ceil(side * devicePixelRatio));
    QPixmap made(pixels, pixels);
    made.fill(Qt::transparent);
    {
        // The scope ends the painter before the pixmap is copied. The ratio is set after drawing,
        // so the drawing fills plain pixel coordinates.
        const SvgDrawing renderer(svgFor(*drawing, tint));
        QPainter painter(&made);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    }
    made.setDevicePixelRatio(devicePixelRatio);
    kept.insert(key, new QPixmap(made));
    return made;
}

} // namespace TableSymbols
