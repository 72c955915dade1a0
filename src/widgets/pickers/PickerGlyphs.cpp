/*
 * Paints picker symbols by name. Both public functions look the name up in one constant table, so
 * a name that knows accepts is also one that draw can paint. For a table drawing, draw first maps
 * the unit square onto the box and sets pen and brush, then calls the function, which works in
 * unit coordinates and takes its colour from the current pen. An entry without a function goes to
 * TitleGlyphs instead, before the painter is touched.
 */
#include "widgets/pickers/PickerGlyphs.h"

#include "widgets/glyphs/TitleGlyphs.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPainterPathStroker>
#include <array>

namespace {

// Each symbol draws in a unit square (y downward) with a pen of width `line`, scaled to the
// box by the caller's transform; filled parts use the same colour as the pen.
using Drawing = void (*)(QPainter &painter);

constexpr double line = 0.1;

void magnifyingGlass(QPainter &p)
{
    p.drawEllipse(QPointF(0.42, 0.42), 0.3, 0.3);
    p.drawLine(QPointF(0.64, 0.64), QPointF(0.9, 0.9));
}

// The two diagonals of the square that runs from `from` to `to` on both axes. With 0.2 and 0.8 the
// round caps add half a pen, so the ink reaches from 0.15 to 0.85.
void crossLines(QPainter &p, double from, double to)
{
    p.drawLine(QPointF(from, from), QPointF(to, to));
    p.drawLine(QPointF(to, from), QPointF(from, to));
}

void xmark(QPainter &p)
{
    crossLines(p, 0.2, 0.8);
}

void xmarkCircleFill(QPainter &p)
{
    // A filled disc with the cross cut out of it.
    QPainterPath disc;
    disc.addEllipse(QPointF(0.5, 0.5), 0.45, 0.45);
    QPainterPath cross;
    cross.moveTo(0.33, 0.33);
    cross.lineTo(0.67, 0.67);
    cross.moveTo(0.67, 0.33);
    cross.lineTo(0.33, 0.67);
    // Bare lines enclose no area to subtract, so the stroker first turns the cross into an outline
    // one pen wide. Its ends, caps included, stay about 0.29 from the centre, within the disc's
    // 0.45, so the rim stays whole.
    QPainterPathStroker stroker;
    stroker.setWidth(line);
    stroker.setCapStyle(Qt::RoundCap);
    p.save();
    // The colour has to be read before the next line: setting Qt::NoPen replaces the whole pen,
    // and its colour would then be black. The other filled symbols keep the same order.
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPath(disc.subtracted(stroker.createStroke(cross)));
    p.restore();
}

void squareAndPencil(QPainter &p)
{
    QPainterPath frame;
    // Left open on purpose of the shape: no closing edge joins (0.85, 0.5) to (0.5, 0.15), which
    // leaves the upper right corner free for the pencil's diagonal.
    frame.addPolygon(QPolygonF{{0.5, 0.15}, {0.15, 0.15}, {0.15, 0.85}, {0.85, 0.85}, {0.85, 0.5}});
    p.drawPath(frame);
    p.drawLine(QPointF(0.45, 0.55), QPointF(0.88, 0.12));
}

void docText(QPainter &p)
{
    QPainterPath page;
    page.addPolygon(QPolygonF{{0.2, 0.08}, {0.6, 0.08}, {0.8, 0.28}, {0.8, 0.92}, {0.2, 0.92}});
    // Adds the left edge, from (0.2, 0.92) back up to the start; the slanted step from (0.6, 0.08)
    // to (0.8, 0.28) is the cut corner.
    page.closeSubpath();
    p.drawPath(page);
    for (const double y : {0.45, 0.6, 0.75})
        p.drawLine(QPointF(0.33, y), QPointF(0.67, y));
}

void faceSmiling(QPainter &p)
{
    p.drawEllipse(QPointF(0.5, 0.5), 0.42, 0.42);
    // A point takes the shape of the pen's round cap, so each eye is a dot 0.1 across.
    p.drawPoint(QPointF(0.36, 0.4));
    p.drawPoint(QPointF(0.64, 0.4));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: 200 to 340
    // degrees passes through 270, the bottom, and gives the smile.
    p.drawArc(QRectF(0.3, 0.35, 0.4, 0.35), 200 * 16, 140 * 16);
}

void handRaised(QPainter &p)
{
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0.25, 0.45, 0.5, 0.47), 0.18, 0.18);
    // Left edges fall at 0.25, 0.38, 0.51 and 0.64, so the last finger ends at 0.74, just within
    // the palm's 0.75. The first starts 0.08 lower, and all reach below the palm's top at 0.45, so
    // no gap shows.
    for (int finger = 0; finger < 4; ++finger)
        p.drawRoundedRect(QRectF(0.25 + finger * 0.13, 0.12 + (finger == 0 ? 0.08 : 0), 0.1, 0.45),
                          0.05, 0.05);
    p.save();
    // The thumb turns about a point on the palm's left edge. Negative angles turn anticlockwise,
    // so the upright bar leans out to the left; the inner save keeps this transform to the thumb.
    p.translate(0.25, 0.62);
    p.rotate(-40);
    p.drawRoundedRect(QRectF(-0.05, -0.3, 0.1, 0.32), 0.05, 0.05);
    p.restore();
    p.restore();
}

