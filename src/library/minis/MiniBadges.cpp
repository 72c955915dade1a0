/*
 * Builds the small round badges that mark an object's reminder and footnote, and the row that
 * holds them. Both glyphs come from one painter that differs only in symbol, colours and ring. The
 * row wraps them in control buttons where there is something to open, and those buttons report the
 * control through the mini.
 */
#include "library/minis/MiniBadges.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/StructuredCardMiniView.h"
#include "widgets/CardSymbols.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>

namespace {

constexpr double symbolPoints = 7.5;
constexpr double symbolPadding = 3;
constexpr double plateRadius = 7;
constexpr double rowSpacing = 3;
constexpr double rowPadding = 2;

// The bell keeps its orange whatever the object's or the note's colours.
const Rgb reminderOrange = Rgb::fromBytes(245, 166, 35);

QSizeF badgeSize()
{
    // Sized from the symbol's natural size plus the padding on both sides, so the badge is 6 wider
    // and 6 higher than its symbol.
    const QSizeF symbol = CardSymbols::naturalSize(symbolPoints);
    return symbol + QSizeF(2 * symbolPadding, 2 * symbolPadding);
}

std::unique_ptr<CardNode> badgeGlyph(CardSymbols::Symbol symbol, QColor ink, QColor fill,
                                     std::optional<QColor> ring)
{
    // Captured by value, because the painting runs after this call has returned and its arguments
    // are gone.
    return std::make_unique<CardPaintNode>(
        badgeSize(), [=](QPainter &painter, const QSizeF &size) {
            const QRectF circle(QPointF(), size);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawEllipse(circle);
            // Drawn after the fill and before the ring, so the disc lies under the symbol.
            CardSymbols::draw(painter, symbol, circle.center(), symbolPoints, ink);
            if (ring) {
                painter.setPen(QPen(*ring, 1));
                painter.setBrush(Qt::NoBrush);
                // A pen 1 wide is centred on its path, so the half-point inset keeps the whole
                // ring inside the badge. On a badge 14 wide it covers 0 to 1 and 13 to 14.
                painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
            }
            painter.restore();
        });
}

} // namespace

std::unique_ptr<CardNode> MiniBadges::reminderBadgeGlyph()
{
    return badgeGlyph(CardSymbols::Symbol::bell, Qt::white, reminderOrange.toQColor(),
                      std::nullopt);
}

std::unique_ptr<CardNode> MiniBadges::footnoteBadgeGlyph(const Rgb &accent)
{
    return badgeGlyph(CardSymbols::Symbol::info, accent.toQColor(),
                      accent.withAlpha(0.16).toQColor(), accent.withAlpha(0.5).toQColor());
}

std::unique_ptr<CardNode> MiniBadges::objectBadgeRow(const StructuredCardMiniView &mini,
                                                     CardBodyContext &context,
                                                     const Rgb &accent)
{
    const StructuredCardPreview &preview = mini.preview;
    // Null means no row at all, not an empty one, so a caller has to check before it adds the
    // result to a parent.
    if (!preview.hasObjectReminder && !preview.hasFootnote)
        return nullptr;
    auto row = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, rowSpacing,
                                               CardStackNode::Alignment::center);
    if (preview.hasObjectReminder) {
        const MiniControlButton button{
            FanObjectControl::of(FanObjectControl::Kind::openObjectReminder),
            QCoreApplication::translate("FanCard", "Open Reminder"), plateRadius, 0, false};
        // When the mini has no tap handler this gives back the bare glyph, so the bell still shows
        // but takes no clicks.
        row->add(MiniControls::objectControlButton(mini, context, button, reminderBadgeGlyph()));
    }
    if (preview.hasFootnote) {
        // Without its identifier the footnote cannot be opened: the badge only shows.
        if (preview.footnoteID) {
            // The control carries the footnote's identifier, so whoever receives the tap knows
            // which footnote to open.
            const MiniControlButton button{
                FanObjectControl::withItem(FanObjectControl::Kind::openObjectFootnote,
                                           *preview.footnoteID),
                QCoreApplication::translate("FanCard", "Open Footnote"), plateRadius, 0, false};
            row->add(MiniControls::objectControlButton(mini, context, button,
                                                       footnoteBadgeGlyph(accent)));
        } else {
            row->add(footnoteBadgeGlyph(accent));
        }
    }
    return std::make_unique<CardInsetNode>(
        std::move(row), QMarginsF(rowPadding, rowPadding, rowPadding, rowPadding));
}
