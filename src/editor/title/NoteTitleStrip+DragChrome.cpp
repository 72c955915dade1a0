/*
 * Clears the title chrome out of the way during a drag and brings it back afterwards. Close
 * button, accessory and floating badges each have their own state in m_strip; the first two wait a
 * moment before returning, while the badges turn round at once, driven by a timed step that
 * reschedules itself. Suppression calls that change nothing return early, so repeating them does
 * not restart a fade. The file also answers questions about the note's stack and pending title by
 * looking up the hosted note anew on each call.
 */
#include "editor/title/NoteTitleStrip.h"

#include "editor/floating/FloatingObjectViews.h"
#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QMenu>

namespace {

constexpr double titleDragRevealDelaySeconds = 0.1;
constexpr double titleDragCloseFadeSeconds = 0.14;
constexpr double titleDragRevealFadeSeconds = 0.55;
constexpr double badgeDragFadeSeconds = 0.18;
// At this step the 0.18 second fade takes about eleven ticks.
constexpr double badgeDragFadeFrameSeconds = 1.0 / 60;

// Quadratic ease in and out: 0.25 gives 0.125 and 0.75 gives 0.875. Both halves meet at 0.5, and
// input outside 0 to 1 is clamped.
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

// A view without a hosted note counts as not stacked; the two stack queries below answer false in
// that case too.
bool NoteTitleStrip::isStackMember() const
{
    const auto note = HostedNote::of(&m_view);
    return note && note->services.isStackMember(note->id);
}

bool NoteTitleStrip::isTitleCloseButtonHeldByStack() const
{
    const auto note = HostedNote::of(&m_view);
    return note && note->services.isTitleCloseButtonHeldByStack(note->id);
}

bool NoteTitleStrip::isTitleCloseHoverSuppressedInStack() const
{
    const auto note = HostedNote::of(&m_view);
    return note && note->services.isTitleCloseHoverSuppressed(note->id);
}

// An empty result, unlike false, tells the caller that the view has no hosted note.
std::optional<bool> NoteTitleStrip::peekedOutStateOfNote() const
{
    const auto note = HostedNote::of(&m_view);
    if (!note)
        return std::nullopt;
    return note->services.peekedOutState(note->id);
}

bool NoteTitleStrip::hasPendingTitleCommit() const
{
    const auto note = HostedNote::of(&m_view);
    return note && note->services.hasPendingTitleCommit(note->id);
}

void NoteTitleStrip::commitPendingEmbeddedTitle()
{
    const auto note = HostedNote::of(&m_view);
    if (note)
        note->services.commitTitle(note->id);
}

// The return value says whether a menu came up. False means there was no hosted note or no menu
// for it.
bool NoteTitleStrip::showTitleCloseStyleMenu(const QPoint &viewPoint)
{
    const auto note = HostedNote::of(&m_view);
    if (!note)
        return false;
    QMenu *menu = note->services.closeButtonStyleMenu(note->id, &m_view);
    if (!menu)
        return false;
    // This menu stands alone, so it deletes itself on closing. The same menu used as a submenu has
    // this switched off.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    popUpTitleMenu(*menu, viewPoint);
    return true;
}

void NoteTitleStrip::setCloseButtonSuppressedForDrag(bool suppressed)
{
    EmbeddedTitleStrip &strip = m_strip;
    if (!assignIfChanged(strip.closeButtonSuppressedForDrag, suppressed))
        return;
    // A new drag may start within the 0.1 second wait of the last one; the old reveal must not
    // fire into it.
    strip.titleCloseDragRevealWork.cancel();
    fadeFloatingBadgesForDrag(suppressed);
    if (suppressed) {
        // Fades the button directly instead of through hideTitleCloseButton, which would refuse
        // while a pin or the title menu holds it.
        if (strip.closeButton)
            strip.closeButton->animateAlpha(0, titleDragCloseFadeSeconds);
        return;
    }
    // Reduced motion skips the wait and checks the pointer at once.
    if (AccessibilitySettings::reduceMotion()) {
        reevaluateTitleCloseButtonAfterDrag();
        return;
    }
    strip.titleCloseDragRevealWork =
        m_view.scheduler().schedule(Clock::seconds(titleDragRevealDelaySeconds), &m_view,
                                    [this] { reevaluateTitleCloseButtonAfterDrag(); });
}

// Decides afresh after a drag, because enter and exit may have come while reveals were blocked.
// The button returns if the pointer is in the strip or something pins it, and is hidden otherwise.
void NoteTitleStrip::reevaluateTitleCloseButtonAfterDrag()
{
    EmbeddedTitleStrip &strip = m_strip;
    if (strip.closeButtonSuppressedForDrag)
        return;
    // Must come before the reveal, which returns early for as long as this work is pending.
    strip.titleCloseDragRevealWork.cancel();
    const bool inside = strip.hoverProbe && strip.hoverProbe->refreshMouseInside();
    if (inside || strip.titleMenuIsOpen || strip.contextPopoverPinsCloseButton ||
        strip.peekPinsCloseButton)
        revealTitleCloseButton(false, titleDragRevealFadeSeconds);
    else
        hideTitleCloseButton();
}

void NoteTitleStrip::setTitleAccessorySuppressedForDrag(bool suppressed)
{
    EmbeddedTitleStrip &strip = m_strip;
    if (!assignIfChanged(strip.titleAccessorySuppressedForDrag, suppressed))
        return;
    strip.titleAccessoryDragRevealWork.cancel();
    if (suppressed) {
        setTitleAccessoryAlpha(true, 0);
        return;
    }
    if (AccessibilitySettings::reduceMotion()) {
        // Without animation the accessory jumps to full alpha, with no wait.
        setTitleAccessoryAlpha(false, 1);
        return;
    }
    strip.titleAccessoryDragRevealWork =
        m_view.scheduler().schedule(Clock::seconds(titleDragRevealDelaySeconds), &m_view, [this] {
            // A drag that began since the timer was set keeps the accessory hidden.
            if (m_strip.titleAccessorySuppressedForDrag)
                return;
            setTitleAccessoryAlpha(true, 1);
        });
}

double NoteTitleStrip::floatingBadgeDragAlpha() const
{
    return m_strip.floatingBadgeDragAlpha;
}

void NoteTitleStrip::fadeFloatingBadgesForDrag(bool fadeOut)
{
    EmbeddedTitleStrip &strip = m_strip;
    const double target = fadeOut ? 0 : 1;
    if (!assignIfChanged(strip.badgeDragFadeTarget, target))
        return;
    // The fade starts from the alpha now on screen, so turning back at 0.4 runs from 0.4 to 1
    // without a jump, over the full 0.18 seconds.
    strip.badgeDragFadeFrom = strip.floatingBadgeDragAlpha;
    strip.badgeDragFadeStart = m_view.scheduler().clock().monotonicNow();
    // A fade under way carries on toward the new target.
    if (!strip.badgeDragFadeTick.isPending())
        badgeFadeStep();
}

void NoteTitleStrip::badgeFadeStep()
{
    EmbeddedTitleStrip &strip = m_strip;
    const std::chrono::duration<double> elapsed =
        m_view.scheduler().clock().monotonicNow() - strip.badgeDragFadeStart;
    // Progress follows the clock and not the number of ticks, so late ticks make the fade coarser
    // but hardly longer.
    const double t = std::min(1.0, elapsed.count() / badgeDragFadeSeconds);
    // The last step takes the target itself, free of rounding. Before that, fading from 1 to 0
    // after 0.045 seconds gives t = 0.25, progress 0.125 and alpha 0.875.
    strip.floatingBadgeDragAlpha =
        t >= 1 ? strip.badgeDragFadeTarget
               : strip.badgeDragFadeFrom +
                     (strip.badgeDragFadeTarget - strip.badgeDragFadeFrom) * badgeFadeProgress(t);
    // The alpha is not handed to the views; they are only asked to repaint.
    for (QWidget *view : m_view.floatingObjectViews().floatingObjectBodyViews())
        view->update();
    if (t >= 1)
        return;
    strip.badgeDragFadeTick = m_view.scheduler().schedule(Clock::seconds(badgeDragFadeFrameSeconds),
                                                          &m_view, [this] { badgeFadeStep(); });
}
