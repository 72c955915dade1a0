/*
 * Measures and paints checklists that sit in the note text as object characters. The text layout
 * asks intrinsicSize for a box, and painting later hands drawObject a rectangle whose width goes
 * back to the controller to fetch the row geometry. Both start from the checklist ID in the
 * character's format, so the handler holds no state of its own beyond its two references. Row
 * rectangles are relative to the panel's corner and are moved by the rectangle's top left before
 * painting. The drawing helpers leave the painter's pen and brush changed, which drawObject undoes
 * with save and restore.
 */
#include "editor/inline/checklists/InlineChecklistHandler.h"

#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/ChecklistLayout.h"
#include "editor/inline/checklists/ChecklistPalette.h"
#include "editor/textview/MirvoTextView.h"
#include "model/inline/InlineChecklist.h"
#include "platform/desktop/PointPaintDevice.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextLayout>

namespace {

// Taken off the line width before a checklist's width is worked out, so a checklist stretched to a
// normal line still ends 6 short of it.
constexpr double checklistLineInset = 6;
// Share of the remaining width for a checklist without a manual width: a line of 506 leaves 500,
// and 500 * 0.84 gives 420.
constexpr double checklistAutomaticShare = 0.84;
constexpr double checklistCornerRadius = 16;

void drawChecklistCircle(QPainter &painter, const QRectF &rect, bool checked,
                         const ChecklistPalette &palette)
{
    // An outline is centred on the ellipse's edge, so half of it falls outside. At a width of 20
    // the pen is 1.6 and reaches out 0.8, which this margin of 1 keeps inside the rectangle.
    const QRectF circle = rect.adjusted(1, 1, -1, -1);
    painter.setBrush(Qt::NoBrush);
    if (!checked) {
        painter.setPen(QPen(palette.circleStroke, std::max(0.08 * rect.width(), 1.1)));
        painter.drawEllipse(circle);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.circleFill);
    painter.drawEllipse(circle);
    // The width sets the inset on all four sides: a rectangle 20 wide gives 5.6, which leaves the
    // tick a box 8.8 wide in the middle of the disc.
    const double inset = 0.28 * rect.width();
    const QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
    // The tick is drawn for a y-down view: its short arm ends low, its long arm rises right.
    QPainterPath tick;
    tick.moveTo(inner.left(), inner.center().y() + 0.5);
    tick.lineTo(inner.center().x() - 0.05 * inner.width(), inner.bottom() - 0.12 * inner.height());
    tick.lineTo(inner.right(), inner.top() + 0.18 * inner.height());
    // drawPath also fills with the current brush, so without this the open tick would be filled as
    // a triangle.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette.checkmark, std::max(0.12 * rect.width(), 1.2), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
}

void drawChecklistRowText(QPainter &painter, const QRectF &rect, const InlineChecklistItem &item,
                          const QFont &font, const ChecklistPalette &palette)
{
    // Only truly empty text counts here; an item holding just spaces is drawn as it stands.
    const bool placeholder = item.text.isEmpty();
    QTextLayout layout(placeholder ? QCoreApplication::translate("ChecklistAttachment", "Item")
                                   : item.text,
                       font, &PointPaintDevice::shared());
    // Creates the lines that both the drawing and the strikethrough loop go through; a QTextLayout
    // has none until it is laid out.
    ChecklistLayout::layOutRowText(layout, rect.width());

    QColor colour = item.isChecked ? palette.textCompletedColor : palette.textColor;
    // The placeholder takes the unticked colour at 30 per cent opacity even when the empty item is
    // checked, and the early return below spares it the strikethrough.
    if (placeholder) {
        colour = palette.textColor;
        colour.setAlphaF(0.3f);
    }
    painter.setPen(colour);
    layout.draw(&painter, rect.topLeft());
    if (!item.isChecked || placeholder)
        return;
    // A thick line through the middle of the lower-case letters of every line.
    const double middle = QFontMetricsF(font, &PointPaintDevice::shared()).xHeight() / 2;
    painter.setPen(QPen(palette.strikethrough, 2));
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Line positions are relative to the layout, so the row's top is added. With a top of 100,
        // a line at 20, an ascent of 12 and an x-height of 8, the stroke lies at 100 + 20 + 12 - 4
        // = 128.
        const double lineY = rect.top() + line.y() + line.ascent() - middle;
        const double left = rect.left() + line.x();
        // The natural width covers the text alone, so a short last line is not struck across the
        // whole row.
        painter.drawLine(QPointF(left, lineY), QPointF(left + line.naturalTextWidth(), lineY));
    }
}

void drawChecklistResizeGrip(QPainter &painter, const QRectF &frame,
                             const ChecklistPalette &palette)
{
    QColor dot = palette.circleStroke;
    // Scales the alpha that the stroke colour already has: 0.5 becomes 0.275.
    dot.setAlphaF(dot.alphaF() * 0.55f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    // Three 3-point squares form a triangle in the bottom right corner, the nearest edges lying
    // 8.5 from the frame. They are measured from the right and bottom so that they follow the
    // panel's size; what counts as hitting the grip is decided by the controller's hit test.
    const QPointF centres[] = {{frame.right() - 16, frame.bottom() - 10},
                               {frame.right() - 10, frame.bottom() - 10},
                               {frame.right() - 10, frame.bottom() - 16}};
    for (const QPointF &centre : centres)
        painter.drawRect(QRectF(centre.x() - 1.5, centre.y() - 1.5, 3, 3));
}

} // namespace

