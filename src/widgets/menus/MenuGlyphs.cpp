/*
 * Draws the menu and tray symbols as vector shapes and hands them out as images or icons. The
 * shapes are written in coordinates of a 16-unit square, and the callers of drawGlyph() scale the
 * painter to the size wanted, so line widths grow with the glyph. Masks and icons go through
 * static caches that last as long as the program, each keyed by what affects the drawing. The fan
 * asset stands apart: it has its own size in points and is drawn anew on each call.
 */
#include "widgets/menus/MenuGlyphs.h"

#include "model/preferences/PreferenceEnums.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtGui/QPolygonF>
#include <cmath>
#include <numbers>

namespace {

// Every glyph is drawn on a 16-unit square.
constexpr double unit = 16.0;

void drawNoteLines(QPainter &p)
{
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 2, 2);
    for (const double y : {5.5, 8.5, 11.5})
        p.drawLine(QPointF(5, y), QPointF(11, y));
}

// A pencil pointing down-left, its tip at the given point.
void drawPencil(QPainter &p, QPointF tip, double length)
{
    p.save();
    // With the origin at the tip and y pointing down, turning by -45 degrees sends the x axis up
    // and to the right. The first 3 units form the point and the rest the shaft. From (2.5, 13.5),
    // a length of 12 ends near (11, 5).
    p.translate(tip);
    p.rotate(-45);
    p.drawPolygon(QPolygonF{{0, 0}, {3, -1.6}, {length, -1.6}, {length, 1.6}, {3, 1.6}});
    p.restore();
}

// Ten corners, 36 degrees apart, alternate between radius 7 for the points and 3 for the notches.
// The angle starts at -90 degrees, which is straight up as y points down, so the first corner is
// at (8, 1.5).
QPainterPath starPath()
{
    QPainterPath star;
    const QPointF centre(8, 8.5);
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 ? 3.0 : 7.0;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

void drawGlyph(QPainter &p, MenuGlyph glyph, const QColor &color)
{
    // Set anew for each glyph, so a case that needs a filled shape only has to change the brush.
    QPen pen(color, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case MenuGlyph::Note:
        drawNoteLines(p);
        break;
    case MenuGlyph::Favorite:
        p.setBrush(color);
        p.drawPath(starPath());
        break;
    case MenuGlyph::Locked:
        // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the
        // ellipse. Its ends lie at y 5.5, the middle of the rectangle, where the two straight
        // sides take over.
        p.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
        p.drawLine(QPointF(4.5, 5.5), QPointF(4.5, 7.5));
        p.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 7.5));
        p.setBrush(color);
        p.drawRoundedRect(QRectF(2.5, 7, 11, 8), 1.5, 1.5);
        break;
    case MenuGlyph::Folder: {
        QPainterPath folder;
        folder.addPolygon(
            QPolygonF{{1.5, 4}, {6, 4}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}});
        // addPolygon() leaves the outline open; closing it lets the pen draw the left edge too.
        folder.closeSubpath();
        p.setBrush(color);
        p.drawPath(folder);
        break;
    }
    case MenuGlyph::Library: {
        QPainterPath house;
        house.addPolygon(QPolygonF{{1.5, 8}, {8, 2}, {14.5, 8}});
        p.drawPath(house);
        p.drawPolyline(QList<QPointF>{{3.5, 7}, {3.5, 14}, {12.5, 14}, {12.5, 7}});
        p.drawRect(QRectF(6.5, 9.5, 3, 4.5));
        break;
    }
    case MenuGlyph::FanView:
        for (const double angle : {-24.0, 0.0, 24.0}) {
            p.save();
            // The cards turn about a point 2 units below their lower edge, which spreads them at
            // the top and keeps them close at the bottom.
            p.translate(8, 14);
            p.rotate(angle);
            p.drawRoundedRect(QRectF(-3, -12, 6, 10), 1.2, 1.2);
            p.restore();
        }
        break;
    case MenuGlyph::MirvoLetter:
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
        p.drawPolyline(QList<QPointF>{{5, 11.5}, {5, 4.5}, {11, 11.5}, {11, 4.5}});
        break;
    case MenuGlyph::NoteWithPencil:
        // The outline is left open between (9, 2.5) and (13.5, 7), making room for the pencil that
        // crosses the page's upper right corner.
        p.drawPolyline(QList<QPointF>{{9, 2.5}, {2.5, 2.5}, {2.5, 13.5}, {13.5, 13.5}, {13.5, 7}});
        drawPencil(p, QPointF(7, 9), 8);
        break;
    case MenuGlyph::Pencil:
        drawPencil(p, QPointF(2.5, 13.5), 12);
        break;
    }
}

} // namespace

