/*
 * Gives tallies in the text their width and their drawing through two callbacks that read the
 * view's tally controller when they run. Drawing takes the count and the hover, press and editing
 * state from there, places the zones from TallyGeometry in the object's rectangle, then paints the
 * number's box, the number and the two buttons. It changes nothing in the controller.
 */
#include "editor/inline/TallyObjectHandler.h"

#include "editor/host/FloatingAccentColor.h"
#include "editor/inline/InlineItemFont.h"
#include "editor/inline/InlineItemHandler.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/InlinePointText.h"
#include "editor/inline/TallyController.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/TextAttachment.h"

#include <QtGui/QPainter>

namespace {

using TallyZone = TallyGeometry::Zone;

QColor tallyWithAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

void drawTallyButton(QPainter &painter, const QRectF &zone, const QString &sign, const QFont &font,
                     const QColor &accent, bool pressed, bool hovered)
{
    if (pressed || hovered) {
        // An idle button has no background, just a faint sign. Half the shorter side as the radius
        // gives the highlight round ends.
        const double radius = std::min(zone.width(), zone.height()) / 2;
        painter.setPen(Qt::NoPen);
        // A press wins over hover, since both can hold for the same button at once.
        painter.setBrush(tallyWithAlpha(accent, pressed ? 0.18 : 0.1));
        painter.drawRoundedRect(zone, radius, radius);
    }
    InlinePointText::drawCentred(painter, zone, sign, font,
                                 tallyWithAlpha(accent, pressed   ? 1.0
                                                        : hovered ? 0.88
                                                                  : 0.55));
}

void drawTally(QPainter &painter, const MirvoTextView &view, const QRectF &rect,
               const std::optional<QUuid> &id, const InlineItemFont &font)
{
    const TallyController &controller = view.inlineItems().tallyController();
    const qint64 count = id ? controller.count(*id) : 0;
    const QColor accent = floatingObjectAccentColor(view);
    // Without the id test, an object with no id would match the empty hovered id; the same goes
    // for the pressed one below.
    const std::optional<TallyZone> hovered =
        id && controller.hoveredTallyID() == id ? controller.hoveredZone() : std::nullopt;
    const std::optional<TallyZone> pressed =
        id && controller.pressedTallyID() == id ? controller.pressedZone() : std::nullopt;
    TallyGeometry::Zones zones = TallyGeometry::zones(count, font.points, rect.height());
    // The zones are relative to the capsule's corner, while the painter works in the coordinates
    // of rect.
    zones.minus.translate(rect.topLeft());
    zones.number.translate(rect.topLeft());
    zones.plus.translate(rect.topLeft());

    // An empty optional equals no zone, so a tally that is neither hovered nor pressed needs no
    // separate test.
    const bool numberLit = hovered == TallyZone::Number || pressed == TallyZone::Number;
    painter.setPen(QPen(tallyWithAlpha(accent, numberLit ? 0.3 : 0.2), 1));
    painter.setBrush(tallyWithAlpha(accent, numberLit ? 0.12 : 0.08));
    // The inset of 0.5 keeps the outline, 1 wide, inside the number zone.
    painter.drawRoundedRect(zones.number.adjusted(0.5, 0.5, -0.5, -0.5), 6.5, 6.5);
    // The count editor covers the number while it is open.
    if (!id || controller.editingTallyID() != id)
        InlinePointText::drawCentred(painter, zones.number, QString::number(count),
                                     TallyGeometry::numberFont(font.points),
                                     tallyWithAlpha(accent, 0.95));
    const QFont sign = TallyGeometry::signFont(font.points);
    drawTallyButton(painter, zones.minus, QString(QChar(0x2212)), sign, accent,
                    pressed == TallyZone::Minus, hovered == TallyZone::Minus);
    drawTallyButton(painter, zones.plus, QStringLiteral("+"), sign, accent,
                    pressed == TallyZone::Plus, hovered == TallyZone::Plus);
}

} // namespace

InlineObjectHandler *makeTallyObjectHandler(MirvoTextView &view)
{
    return makeInlineItemHandler(
        view, {AttachmentKind::Tally,
               [&view](const std::optional<QUuid> &id, double points) {
                   // This is the same count that drawTally() lays its zones out with, so the
                   // reserved width fits them.
                   return TallyGeometry::width(
                       id ? view.inlineItems().tallyController().count(*id) : 0, points);
               },
               [&view](QPainter &painter, const QRectF &rect, const std::optional<QUuid> &id,
                       const InlineItemFont &font) {
                   drawTally(painter, view, rect, id, font);
               }});
}
