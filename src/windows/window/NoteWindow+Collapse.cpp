/*
 * Collapses a note window to its title band, expands it again, and moves its frame over time. Each
 * toggle first records the new state with the manager and gets back a target frame, then animates
 * towards it. Collapses and flights share one animation slot and one tick, so starting either
 * stops the other; they differ in easing and in how they keep their frames from being reported as
 * the user's, by a flag for a collapse and by a begin and end pair for a flight.
 */
#include "windows/window/NoteWindow.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/window/NoteFrameRules.h"
#include "windows/window/reach/NoteWindowCollapse.h"

#include <QtCore/QScopedValueRollback>
#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <algorithm>
#include <cmath>

namespace {

// The expanded height used when the note has none worth going back to.
constexpr double smallestRestoredHeight = 300;

} // namespace

// Refuses, with false, while a collapse is running, when the note is not in the store, or when it
// has a place in a stack. The manager's set of collapsed notes decides the direction, not the
// window's present height.
bool NoteWindow::toggleCollapsed(bool fromClick)
{
    if (collapseAnimationInFlight || !noteID || !windowManager ||
        !windowManager->store().noteByID(*noteID) || windowManager->stackPlacement(*noteID))
        return false;
    const Rect target = windowManager->room<ObservedNoteState>().collapsedNoteIDs.contains(*noteID)
                            ? recordExpansion()
                            : recordCollapse(frame());
    if (fromClick)
        suppressChromeClicks();
    animateFrame(target);
    return true;
}

// Expands at once instead of animating, so the caller gets a frame it can use straight away. The
// result is read back from the window because sanitizing may have changed the target.
Rect NoteWindow::expandForStacking()
{
    if (!noteID || !windowManager ||
        !windowManager->room<ObservedNoteState>().collapsedNoteIDs.contains(*noteID))
        return frame();
    stopCollapseAnimation();
    // Stopping the animation leaves this flag alone; left set, it would block later toggles and
    // keep the user's frame changes from being reported.
    collapseAnimationInFlight = false;
    const Rect target = recordExpansion();
    setFrameDirectly(sanitizeFrame(target));
    return frame();
}

void NoteWindow::reconcileCollapsedHeight()
{
    const auto misfits = [](const NoteWindow &window) {
        const double band =
            window.currentTitleBandHeight.value_or(NoteFrameRules::collapsedBandHeight);
        return window.noteIsCollapsed && !window.collapseAnimationInFlight &&
               std::abs(window.frame().size.height - band) > collapsedHeightTolerance;
    };
    if (!misfits(*this))
        return;
    // The correction is posted, and the test repeated when it runs, since the note may have been
    // expanded or begun animating in between.
    scheduler().post(this, [this, misfits] {
        if (!misfits(*this))
            return;
        const double band = currentTitleBandHeight.value_or(NoteFrameRules::collapsedBandHeight);
        const Rect current = frame();
        setFrame(
            sanitizeFrame(Rect(current.minX(), current.maxY() - band, current.size.width, band)));
    });
}

Rect NoteWindow::recordExpansion()
{
    const Rect current = frame();
    const double band = currentTitleBandHeight.value_or(NoteFrameRules::collapsedBandHeight);
    // A frame still pending from a drag is that of the band; dropping it keeps the drag's end from
    // reporting it as the note's expanded frame.
    pendingDragFrame.reset();
    const Rect fallback{current.minX(), current.minY(), current.size.width,
                        std::max(band, smallestRestoredHeight)};
    const Rect target =
        windowManager->room<NoteFrames>().expandedFrameForCollapsedNote(*noteID, current, fallback);
    // While this holds, frame changes set off by the recording are not reported as the user's. The
    // earlier value returns on exit, so nested use is fine.
    const QScopedValueRollback settingFrame(m_settingFrame, true);
    windowManager->room<NoteFrames>().recordCollapsedState(*noteID, false, target);
    return target;
}

Rect NoteWindow::recordCollapse(const Rect &expandedFrame)
{
    // The caret goes with the text: nothing in the band keeps the keyboard.
    if (QWidget *focused = focusWidget(); focused && focused != this) {
        setFocus(Qt::OtherFocusReason);
        keepsEditorBlurredOnActivation = true;
    }
    const Rect current = frame();
    const double band = currentTitleBandHeight.value_or(NoteFrameRules::collapsedBandHeight);
    const QScopedValueRollback settingFrame(m_settingFrame, true);
    windowManager->room<NoteFrames>().recordCollapsedState(*noteID, true, expandedFrame);
    // Keeps the maxY edge in place: a frame with minY 200 and height 400 and a band of 40 gives
    // minY 560 and height 40.
    return Rect(current.minX(), current.maxY() - band, current.size.width, band);
}

