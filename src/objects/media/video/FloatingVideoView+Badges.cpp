/*
 * Places the footnote and reminder badges of a media object, slides them between a low and a
 * raised position, and answers clicks on them. Hovering or a timed hold raises a video's badges;
 * badgeFrames gives the target or, during a slide, a point on the way. A caller that changes the
 * raised state must read badgeFrames first and hand that to animateBadgesFrom, or the badges would
 * jump. Audio badges do not slide.
 */
#include "objects/media/video/FloatingVideoView.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "model/note/ReminderAnchor.h"
#include "objects/media/video/FloatingVideoViewDelegate.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"

namespace {

// Moves the top left corner in a straight line and takes the target's size at once: from (10, 20)
// to (10, 0) at progress 0.25 the corner is at (10, 15). A badge that has just appeared or gone
// has no path, so it takes its target directly.
std::optional<QRectF> videoBadgeBetween(const std::optional<QRectF> &from,
                                        const std::optional<QRectF> &to, double progress)
{
    if (!to || !from || progress >= 1)
        return to;
    const QPointF start = from->topLeft();
    const QPointF moved = start + (to->topLeft() - start) * progress;
    return QRectF(moved, to->size());
}

} // namespace

bool FloatingVideoView::badgesRaised() const
{
    return VideoViewGeometry::badgesRise(m_hovering || m_forceBadgesUp, bodyRect());
}

VideoViewGeometry::BadgeFrames FloatingVideoView::badgeFrames() const
{
    const bool footnote = m_record.footnoteID.has_value();
    const QRectF body = bodyRect();
    if (isAudioOnly())
        return VideoViewGeometry::audioBadgeFrames(body, captionBandHeight(), footnote,
                                                   m_hasReminder);
    const VideoViewGeometry::BadgeFrames target = VideoViewGeometry::videoBadgeFrames(
        body, captionBandHeight(), badgesRaised(), footnote, m_hasReminder);
    // While a rise or fall runs, the badges lie between where they were and where they go.
    return {videoBadgeBetween(m_badgesFrom.footnote, target.footnote, m_badgeProgress),
            videoBadgeBetween(m_badgesFrom.reminder, target.reminder, m_badgeProgress)};
}

// The frames passed in may lie in the middle of a running slide; starting from them lets a change
// of direction go on from where the badges are.
void FloatingVideoView::animateBadgesFrom(const VideoViewGeometry::BadgeFrames &shown)
{
    if (isAudioOnly()) {
        layOutBadges();
        update();
        return;
    }
    // Made on the first slide and reused for later ones.
    if (!m_badgeTween)
        m_badgeTween = new ScheduledTween(
            scheduler(),
            [this](double progress) {
                m_badgeProgress = progress;
                layOutBadges();
                update();
            },
            this);
    // Start frames and progress are reset before the layout below, so the badges are first placed
    // at their starting point.
    m_badgesFrom = shown;
    m_badgeProgress = 0;
    m_badgeTween->start(0, 1, badgeAnimationSeconds, QEasingCurve::InOutQuad);
    layOutBadges();
    update();
}

// Repeated clicks extend the hold instead of stacking: the pending release is cancelled and a new
// one starts from now. The slide up runs just when the hold was not already on.
void FloatingVideoView::holdBadgesUp(double seconds)
{
    const VideoViewGeometry::BadgeFrames shown = badgeFrames();
    if (!std::exchange(m_forceBadgesUp, true))
        animateBadgesFrom(shown);
    m_badgeHoldRelease.cancel();
    m_badgeHoldRelease = scheduler().schedule(Clock::seconds(seconds), this, [this] {
        // Read before the flag drops, since badgeFrames depends on it. If the pointer is still
        // over the object, the badges' target stays the raised one.
        const VideoViewGeometry::BadgeFrames before = badgeFrames();
        if (std::exchange(m_forceBadgesUp, false))
            animateBadgesFrom(before);
    });
}

void FloatingVideoView::footnoteBadgeClicked()
{
    FloatingVideoViewDelegate *host = delegate();
    if (!m_record.footnoteID || !host || !hostTextView())
        return;
    holdBadgesUp(badgeHoldSeconds);
    host->showFloatingVideoFootnote(*m_record.footnoteID);
}

// The panel is titled with the caption, or with the file name when there is none.
void FloatingVideoView::reminderBadgeClicked()
{
    MirvoTextView *textView = hostTextView();
    if (!textView)
        return;
    holdBadgesUp(badgeHoldSeconds);
    if (offersObjectReminderPanel(*textView))
        openObjectReminderPanel(*textView,
                                ReminderAnchor{ReminderAnchor::Kind::floatingVideo, videoID(), {}},
                                m_record.caption.value_or(m_record.filename));
}
