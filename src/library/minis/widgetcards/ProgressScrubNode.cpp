/*
 * Turns presses and drags on a progress bar into amounts, shown at once through the mini's view
 * state and reported once, at release. A press or move writes `scrubbingProgress`; the release
 * turns it into `committedProgress`, schedules its clearing and then calls the owner. The node
 * itself keeps nothing of the drag, so a rebuilt one can carry it on. Accessibility steps skip the
 * view state and go straight to the callback.
 */
#include "library/minis/widgetcards/ProgressScrubNode.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/widgetcards/ProgressBarNode.h"
#include "library/minis/widgetcards/ProgressMiniSource.h"
#include "model/previews/fan/FanObjectControl.h"
#include "model/previews/minis/ProgressMiniRules.h"
#include "platform/input/HapticFeedback.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>

// `bar` has to lie inside `row`: this node owns the row from here on, which keeps the reference
// valid.
ProgressScrubNode::ProgressScrubNode(std::unique_ptr<CardNode> row, const ProgressBarNode &bar,
                                     std::shared_ptr<const ProgressMiniSource> source,
                                     Report report, bool reportsHover)
    : m_bar(bar), m_source(std::move(source)), m_report(std::move(report)),
      m_reportsHover(reportsHover)
{
    addChild(std::move(row));
}

QSizeF ProgressScrubNode::layout(double offeredWidth)
{
    return layoutFirstChild(offeredWidth);
}

// The bar in this node's own coordinates: a bar at root x 30 in a node at root x 20 starts at 10.
// The width is the track's, at least 1, and so can differ from that of an empty frame.
QRectF ProgressScrubNode::barRect() const
{
    const QRectF bar = m_bar.rootFrame();
    return QRectF(bar.topLeft() - rootFrame().topLeft(), QSizeF(m_bar.trackWidth(), bar.height()));
}

bool ProgressScrubNode::hits(QPointF point) const
{
    // The outset makes the 9 pt bar a target 25 pt tall. The base class's own test has to pass as
    // well.
    const QRectF area = barRect().adjusted(-hitOutset, -hitOutset, hitOutset, hitOutset);
    return area.contains(point) && CardNode::hits(point);
}

std::optional<QUuid> ProgressScrubNode::hoverIdentity() const
{
    return m_reportsHover ? std::optional<QUuid>(m_source->preview().objectID) : std::nullopt;
}

// A drag goes on across the rebuilds a card's owner makes meanwhile, hover reports or not.
std::optional<QUuid> ProgressScrubNode::pressIdentity() const
{
    // A version 5 ID depends on its inputs alone, so each rebuild gives the same one. The added
    // name sets it apart from the plain object ID used for hovering.
    return QUuid::createUuidV5(m_source->preview().objectID, QStringLiteral("progress track"));
}

Qt::CursorShape ProgressScrubNode::cursorAt(QPointF) const
{
    // Follows the shared drag state, so a node rebuilt in mid-drag still shows the closed hand.
    return m_source->state().scrubbingProgress ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
}

void ProgressScrubNode::pointerEntered()
{
    m_source->state().progressTrackHovered = true;
}

void ProgressScrubNode::pointerLeft()
{
    m_source->state().progressTrackHovered = false;
}

// A drag starts with the press itself: a click on the bar sets the amount there.
void ProgressScrubNode::pointerPressed(QPointF point)
{
    scrubChanged(point);
}

void ProgressScrubNode::pointerDragged(QPointF point)
{
    scrubChanged(point);
}

void ProgressScrubNode::pointerReleased(QPointF, bool)
{
    scrubEnded();
}

void ProgressScrubNode::scrubChanged(QPointF point)
{
    const StructuredCardPreview &preview = m_source->preview();
    MiniViewState &state = m_source->state();
    const double denominator = m_source->denominator();
    // Runs from 0 at the bar's left edge to 1 at its right: 50 pt into a 200 pt track is 0.25. It
    // is not limited here, and a press in the outset or a drag past the end gives a value outside
    // that range.
    const double position = (point.x() - barRect().left()) / m_bar.trackWidth();
    const double amount = ProgressMiniRules::scrubAmount(preview, position, denominator);
    // Read before the new amount is stored, since `amount()` takes the drag into account; the
    // haptic rule needs the old amount to compare with. For the same reason it is told here
    // whether a drag was already under way.
    const double previous = m_source->amount();
    if (const auto pattern = ProgressMiniRules::scrubHaptic(preview, previous, amount, denominator,
                                                            state.scrubbingProgress.has_value()))
        HapticFeedback::shared().perform(*pattern);
    state.scrubbingProgress = amount;
    shown();
}

void ProgressScrubNode::scrubEnded()
{
    MiniViewState &state = m_source->state();
    // Takes the amount and ends the drag in one step. It is empty when the state was reset
    // meanwhile, as when the mini disappeared, and then nothing is committed or reported.
    const std::optional<double> scrubbed = std::exchange(state.scrubbingProgress, std::nullopt);
    if (!scrubbed) {
        shown();
        return;
    }
    const double amount = *scrubbed;
    // Holds the dragged amount until the owner's preview catches up. A changed preview amount
    // drops it in `ProgressMini`; failing that, the clear below does so after a second.
    state.committedProgress = amount;
    CardBodyContext &context = m_source->context();
    MiniViewState *kept = &state;
    // One clear at a time: it goes with the mini's state when the mini disappears.
    state.progressCommitClear.cancel();
    state.progressCommitClear = context.scheduler().schedule(
        Clock::seconds(commitHoldSeconds), context.owner(), [kept, &context, amount] {
            // A newer commit stays.
            if (kept->committedProgress != amount)
                return;
            kept->committedProgress.reset();
            context.requestRelayout();
            context.requestRepaint();
        });
    shown();
    // Last: the owner may rebuild the body, and this node with it.
    report(FanObjectControl::setFraction(amount / m_source->denominator()));
}

// The value line's text follows the amount, so its size can change as well as the bar's fill.
void ProgressScrubNode::shown()
{
    CardBodyContext &context = m_source->context();
    context.requestRelayout();
    context.requestRepaint();
}

void ProgressScrubNode::report(const FanObjectControl &control) const
{
    // Copied to locals because the callback may destroy this node, and `m_report` with it, while
    // it is still running.
    const auto report = m_report;
    const QUuid objectID = m_source->preview().objectID;
    report(objectID, control);
}

QString ProgressScrubNode::accessibleName() const
{
    return QCoreApplication::translate("FanCard", "Progress");
}

QString ProgressScrubNode::accessibleValue() const
{
    return QString::number(ProgressMiniRules::accessibilityPercent(m_source->fraction())) + u'%';
}

std::optional<double> ProgressScrubNode::accessiblePercent() const
{
    return ProgressMiniRules::accessibilityPercent(m_source->fraction());
}

// Reports the same kind of control as the row's increase button and leaves the view state alone.
void ProgressScrubNode::accessibleIncrement()
{
    report(FanObjectControl::of(FanObjectControl::Kind::progressIncrease));
}

void ProgressScrubNode::accessibleDecrement()
{
    report(FanObjectControl::of(FanObjectControl::Kind::progressDecrease));
}
