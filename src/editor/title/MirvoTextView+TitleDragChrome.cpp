/*
 * Takes the title's close button, its accessory and the floating badges out of sight while the
 * window is dragged, and brings them back afterwards. The two suppression setters ignore a
 * repeated value, cancel any waiting reveal and then either fade out or schedule the return. Badge
 * opacity is advanced by a tick that reschedules itself until the target is reached. The short
 * queries pass the note's id to its services and give a neutral answer when the view belongs to no
 * note.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/title/EmbeddedTitleStrip.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QMenu>

namespace {

constexpr double titleDragRevealDelaySeconds = 0.1;
constexpr double titleDragCloseFadeSeconds = 0.14;
constexpr double titleDragRevealFadeSeconds = 0.55;
constexpr double badgeDragFadeSeconds = 0.18;
constexpr double badgeDragFadeFrameSeconds = 1.0 / 60;

// Speeds up over the first half and slows down over the second: 0.25 gives 0.125, 0.75 gives
// 0.875, and the halves meet at 0.5.
double badgeFadeProgress(double t)
{
    if (t < 0)
        return 0;
    if (t < 0.5)
        return 2 * t * t;
    if (t < 1)
        return 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    return 1;
}

} // namespace

bool MirvoTextView::isStackMember() const
{
    const auto note = NoteWindowHost::noteOf(this);
    return note && note->services.isStackMember(note->id);
}

bool MirvoTextView::isTitleCloseButtonHeldByStack() const
{
    const auto note = NoteWindowHost::noteOf(this);
    return note && note->services.isTitleCloseButtonHeldByStack(note->id);
}

bool MirvoTextView::isTitleCloseHoverSuppressedInStack() const
{
    const auto note = NoteWindowHost::noteOf(this);
    return note && note->services.isTitleCloseHoverSuppressed(note->id);
}

// No value means that the view has no note, which callers can tell apart from a note whose state
// is false.
std::optional<bool> MirvoTextView::peekedOutStateOfNote() const
{
    const auto note = NoteWindowHost::noteOf(this);
    if (!note)
        return std::nullopt;
    return note->services.peekedOutState(note->id);
}

bool MirvoTextView::hasPendingTitleCommit() const
{
    const auto note = NoteWindowHost::noteOf(this);
    return note && note->services.hasPendingTitleCommit(note->id);
}

void MirvoTextView::commitPendingEmbeddedTitle()
{
    const auto note = NoteWindowHost::noteOf(this);
    if (note)
        note->services.commitTitle(note->id);
}

bool MirvoTextView::showTitleCloseStyleMenu(const QPoint &viewPoint)
{
    const auto note = NoteWindowHost::noteOf(this);
    if (!note)
        return false;
    QMenu *menu = note->services.closeButtonStyleMenu(note->id, this);
    if (!menu)
        return false;
    // The menu deletes itself on closing, and popUpTitleMenu returns only after that, so neither
    // the menu nor the view, which may also be gone, is touched afterwards.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    popUpTitleMenu(*menu, viewPoint);
    return true;
}

void MirvoTextView::setCloseButtonSuppressedForDrag(bool suppressed)
{
    EmbeddedTitleStrip &strip = *m_titleStrip;
    if (strip.closeButtonSuppressedForDrag == suppressed)
        return;
    strip.closeButtonSuppressedForDrag = suppressed;
    // Cancelled in both directions, so a new drag drops the reveal still waiting from the last
    // one.
    strip.titleCloseDragRevealWork.cancel();
    fadeFloatingBadgesForDrag(suppressed);
    if (suppressed) {
        if (strip.closeButton)
            strip.closeButton->animateAlpha(0, titleDragCloseFadeSeconds);
        return;
    }
    // Reduced motion skips the delay and decides about the button at once.
    if (AccessibilitySettings::reduceMotion()) {
        reevaluateTitleCloseButtonAfterDrag();
        return;
    }
    // While this work is pending, revealTitleCloseButton refuses, so hovering cannot bring the
    // button back before the delay has passed.
    strip.titleCloseDragRevealWork =
        m_scheduler->schedule(Clock::seconds(titleDragRevealDelaySeconds), this,
                              [this] { reevaluateTitleCloseButtonAfterDrag(); });
}

void MirvoTextView::reevaluateTitleCloseButtonAfterDrag()
{
    EmbeddedTitleStrip &strip = *m_titleStrip;
    if (strip.closeButtonSuppressedForDrag)
        return;
    // Must precede the reveal below, which returns early as long as the work is pending, including
    // when this method was called directly.
    strip.titleCloseDragRevealWork.cancel();
    const bool inside = strip.hoverProbe && strip.hoverProbe->refreshMouseInside();
    if (inside || strip.titleMenuIsOpen || strip.contextPopoverPinsCloseButton ||
        strip.peekPinsCloseButton)
        revealTitleCloseButton(false, titleDragRevealFadeSeconds);
    else
        hideTitleCloseButton();
}

void MirvoTextView::setTitleAccessorySuppressedForDrag(bool suppressed)
{
    EmbeddedTitleStrip &strip = *m_titleStrip;
    if (strip.titleAccessorySuppressedForDrag == suppressed)
        return;
    strip.titleAccessorySuppressedForDrag = suppressed;
    // A fade-in left over from an earlier drag must not run into the new state.
    strip.titleAccessoryDragRevealWork.cancel();
    if (suppressed) {
        setTitleAccessoryAlpha(true, 0);
        return;
    }
    if (AccessibilitySettings::reduceMotion()) {
        setTitleAccessoryAlpha(false, 1);
        return;
    }
    strip.titleAccessoryDragRevealWork =
        m_scheduler->schedule(Clock::seconds(titleDragRevealDelaySeconds), this, [this] {
            // Checked again at the end of the delay, so the accessory stays faded if suppression
            // is back on.
            if (m_titleStrip->titleAccessorySuppressedForDrag)
                return;
            setTitleAccessoryAlpha(true, 1);
        });
}

double MirvoTextView::floatingBadgeDragAlpha() const
{
    return m_titleStrip->floatingBadgeDragAlpha;
}

void MirvoTextView::fadeFloatingBadgesForDrag(bool fadeOut)
{
    EmbeddedTitleStrip &strip = *m_titleStrip;
    const double target = fadeOut ? 0 : 1;
    // Compared with the target, not with the current opacity, so a repeated call does not restart
    // a fade that is under way.
    if (target == strip.badgeDragFadeTarget)
        return;
    strip.badgeDragFadeTarget = target;
    // Starting from the opacity reached so far avoids a jump: a fade-out turned round at 0.4
    // climbs from 0.4 to 1, again over the full 0.18 seconds.
    strip.badgeDragFadeFrom = strip.floatingBadgeDragAlpha;
    strip.badgeDragFadeStart = m_scheduler->clock().monotonicNow();
    // A fade under way carries on toward the new target.
    if (!strip.badgeDragFadeTick.isPending())
        badgeFadeStep();
}

void MirvoTextView::badgeFadeStep()
{
    EmbeddedTitleStrip &strip = *m_titleStrip;
    const std::chrono::duration<double> elapsed =
        m_scheduler->clock().monotonicNow() - strip.badgeDragFadeStart;
    const double t = std::min(1.0, elapsed.count() / badgeDragFadeSeconds);
    // Halfway, at 0.09 seconds, t is 0.5 and a fade from 1 to 0 stands at 0.5. At the end the
    // target is taken as it is, so no rounding remains.
    strip.floatingBadgeDragAlpha =
        t >= 1 ? strip.badgeDragFadeTarget
               : strip.badgeDragFadeFrom +
                     (strip.badgeDragFadeTarget - strip.badgeDragFadeFrom) * badgeFadeProgress(t);
    // Comes before the check for the end, so the final opacity is painted too.
    for (QWidget *view : floatingObjectBodyViews())
        view->update();
    // Ends the chain by scheduling no further tick; the next change of target starts it again with
    // a direct call.
    if (t >= 1)
        return;
    strip.badgeDragFadeTick = m_scheduler->schedule(Clock::seconds(badgeDragFadeFrameSeconds), this,
                                                    [this] { badgeFadeStep(); });
}