void pawprint(QPainter &p)
{
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0.5, 0.7), 0.2, 0.17);
    p.drawEllipse(QPointF(0.2, 0.45), 0.08, 0.1);
    p.drawEllipse(QPointF(0.37, 0.25), 0.08, 0.11);
    p.drawEllipse(QPointF(0.63, 0.25), 0.08, 0.11);
    p.drawEllipse(QPointF(0.8, 0.45), 0.08, 0.1);
    p.restore();
}

void forkKnife(QPainter &p)
{
    p.drawLine(QPointF(0.32, 0.1), QPointF(0.32, 0.9));
    p.drawLine(QPointF(0.2, 0.1), QPointF(0.2, 0.35));
    p.drawLine(QPointF(0.44, 0.1), QPointF(0.44, 0.35));
    // The lower half of an ellipse whose ends lie at mid-height, y 0.35, exactly where the two
    // outer tines stop.
    p.drawArc(QRectF(0.2, 0.2, 0.24, 0.3), 180 * 16, 180 * 16);
    QPainterPath blade;
    blade.moveTo(0.7, 0.9);
    blade.lineTo(0.7, 0.1);
    blade.quadTo(0.84, 0.25, 0.82, 0.55);
    blade.lineTo(0.7, 0.55);
    p.drawPath(blade);
}

void figureRun(QPainter &p)
{
    p.save();
    p.setBrush(p.pen().color());
    // The pen is still on here, so its half width widens the head's radius from 0.09 to 0.14 and
    // its top just touches the edge of the unit square.
    p.drawEllipse(QPointF(0.62, 0.14), 0.09, 0.09);
    p.restore();
    p.drawLine(QPointF(0.55, 0.32), QPointF(0.45, 0.6));        // body
    p.drawPolyline(QPolygonF{{0.3, 0.45}, {0.45, 0.32}, {0.58, 0.32}, {0.72, 0.45}}); // arms
    p.drawPolyline(QPolygonF{{0.45, 0.6}, {0.6, 0.72}, {0.55, 0.9}});  // front leg
    p.drawPolyline(QPolygonF{{0.45, 0.6}, {0.35, 0.78}, {0.18, 0.8}}); // back leg
}

void carFill(QPainter &p)
{
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    QPainterPath body;
    body.addRoundedRect(QRectF(0.08, 0.45, 0.84, 0.3), 0.08, 0.08);
    QPainterPath roof;
    roof.addPolygon(QPolygonF{{0.22, 0.47}, {0.32, 0.25}, {0.68, 0.25}, {0.78, 0.47}});
    roof.closeSubpath();
    // The roof's base at 0.47 lies below the body's top at 0.45, so the two overlap and unite
    // without a gap.
    p.drawPath(body.united(roof));
    p.drawEllipse(QPointF(0.27, 0.78), 0.1, 0.1);
    p.drawEllipse(QPointF(0.73, 0.78), 0.1, 0.1);
    p.restore();
}