void NoteWindow::animateFrame(const Rect &target, std::function<void()> completion)
{
    startFrameAnimation(target, true, std::move(completion));
}

void NoteWindow::flyFrame(const Rect &target, std::function<void()> completion)
{
    // Begun before the call below ends any flight already running, so the two overlap and leave no
    // gap in which a frame change would count as the user's.
    beginProgrammaticFrameFlight();
    startFrameAnimation(target, false, std::move(completion));
}

void NoteWindow::startFrameAnimation(const Rect &target, bool collapse,
                                     std::function<void()> completion)
{
    stopCollapseAnimation();
    // With an unusable frame at either end, or reduced motion, the window jumps to the target and
    // the completion runs before this returns. Callers must be ready for that.
    if (!NoteFrameRules::isUsableRect(frame()) || !NoteFrameRules::isUsableRect(target) ||
        AccessibilitySettings::reduceMotion()) {
        setFrameDirectly(sanitizeFrame(target));
        if (!collapse)
            endProgrammaticFrameFlight();
        if (completion)
            completion();
        return;
    }
    m_animation = FrameAnimation{scheduler().clock().monotonicNow(), frame(), target,
                                 std::move(completion), collapse};
    if (collapse) {
        collapseAnimationInFlight = true;
        Q_EMIT collapseDidBegin();
    }
    m_animationTick = scheduler().schedule(Clock::seconds(collapseAnimationTickSeconds), this,
                                           [this] { animationTick(); });
}

void NoteWindow::animationTick()
{
    if (!m_animation)
        return;
    const double elapsed =
        std::chrono::duration<double>(scheduler().clock().monotonicNow() - m_animation->start)
            .count();
    // Progress comes from the clock, not from a count of ticks, so late ticks skip ahead instead
    // of lengthening the animation. The clamp stops a late last tick from overshooting.
    const double t = std::clamp(elapsed / noteWindowCollapseAnimationSeconds, 0.0, 1.0);
    // A collapse eases in and out; a flight lands softly.
    const double eased = m_animation->collapse ? t * t * (3 - 2 * t) : 1 - std::pow(1 - t, 3);
    const Rect &from = m_animation->from;
    const Rect to = m_animation->to;
    const auto step = [eased](double a, double b) {
        return a + (b - a) * eased;
    };
    setFrameDirectly(sanitizeFrame({step(from.minX(), to.minX()), step(from.minY(), to.minY()),
                                    step(from.size.width, to.size.width),
                                    step(from.size.height, to.size.height)}));
    if (t < 1) {
        m_animationTick = scheduler().schedule(Clock::seconds(collapseAnimationTickSeconds), this,
                                               [this] { animationTick(); });
        return;
    }
    // The last frame is set while the flag still holds, so it is not taken for the user's; a
    // flight ends after it, so its landing frame is.
    std::function<void()> completion = std::move(m_animation->completion);
    setFrameDirectly(sanitizeFrame(to));
    // Destroys the stored animation, which is why its completion was moved out first.
    stopCollapseAnimation();
    if (completion)
        completion();
    // Cleared after the completion, so a toggle asked for from inside it is refused.
    collapseAnimationInFlight = false;
}

// Leaves the window at whatever frame it has reached and drops the completion without calling it.
// A flight is also ended here, so its begin is matched even when it is cut short.
void NoteWindow::stopCollapseAnimation()
{
    m_animationTick.cancel();
    const bool endsFlight = m_animation && !m_animation->collapse;
    m_animation.reset();
    if (endsFlight)
        endProgrammaticFrameFlight();
}

void NoteWindow::suppressChromeClicks()
{
    const int interval = std::max(0, QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const Clock::Instant until =
        scheduler().clock().monotonicNow() + std::chrono::milliseconds(interval);
    // Keeps the later of the two deadlines, so a new call can extend the wait but not shorten it.
    // With an interval of 400 ms, a click at 1000 ms suppresses until 1400 ms.
    m_chromeClicksIgnoredUntil = std::max(m_chromeClicksIgnoredUntil.value_or(until), until);
}

bool NoteWindow::chromeClicksSuppressed() const
{
    return m_chromeClicksIgnoredUntil &&
           scheduler().clock().monotonicNow() < *m_chromeClicksIgnoredUntil;
}
