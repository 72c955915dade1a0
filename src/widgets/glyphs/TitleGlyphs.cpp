/*
 * Builds each symbol as one filled path in a unit square and paints it at the size asked for.
 * Lines are first turned into areas by stroked(), so that shapes can be united with or cut out of
 * one another and the result filled with a single brush and no pen. outline() picks the builder
 * for a symbol; draw() keeps the results in a table indexed by the symbol's enum value, then
 * scales and moves the one it needs. The order and number of the Symbol values therefore matter to
 * that table.
 */
#include "widgets/glyphs/TitleGlyphs.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPainterPathStroker>
#include <QtGui/QTransform>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Gives the area a pen of this width would cover. simplified() merges the pieces that overlap
// where segments meet, leaving no crossing edges.
QPainterPath stroked(const QPainterPath &line, double width, Qt::PenCapStyle cap,
                     Qt::PenJoinStyle join)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    return stroker.createStroke(line).simplified();
}

// Needs at least one point: the first is read without a check. The line is left open.
QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    auto point = points.begin();
    path.moveTo(*point);
    while (++point != points.end())
        path.lineTo(*point);
    return path;
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath star()
{
    QPolygonF points;
    // Lower than the middle because a star reaches its full 0.47 upward but only about 0.38
    // downward, to its two lower tips.
    const QPointF centre(0.5, 0.53);
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 0.47 : 0.2;
        // Starts straight up, since y runs downward, and steps 36 degrees, with even points on the
        // outer radius and odd ones on the inner. Point 0 is (0.5, 0.06), point 1 about (0.62,
        // 0.37).
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        points << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    QPainterPath path;
    path.addPolygon(points);
    // Without closing, the stroke below would miss the edge from the tenth point back to the
    // first.
    path.closeSubpath();
    // Softened tips, as a bold symbol has.
    return path.united(stroked(path, 0.06, Qt::RoundCap, Qt::RoundJoin));
}

QPainterPath alarm()
{
    const QPointF centre(0.5, 0.56);
    QPainterPath body = circle(centre, 0.37);
    body = body.united(circle({0.16, 0.16}, 0.13)).united(circle({0.84, 0.16}, 0.13));
    body = body.united(
        stroked(polyline({{0.27, 0.86}, {0.17, 0.97}}), 0.09, Qt::RoundCap, Qt::RoundJoin));
    body = body.united(
        stroked(polyline({{0.73, 0.86}, {0.83, 0.97}}), 0.09, Qt::RoundCap, Qt::RoundJoin));
    // The hands are cut out rather than drawn, so whatever lies behind the symbol shows through
    // them.
    const QPainterPath hands =
        stroked(polyline({{0.5, 0.34}, centre, {0.65, 0.64}}), 0.08, Qt::RoundCap, Qt::RoundJoin);
    return body.subtracted(hands);
}

QPainterPath zzz()
{
    // One unbroken line: along the top, down the diagonal, along the bottom. The stroke stays 0.09
    // wide at every letter size.
    const auto letter = [](double x, double y, double side) {
        return stroked(polyline({{x, y}, {x + side, y}, {x, y + side}, {x + side, y + side}}), 0.09,
                       Qt::SquareCap, Qt::MiterJoin);
    };
    return letter(0.06, 0.5, 0.42)
        .united(letter(0.46, 0.22, 0.28))
        .united(letter(0.76, 0.04, 0.18));
}

// Only the left edge varies, so that the open lock can move its body aside for the shackle.
QPainterPath lockBody(double left)
{
    QPainterPath body;
    body.addRoundedRect(QRectF(left, 0.44, 0.72, 0.54), 0.1, 0.1);
    return body;
}