void lightbulbFill(QPainter &p)
{
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0.5, 0.38), 0.3, 0.3);
    p.drawRect(QRectF(0.36, 0.55, 0.28, 0.18));
    p.restore();
    // These lines need the stroking pen, so they come after the restore; under Qt::NoPen they
    // would not appear.
    p.drawLine(QPointF(0.38, 0.82), QPointF(0.62, 0.82));
    p.drawLine(QPointF(0.42, 0.93), QPointF(0.58, 0.93));
}

void heartFill(QPainter &p)
{
    QPainterPath heart;
    // Runs from the bottom tip up the left side to the notch at (0.5, 0.3), then down the right.
    // The control points mirror each other about x 0.5, such as 0.05 with 0.95, so a change to one
    // side needs its twin.
    heart.moveTo(0.5, 0.88);
    heart.cubicTo(0.05, 0.6, 0.05, 0.15, 0.3, 0.15);
    heart.cubicTo(0.42, 0.15, 0.5, 0.25, 0.5, 0.3);
    heart.cubicTo(0.5, 0.25, 0.58, 0.15, 0.7, 0.15);
    heart.cubicTo(0.95, 0.15, 0.95, 0.6, 0.5, 0.88);
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPath(heart);
    p.restore();
}

void flagFill(QPainter &p)
{
    // The pole is stroked before the pen is switched off; the cloth's closing edge then lies along
    // it at x 0.2.
    p.drawLine(QPointF(0.2, 0.1), QPointF(0.2, 0.92));
    QPainterPath cloth;
    cloth.moveTo(0.2, 0.12);
    cloth.cubicTo(0.45, 0.02, 0.55, 0.25, 0.85, 0.12);
    cloth.lineTo(0.85, 0.55);
    cloth.cubicTo(0.55, 0.68, 0.45, 0.45, 0.2, 0.55);
    cloth.closeSubpath();
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPath(cloth);
    p.restore();
}

// A null `drawing` marks a name that is known but painted by TitleGlyphs.
struct NamedDrawing
{
    QStringView name;
    Drawing drawing;
};

// Keep the size equal to the number of entries. More entries would not compile, while a spare slot
// would hold an empty name and a null drawing, so looking up an empty name would find it and draw
// the gear.
constexpr std::array<NamedDrawing, 15> drawings{{
    {u"magnifyingglass", magnifyingGlass},
    {u"xmark", xmark},
    {u"xmark.circle.fill", xmarkCircleFill},
    {u"square.and.pencil", squareAndPencil},
    {u"doc.text", docText},
    {u"face.smiling", faceSmiling},
    {u"hand.raised.fill", handRaised},
    {u"pawprint.fill", pawprint},
    {u"fork.knife", forkKnife},
    {u"figure.run", figureRun},
    {u"car.fill", carFill},
    {u"lightbulb.fill", lightbulbFill},
    {u"heart.fill", heartFill},
    {u"flag.fill", flagFill},
    {u"gearshape", nullptr}, // the settings gear of the title chrome
}};

// An exact, case-sensitive match; the pointer leads into the constant table and stays valid.
const NamedDrawing *find(QStringView name)
{
    for (const NamedDrawing &entry : drawings)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace

namespace PickerGlyphs {

bool knows(QStringView name)
{
    return find(name) != nullptr;
}

void draw(QPainter &painter, QStringView name, const QRectF &box, const QColor &color)
{
    const NamedDrawing *entry = find(name);
    if (!entry)
        return;
    // The shorter side keeps the symbol undistorted: a box of 30 by 14 gives a square of 14 that
    // starts 8 from the left.
    const double side = std::min(box.width(), box.height());
    if (!entry->drawing) {
        TitleGlyphs::draw(painter, TitleGlyphs::Symbol::Gear, box.center(), side, color);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Translate before scaling, since the offset is in the box's units; the other way round it
    // would be multiplied by `side`.
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side, side);
    painter.setPen(QPen(color, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Callers may arrive with a brush set, as PickerCircleButton does for its disc, and outline
    // symbols would be filled with it.
    painter.setBrush(Qt::NoBrush);
    entry->drawing(painter);
    painter.restore();
}

} // namespace PickerGlyphs