// Both references are kept without ownership, so the controller and the view must outlive the
// handler.
InlineChecklistHandler::InlineChecklistHandler(ChecklistController &controller,
                                               const MirvoTextView &view)
    : m_controller(controller), m_view(view)
{}

double InlineChecklistHandler::width(const InlineChecklist *checklist, double lineWidth)
{
    // The minimum wins over the line here, so in a very narrow line the checklist is wider than
    // the line itself.
    const double available =
        std::max(lineWidth - checklistLineInset, ChecklistLayout::minimumWidth);
    if (!checklist || !checklist->manualWidth)
        return std::clamp(available * checklistAutomaticShare, ChecklistLayout::minimumWidth,
                          ChecklistLayout::maximumWidth);
    // The stored width is read and not changed: 600 in a line of 406 shows as 400 and comes back
    // to 600 once the line is wide enough.
    return std::max(std::min(*checklist->manualWidth, available), ChecklistLayout::minimumWidth);
}

QSizeF InlineChecklistHandler::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    const std::optional<QUuid> id = ChecklistController::checklistID(format);
    const InlineChecklist *checklist = id ? m_controller.checklist(*id) : nullptr;
    const double shownWidth = width(checklist, m_view.floatingLayoutWidth());
    // A non-null checklist implies that the ID is set, so *id can be read.
    const std::optional<ChecklistLayout> layout =
        checklist ? m_controller.layout(*id, shownWidth) : std::nullopt;
    return layout ? QSizeF(layout->width, layout->height) : QSizeF(shownWidth, fallbackHeight);
}

void InlineChecklistHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                        const QTextFormat &format)
{
    const std::optional<QUuid> id = ChecklistController::checklistID(format);
    // Uses the width the text layout reserved instead of working it out again, so the rows fit the
    // box being painted.
    const std::optional<ChecklistLayout> layout =
        id ? m_controller.layout(*id, rect.width()) : std::nullopt;
    if (!painter || !layout)
        return;
    // Relies on the controller returning a layout only for an ID whose record it holds.
    const InlineChecklist &checklist = *m_controller.checklist(*id);
    const QColor base =
        m_view.textColor().isValid() ? m_view.textColor() : m_view.palette().color(QPalette::Text);
    const ChecklistPalette palette = ChecklistPalette::make(base);
    const QFont font = m_controller.font();
    const bool selected = m_controller.selectedID() == id;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Multiplied into the opacity the painter arrived with, so that both fades count: 0.5 and 0.8
    // give 0.4.
    painter->setOpacity(painter->opacity() * m_view.noteTextOpacity());
    QColor outline = palette.stroke;
    if (selected)
        outline.setAlphaF(std::min(outline.alphaF() + 0.12f, 1.0f));
    painter->setPen(QPen(outline, 0.7));
    painter->setBrush(palette.fill);
    // Moved in by half the 0.7 pen width, which keeps the outline inside the reserved box.
    painter->drawRoundedRect(rect.adjusted(0.35, 0.35, -0.35, -0.35), checklistCornerRadius,
                             checklistCornerRadius);
    for (const ChecklistItemLayout &row : layout->rows) {
        const auto item = std::ranges::find(checklist.items, row.itemID, &InlineChecklistItem::id);
        // A row whose item is not in the record is skipped, and the remaining rows are still
        // painted.
        if (item == checklist.items.cend())
            continue;
        drawChecklistCircle(*painter, row.circleRect.translated(rect.topLeft()), item->isChecked,
                            palette);
        // The item editor shows the text being typed in its place.
        if (m_controller.editingItemID() != row.itemID)
            drawChecklistRowText(*painter, row.textRect.translated(rect.topLeft()), *item, font,
                                 palette);
    }
    if (selected)
        drawChecklistResizeGrip(*painter, rect, palette);
    painter->restore();
}

QString InlineChecklistHandler::accessibilityLabel(const InlineChecklist *checklist)
{
    if (!checklist)
        return QCoreApplication::translate("ChecklistAttachment", "Checklist");
    // Counts over all items, while the loop below leaves blank ones out. A checked "Milk" and an
    // unchecked blank item read "Checklist, 1 of 2 done, Milk, Checked".
    const qsizetype done =
        std::ranges::count(checklist->items, true, &InlineChecklistItem::isChecked);
    QStringList parts{QCoreApplication::translate("ChecklistAttachment", "Checklist, %1 of %2 done")
                          .arg(done)
                          .arg(checklist->items.size())};
    for (const InlineChecklistItem &item : checklist->items) {
        const QString text = item.text.trimmed();
        if (text.isEmpty())
            continue;
        parts.append(text);
        if (item.progressEnabled)
            parts.append(item.progressLabel());
        if (item.isChecked)
            parts.append(QCoreApplication::translate("ChecklistAttachment", "Checked"));
    }
    return parts.join(QStringLiteral(", "));
}