// A shackle whose legs stand at `left` and `left + width`; the left leg reaches down to
// `leftEnd`, the right one to `rightEnd`.
QPainterPath shackle(double left, double width, double leftEnd, double rightEnd)
{
    QPainterPath line;
    line.moveTo(left, leftEnd);
    line.lineTo(left, 0.06 + width / 2);
    // Starts at the left end of the circle and sweeps clockwise over the top, as negative angles
    // do in Qt. With a width of 0.4 its centre lies at y 0.26, just where the left leg ended.
    line.arcTo(QRectF(left, 0.06, width, width), 180, -180);
    line.lineTo(left + width, rightEnd);
    // Flat caps stop the legs exactly at the given ends; round ones would add 0.055.
    return stroked(line, 0.11, Qt::FlatCap, Qt::RoundJoin);
}

QPainterPath gear()
{
    const QPointF centre(0.5, 0.5);
    QPainterPath path = circle(centre, 0.37);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-0.085, -0.5, 0.17, 0.2), 0.03, 0.03);
        // The rotation applies first, about the origin, and then the move to the centre. A tooth
        // spans radii 0.3 to 0.5, so its foot overlaps the 0.37 disc and the union has no gap.
        path = path.united(QTransform().translate(0.5, 0.5).rotate(i * 45).map(tooth));
    }
    return path.subtracted(circle(centre, 0.15));
}

QPainterPath chevron(bool left)
{
    // The two directions mirror each other about x 0.5: 0.3 against 0.7, and 0.68 against 0.32.
    const double tip = left ? 0.3 : 0.7;
    const double tail = left ? 0.68 : 0.32;
    return stroked(polyline({{tail, 0.1}, {tip, 0.5}, {tail, 0.9}}), 0.15, Qt::RoundCap,
                   Qt::RoundJoin);
}

} // namespace

namespace TitleGlyphs {

std::optional<Symbol> symbolNamed(QStringView name)
{
    static const std::array<std::pair<QStringView, Symbol>, 7> names{{
        {u"star.fill", Symbol::StarFill},
        {u"alarm.fill", Symbol::AlarmFill},
        {u"zzz", Symbol::Zzz},
        {u"lock.fill", Symbol::LockFill},
        {u"lock.open.fill", Symbol::LockOpenFill},
        {u"chevron.left", Symbol::ChevronLeft},
        {u"chevron.right", Symbol::ChevronRight},
    }};
    for (const auto &[text, symbol] : names) {
        if (text == name)
            return symbol;
    }
    return std::nullopt;
}

QPainterPath outline(Symbol symbol)
{
    switch (symbol) {
    case Symbol::StarFill:
        return star();
    case Symbol::AlarmFill:
        return alarm();
    case Symbol::Zzz:
        return zzz();
    case Symbol::LockFill:
        // Both legs end at 0.46, just inside the body, whose top is at 0.44.
        return lockBody(0.14).united(shackle(0.3, 0.4, 0.46, 0.46));
    case Symbol::LockOpenFill:
        // The body spans 0.02 to 0.74, so the left leg at 0.54 stands in it, while the right one
        // at 0.94 hangs free and ends above it at 0.34.
        return lockBody(0.02).united(shackle(0.54, 0.4, 0.46, 0.34));
    case Symbol::ChevronLeft:
        return chevron(true);
    case Symbol::ChevronRight:
        return chevron(false);
    case Symbol::Gear:
        return gear();
    }
    return {};
}

void draw(QPainter &painter, Symbol symbol, const QPointF &centre, double pointSize,
          const QColor &color)
{
    // Outlines are made once; drawing only scales them.
    static const std::array<QPainterPath, 8> outlines = [] {
        std::array<QPainterPath, 8> made;
        // The index is cast to a Symbol, so the enum must count up from 0 without gaps and the
        // array size must match it.
        for (int i = 0; i < int(made.size()); ++i)
            made[i] = outline(Symbol(i));
        return made;
    }();
    // Scales first, then moves. At size 16 around (20, 20), the unit square lands on (12, 12) to
    // (28, 28).
    const QTransform placement =
        QTransform()
            .translate(centre.x() - pointSize / 2, centre.y() - pointSize / 2)
            .scale(pointSize, pointSize);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(placement.map(outlines[std::size_t(symbol)]));
    painter.restore();
}

} // namespace TitleGlyphs
