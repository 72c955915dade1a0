/*
 * Works out where the card's parts lie, which texts they show and which part a point belongs to.
 * The positions start from layout(), which depends on nothing but the frame's width, and painting,
 * clicks and the cursor all ask it, so they agree without storing any rectangles. The measured
 * text widths refine this for the title, the amounts and the bar's label.
 */
#include "objects/cards/progress/FloatingProgressView.h"

#include "model/values/text/TextCharacters.h"
#include "objects/cards/progress/ProgressCardFonts.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QFontMetricsF>
#include <cmath>

namespace {

QRectF progressGrown(const QRectF &rect, double dx, double dy)
{
    return rect.adjusted(-dx, -dy, dx, dy);
}

} // namespace

ProgressCardLayout FloatingProgressView::layout() const
{
    // The frame includes the margin on both sides, so it comes off twice before the body is laid
    // out.
    return ProgressCardLayout::forBodyWidth(frame().width() - 2 * margin);
}

QString FloatingProgressView::formatAmount(double amount) const
{
    return m_formatters.amount(amount, m_progress);
}

QString FloatingProgressView::percentText() const
{
    return m_formatters.percent(value(), m_progress.target);
}

QString FloatingProgressView::barLabelText() const
{
    // From the goal on there is no percentage: 120 of 100 also reads "Complete!".
    if (value() >= m_progress.target)
        return QStringLiteral("✓ ") + tr("Complete!");
    return percentText();
}

QString FloatingProgressView::shownTitle() const
{
    const QString title =
        TextCharacters::trimmedWhitespaceAndNewlines(m_progress.title.value_or(QString()));
    return title.isEmpty() ? tr("Untitled") : title;
}

std::pair<QRectF, QRectF> FloatingProgressView::amountAndGoalRects() const
{
    // This text and both fonts must stay the same as those in paintValueRow, or the highlights and
    // clicks no longer match the words drawn.
    const QString goal = tr("of ") + formatAmount(m_progress.target);
    return layout().amountAndGoal(
        {QFontMetricsF(ProgressCardFonts::amount()).horizontalAdvance(formatAmount(value())),
         QFontMetricsF(ProgressCardFonts::goal()).horizontalAdvance(goal)});
}

QRectF FloatingProgressView::tipRect() const
{
    // A target of 0 or less counts as an empty fill, so nothing is divided by zero.
    const ProgressCardLayout parts = layout();
    // The record's amount, not a scrub's: the grab stays where the press found the fill.
    const double fill =
        m_progress.target > 0 ? parts.fillWidth(m_progress.current / m_progress.target) : 0.0;
    const double label =
        QFontMetricsF(ProgressCardFonts::barLabel()).horizontalAdvance(barLabelText());
    return parts.grabRect(fill, label);
}

std::optional<FloatingProgressView::HitZone>
FloatingProgressView::hitZone(const QPointF &point) const
{
    const ProgressCardLayout parts = layout();
    // The margin around the body belongs to no zone.
    if (!parts.body.contains(point))
        return std::nullopt;
    // The first match wins, so the order matters where the enlarged areas overlap: the gear and
    // the buttons come before the bar, then the amounts and the title, and the body takes what is
    // left.
    if (progressGrown(parts.gear, 4, 4).contains(point))
        return HitZone::gear;
    if (progressGrown(parts.minus, 3, 3).contains(point))
        return HitZone::minus;
    if (progressGrown(parts.plus, 3, 3).contains(point))
        return HitZone::plus;
    if (parts.scrubZone(tipRect()).contains(point))
        return HitZone::tip;
    const auto [amount, goal] = amountAndGoalRects();
    if (progressGrown(amount, 3, 0).contains(point))
        return HitZone::amount;
    if (progressGrown(goal, 3, 0).contains(point))
        return HitZone::goal;
    QRectF title = parts.title;
    // Only the words of the title count as the title, so the empty space after a short one acts as
    // the body and can be dragged. While the editor is open the full width counts.
    if (!m_titleEditor) {
        const double shown =
            std::ceil(QFontMetricsF(ProgressCardFonts::title()).horizontalAdvance(shownTitle()));
        title.setWidth(std::min(shown, title.width()));
    }
    if (progressGrown(title, 4, 4).contains(point))
        return HitZone::title;
    return HitZone::body;
}

QWidget *FloatingProgressView::hitTest(const QPointF &point)
{
    // The open title editor gets the events over it, so clicks there place its caret and do not
    // reach the card.
    if (m_titleEditor && QRectF(m_titleEditor->geometry()).contains(point))
        return m_titleEditor;
    return FloatingResizableCardView::hitTest(point);
}

Qt::CursorShape FloatingProgressView::cardCursor(const QPointF &point) const
{
    const auto zone = hitZone(point);
    if (!zone)
        return Qt::OpenHandCursor;
    switch (*zone) {
    case HitZone::tip:
        // The hand closes while a value is being scrubbed.
        return m_scrubValue ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    case HitZone::title:
        return Qt::IBeamCursor;
    case HitZone::body:
        return Qt::OpenHandCursor;
    case HitZone::gear:
    case HitZone::minus:
    case HitZone::plus:
    case HitZone::amount:
    case HitZone::goal:
        return Qt::PointingHandCursor;
    }
    return Qt::OpenHandCursor;
}
