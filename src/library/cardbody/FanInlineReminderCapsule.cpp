/*
 * Draws a reminder's text on a rounded plate and, when an activation callback is set, makes that
 * plate clickable. The constructor builds a single text child, layout places it inside scaled
 * margins, and painting and hit testing then use the frame the parent assigns, so layout must come
 * first. The eased hover look lives in a state object fetched from the context by the reminder's
 * ID, not in the node. A release on the plate and an assistive activation both end in the same
 * callback.
 */
#include "library/cardbody/FanInlineReminderCapsule.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardTextBlockNode.h"
#include "library/cardbody/InlineCapsuleState.h"
#include "model/appearance/ColorMath.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMarginsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr double hoverSeconds = 0.12;

// Linear and not clamped: 0 gives `off`, 1 gives `on`, and between(0.11, 0.18, 0.5) gives 0.145.
double between(double off, double on, double amount)
{
    return off + (on - off) * amount;
}

// The radius is capped at half the shorter side: a 40 by 12 plate asked for radius 9 gets 6, so
// its ends become half circles.
QPainterPath plate(const QSizeF &size, double radius)
{
    QPainterPath path;
    const double r = std::min({radius, size.width() / 2, size.height() / 2});
    path.addRoundedRect(QRectF(QPointF(), size), r, r);
    return path;
}

} // namespace

FanInlineReminderCapsule::FanInlineReminderCapsule(Inputs inputs, CardBodyContext &context)
    : m_inputs(std::move(inputs)),
      m_context(context),
      m_state(context.capsuleState(m_inputs.reminder.id))
{
    // The label is the text alone, shown as written.
    QColor color = m_inputs.textColor;
    // Opacity multiplies the colour's own alpha: 0.8 at body opacity 0.5 becomes 0.4. Only the
    // label is dimmed this way.
    color.setAlphaF(color.alphaF() * m_inputs.bodyOpacity);
    PreviewSegmentText::DisplayText label{AttributedText(m_inputs.reminder.displayText), true, {}};
    addChild(std::make_unique<CardTextBlockNode>(
        std::move(label),
        CardTextBlockNode::Style{m_inputs.bodyFont, color, m_inputs.lineSpacing, false},
        FanTextLinkInteraction(false, false, nullptr), context));
}

// A zero, negative, infinite or NaN display scale counts as 1, which keeps the margins, radius and
// outline width usable.
double FanInlineReminderCapsule::scale() const
{
    return std::isfinite(m_inputs.displayScale) && m_inputs.displayScale > 0
               ? m_inputs.displayScale
               : 1.0;
}

QMarginsF FanInlineReminderCapsule::margins() const
{
    const double s = scale();
    return {5 * s, 1 * s, 5 * s, 1 * s};
}

QSizeF FanInlineReminderCapsule::layout(double offeredWidth)
{
    const QMarginsF m = margins();
    CardNode &label = *children().front();
    // At scale 1 an offer of 100 leaves the label 90; a label that then measures 60 by 16 makes a
    // capsule of 70 by 18. An offer narrower than the margins becomes 0, not a negative width.
    const double inner = std::max(offeredWidth - m.left() - m.right(), 0.0);
    const QSizeF size = label.layout(inner);
    label.frame = QRectF(QPointF(m.left(), m.top()), size);
    return size.grownBy(m);
}

double FanInlineReminderCapsule::firstBaseline() const
{
    return margins().top() + static_cast<const CardTextBlockNode &>(*children().front())
                                 .firstBaseline();
}

// The entry handler eases the shared look without checking for an action, so the check here is
// what keeps a plain label at 0.
double FanInlineReminderCapsule::hoverAmount() const
{
    return isInteractive() ? m_state.hoverLook.value() : 0;
}

QColor FanInlineReminderCapsule::fill(double hover) const
{
    // Without the note's paper, the control background of the app's own appearance, which the
    // system palette does not follow.
    const QColor controlBackground = m_context.darkAppearance() ? QColor(30, 30, 30) : Qt::white;
    const Rgb paper = m_inputs.noteBottomHex.isEmpty()
                          ? Rgb::fromQColor(controlBackground)
                          : ColorMath::colorFromHex(m_inputs.noteBottomHex);
    // Halfway through the hover the mixing amount is 0.145 and the plate's alpha 0.91.
    const Rgb mix =
        ColorMath::blend(paper, Rgb::fromQColor(m_inputs.textColor), between(0.11, 0.18, hover));
    return mix.withAlpha(between(0.88, 0.94, hover)).toQColor();
}

void FanInlineReminderCapsule::paint(QPainter &painter) const
{
    const double hover = hoverAmount();
    const double s = scale();
    const QPainterPath shape = plate(frame.size(), 9 * s);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, fill(hover));
    QColor stroke = m_inputs.textColor;
    // This replaces the text colour's alpha, so a translucent text colour does not thin the
    // outline further.
    stroke.setAlphaF(between(0.18, 0.3, hover));
    painter.strokePath(shape, QPen(stroke, s * between(0.55, 0.8, hover)));
    painter.restore();
    // The label comes last so that it lies over the plate, and after the restore so that it does
    // not inherit the antialiasing hint set here.
    CardNode::paint(painter);
}

// Uses the same radius as painting, so the cut-off corners of the frame do not react.
bool FanInlineReminderCapsule::hits(QPointF point) const
{
    return plate(frame.size(), 9 * scale()).contains(point);
}

std::optional<QUuid> FanInlineReminderCapsule::hoverIdentity() const
{
    if (!isInteractive() || !m_inputs.reportsHover)
        return std::nullopt;
    return m_inputs.reminder.id;
}

std::optional<QUuid> FanInlineReminderCapsule::pressIdentity() const
{
    return isInteractive() ? std::optional<QUuid>(m_inputs.reminder.id) : std::nullopt;
}

Qt::CursorShape FanInlineReminderCapsule::cursorAt(QPointF point) const
{
    return isInteractive() && hits(point) ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

void FanInlineReminderCapsule::pointerEntered()
{
    m_state.hoverLook.set(true, hoverSeconds, m_context);
}

void FanInlineReminderCapsule::pointerLeft()
{
    m_state.hoverLook.set(false, hoverSeconds, m_context);
}

void FanInlineReminderCapsule::pointerReleased(QPointF point, bool inside)
{
    // Both tests count: a release inside the frame but in a cut-off corner activates nothing.
    if (inside && hits(point))
        accessibleActivate();
}

QString FanInlineReminderCapsule::accessibleName() const
{
    return m_inputs.reminder.displayText;
}

QString FanInlineReminderCapsule::accessibleValue() const
{
    return m_inputs.reminder.isEnabled ? QCoreApplication::translate("FanCard", "On")
                                       : QCoreApplication::translate("FanCard", "Off");
}

QString FanInlineReminderCapsule::accessibleHint() const
{
    return QCoreApplication::translate("FanCard", "Opens this reminder in its note");
}

void FanInlineReminderCapsule::accessibleActivate()
{
    // The owner may rebuild the body from inside: nothing of this node is touched after it.
    if (const auto activate = m_inputs.onActivate)
        activate();
}