MenuGlyph trayIconGlyph(MenuBarIcon icon)
{
    switch (icon) {
    case MenuBarIcon::MirvoN:
        return MenuGlyph::MirvoLetter;
    case MenuBarIcon::NoteText:
        return MenuGlyph::Note;
    case MenuBarIcon::Fan:
        return MenuGlyph::FanView;
    case MenuBarIcon::SquareAndPencil:
        return MenuGlyph::NoteWithPencil;
    case MenuBarIcon::Pencil:
        return MenuGlyph::Pencil;
    }
    // A value that matches no case still gets a glyph, so callers need not handle a missing one.
    return MenuGlyph::Note;
}

std::optional<MenuGlyph> menuGlyphNamed(QStringView symbolName)
{
    static const QHash<QString, MenuGlyph> named{
        {QStringLiteral("house"), MenuGlyph::Library},
        {QStringLiteral("note.text"), MenuGlyph::Note},
        {QStringLiteral("star.fill"), MenuGlyph::Favorite},
        {QStringLiteral("lock.fill"), MenuGlyph::Locked},
        {QStringLiteral("folder.fill"), MenuGlyph::Folder},
    };
    // Names match exactly, including case; an unknown one gives no glyph, which the caller has to
    // handle.
    const auto found = named.constFind(symbolName.toString());
    if (found == named.cend())
        return std::nullopt;
    return *found;
}

QImage menuGlyphMask(MenuGlyph glyph, double points, double devicePixelRatio)
{
    // The menus are rebuilt on every open; their shapes are drawn once.
    static QHash<QString, QImage> drawn;
    // The pixel ratio belongs in the key, because the same size in points needs different pixels
    // on another screen.
    const QString key = QString::asprintf("%d/%g/%g", int(glyph), points, devicePixelRatio);
    if (const auto found = drawn.constFind(key); found != drawn.cend())
        return *found;
    // Rounded up so that the glyph fits: 13 points at a ratio of 1.5 make 19.5, so 20 pixels.
    const int pixels = int(std::ceil(points * devicePixelRatio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Set before the painter is opened, so that painting is in points and the scale below leaves
    // the ratio out. At 16 points and a ratio of 2, the image has 32 pixels, the scale is 1 and Qt
    // adds the factor of 2.
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(points / unit, points / unit);
    drawGlyph(painter, glyph, Qt::black);
    // Painting ends before the image is copied, so that the cache and the caller share one
    // finished image.
    painter.end();
    drawn.insert(key, image);
    return image;
}

std::optional<QImage> menuAssetImage(QStringView name, double devicePixelRatio)
{
    if (name != u"MenuFanGlyph")
        return std::nullopt;
    // Three cards fanned from one corner, wider than a glyph square.
    const QSizeF points(20, 14);
    // One unit is one point here, so the painter needs no scaling. At a ratio of 1.5 the image is
    // 30 by 21 pixels.
    QImage image((points * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.3));
    for (const double angle : {-32.0, 0.0, 32.0}) {
        painter.save();
        painter.translate(10, 13.5);
        painter.rotate(angle);
        painter.drawRoundedRect(QRectF(-3, -12.5, 6, 10), 1.2, 1.2);
        painter.restore();
    }
    return image;
}

QIcon menuGlyphIcon(MenuGlyph glyph, const QColor &color)
{
    static QHash<std::pair<int, QRgb>, QIcon> drawn;
    // The colour counts with its alpha, so a translucent version of a colour gets its own icon.
    const auto key = std::pair(int(glyph), color.rgba());
    if (const auto found = drawn.constFind(key); found != drawn.cend())
        return *found;
    QIcon icon;
    // Several sizes let QIcon pick a suitable pixmap instead of enlarging a small one. Each is
    // drawn from the shapes: at 64 pixels the scale is 4, and the 1.4 pen becomes 5.6 pixels wide.
    for (const int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / unit, size / unit);
        drawGlyph(painter, glyph, color);
        painter.end();
        icon.addPixmap(pixmap);
    }
    drawn.insert(key, icon);
    return icon;
}
