/*
 * Runs the life of a note's popover: present() builds, places, shows and registers a panel, then
 * starts a watch on it, and close() takes those steps back. The manager's contextPopovers registry
 * is the shared state that tells callbacks and posted work whether a panel is still the current
 * one. A cleanup function stored per note links the two halves, since close() takes it to stop the
 * watch. Separately, presentNoteInfoWhenReady() polls until a note's window has settled and then
 * asks for its popover, or gives up after a time limit.
 */
#include "windows/context/ContextPopoverPresenter.h"

#include "editor/textview/TextCaret.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "editor/title/NoteTitleStrip.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/opacity/WindowOpacityTween.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/context/ContextPopoverPlacement.h"
#include "windows/context/ContextPopoverWatch.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowTextView.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtWidgets/QLayout>

namespace {

double fittedHeight(ContextMenuPanel &panel)
{
    // A layout whose height depends on its width is measured at the fixed panel width, since its
    // plain size hint could belong to another width.
    const QLayout *layout = panel.layout();
    if (layout && layout->hasHeightForWidth())
        return layout->totalHeightForWidth(int(ContextPopoverPlacement::panelWidth));
    return panel.sizeHint().height();
}

} // namespace

// As a child of the manager it is deleted with it; the press monitor is only held through a
// guarded pointer.
ContextPopoverPresenter::ContextPopoverPresenter(NoteWindowManager &manager,
                                                 GlobalPressMonitor *pressMonitor)
    : QObject(&manager), m_manager(manager), m_pressMonitor(pressMonitor)
{}

// The order matters: the panel is filled before it is measured, placed before it is shown, and
// watched last, with the anchor corrected to the pixels it stands on.
void ContextPopoverPresenter::present(const QUuid &noteID, QWidget &anchorView,
                                      bool showsNoteInfo, double anchorX)
{
    const OnboardingTour &tour = m_manager.onboardingTour();
    const auto tourOn = [&tour](OnboardingStep step) {
        return tour.isActive() && tour.stepIndex() == int(step);
    };
    // A visible popover makes this call a toggle and ends it here. During the two tour steps
    // tested below the request does nothing, so the popover stays open.
    if (const ContextMenuPanel *open = m_manager.contextPopovers.value(noteID);
        open && open->isVisible()) {
        if (!tourOn(OnboardingStep::NoteToolbar) && !tourOn(OnboardingStep::InsertObjects)) {
            close(noteID, true, true, {});
            if (tourOn(OnboardingStep::RightClickNote))
                m_manager.onboardingTour().hideNoteCallout();
        }
        return;
    }
    // keys() returns a separate list, so close() can remove registry entries while the loop runs.
    // An entry of this same note whose panel is hidden is among them.
    for (const QUuid &other : m_manager.contextPopovers.keys())
        close(other, false, false, {});

    QWidget *window = anchorView.window();
    NoteWindow *noteWindow = asNoteWindow(window);
    if (!noteWindow || !window->screen() || m_manager.window(noteID) != noteWindow)
        return;
    const bool stacked = m_manager.stackMembership().isStackMember(noteID);
    // A stacked note is not raised; its stack's reconciling is held off for 0.6 seconds instead.
    if (stacked)
        m_manager.stack().holdOffReconciling(noteID, openingReconcileHoldOffSeconds);
    else
        window->raise();

    auto *panel = new ContextMenuPanel(window);
    m_manager.room<NoteContextPopovers>().fillContextPanel(*panel, noteID, showsNoteInfo);
    const QPointer<NoteWindowManager> manager(&m_manager);
    panel->undoManagerProvider = [manager, noteID]() -> NoteUndo * {
        MirvoTextView *text = manager ? manager->noteTextView(noteID) : nullptr;
        return text ? noteUndo(*text) : nullptr;
    };
    // Closed from inside (a choice, or a caller closing the widget), it closes as a popover.
    connect(panel, &ContextMenuPanel::closed, this, [this, manager, noteID, panel] {
        // close() removes the registry entry before the panel itself is closed, so a signal caused
        // by that closing stops here and does not start a second round.
        if (!manager || manager->contextPopovers.value(noteID) != panel)
            return;
        // With the entry gone, close() finds no panel and starts no fade on a dying widget, but
        // still runs the cleanup and releases the title and chrome.
        if (panel->isBeingDestroyed())
            manager->contextPopovers.remove(noteID);
        close(noteID, true, false, {});
    });
    m_manager.room<NoteWindowLevels>().placePopoverWithNote(*panel, noteID);

    const Rect note = noteWindowFrame(*noteWindow);
    const double height = ContextPopoverPlacement::panelHeight(fittedHeight(*panel));
    const ContextPopoverPlacement::Placement placed = ContextPopoverPlacement::place(
        m_manager.visibleFrameOf(note), note, height, anchorView.width() / 2.0, anchorX);
    const QRect standing = ScreenSpace::toQt(rectOrWindowFrame(placed.frame, note)).toAlignedRect();
    panel->setGeometry(standing);
    // It follows its note from the whole pixels it stands on: a place half a pixel off would
    // grow the panel by a pixel at every move.
    NoteContextPopoverAnchor anchor = placed.anchor;
    // Rounding outward can widen the panel: 392 wide from x 10.5 covers the pixels 10 to 403,
    // which is 393. The anchor therefore takes its offsets from the rounded frame, not the
    // computed one.
    const Rect shown = ScreenSpace::fromQt(QRectF(standing));
    anchor.xOffset = shown.minX() - note.minX();
    anchor.topOffset = shown.maxY() - note.maxY();
    // Made transparent before show(), so that the panel does not flash at full opacity ahead of
    // the fade.
    panel->setWindowOpacity(0);

    MirvoTextView *text = asNoteTextView(noteWindowTextView(noteWindow));
    // Asked for before the panel takes the focus from the text; close() ends it again with
    // endContextPopoverCaret().
    if (text)
        TextCaret::of(*text).preserveInsertionIndicatorForContextPopover(panel);
    panel->show();
    panel->raise();
    panel->activateWindow();
    panel->setFocus(Qt::PopupFocusReason);

    const QPointer<ContextMenuPanel> fading(panel);
    // By the time this runs, the registry entry made further down exists. If the popover was
    // closed or replaced meanwhile, the check fails and no fade-in works against the fade-out.
    m_manager.scheduler().post(panel, [this, fading, noteID] {
        if (!fading || m_manager.contextPopovers.value(noteID) != fading)
            return;
        if (AccessibilitySettings::reduceMotion())
            fading->setWindowOpacity(1);
        else
            tweenWindowOpacity(m_manager.scheduler(), *fading, 1, fadeInSeconds, QEasingCurve::OutQuad,
                         {});
    });

    // Until this entry exists, the closed handler above ignores the panel.
    m_manager.contextPopovers.insert(noteID, panel);
    m_manager.room<NoteChromeStates>().setStackTitleChromePinned(true, noteID);
    Q_EMIT m_manager.chromeEvents().contextPopoverDidOpen(noteID);
    if (text) {
        NoteTitleStrip::of(*text).setContextPopoverPinsCloseButton(true);
        NoteTitleStrip::of(*text).revealTitleCloseButton(false, titleCloseButtonRevealSeconds);
    }
    if (tourOn(OnboardingStep::RightClickNote))
        m_manager.onboardingTour().contextPopoverDidOpen();

    const QPointer<ContextPopoverWatch> watch =
        new ContextPopoverWatch(m_manager, noteID, *panel, *noteWindow, anchor, m_pressMonitor);
    // The guarded pointer lets the cleanup run harmlessly when the watch is already gone.
    m_manager.room<NoteContextPopovers>().contextPopoverCleanup.insert(noteID, [watch] {
        if (watch)
            watch->stop();
    });
}

void ContextPopoverPresenter::close(const QUuid &noteID, bool force, bool animated,
                                    const std::function<void()> &completion)
{
    // Without force the popover may refuse to close. A sheet or folder prompt returns without
    // running the completion, while a holding tour step runs it although the popover stays.
    if (!force) {
        if (m_manager.room<NoteContextPopovers>().hasAttachedSheet(noteID) ||
            m_manager.room<NoteContextPopovers>().isFolderPromptOpen(noteID))
            return;
        const OnboardingTour &tour = m_manager.onboardingTour();
        if (tour.isActive() &&
            m_manager.room<NoteContextPopovers>().tourStepHoldsContextPopover()) {
            if (completion)
                completion();
            return;
        }
    }
    const bool hadEntry = m_manager.contextPopovers.contains(noteID);
    const QPointer<ContextMenuPanel> panel = m_manager.contextPopovers.value(noteID);
    if (hadEntry)
        FloatingObjectsProcessState::notePanelDismissed(m_manager.scheduler().clock());
    MirvoTextView *text = m_manager.noteTextView(noteID);
    if (text)
        TextCaret::of(*text).endContextPopoverCaret();
    // take() removes the cleanup before it is called, so it runs once even if close() is entered
    // again for the same note.
    if (const std::function<void()> cleanup =
            m_manager.room<NoteContextPopovers>().contextPopoverCleanup.take(noteID))
        cleanup();
    // Gone from the registry before the fade: opening the note's popover again makes a new one.
    m_manager.contextPopovers.remove(noteID);
    if (panel) {
        if (m_manager.stackMembership().isStackMember(noteID))
            m_manager.stack().holdOffReconciling(noteID, closingReconcileHoldOffSeconds);
        // The fade takes over the completion here; without a panel it runs directly below. An
        // animated close goes on to release the title and report the closing before the fade ends,
        // whereas an unanimated one has already run the completion by then.
        fadeOut(*panel, animated, completion);
    } else if (completion) {
        completion();
    }
    m_manager.room<NoteChromeStates>().setStackTitleChromePinned(false, noteID);
    Q_EMIT m_manager.chromeEvents().contextPopoverDidClose(noteID);
    if (text) {
        NoteTitleStrip::of(*text).setContextPopoverPinsCloseButton(false);
        MirvoTitleHoverProbe *probe = NoteTitleStrip::of(*text).embeddedTitleHoverProbe();
        // With the pin released, the close button stays only if the pointer is over the title at
        // this moment.
        if (probe && probe->refreshMouseInside())
            NoteTitleStrip::of(*text).revealTitleCloseButton(false, titleCloseButtonRevealSeconds);
        else
            NoteTitleStrip::of(*text).hideTitleCloseButton();
    }
    settlePendingGlue(noteID);
}

void ContextPopoverPresenter::presentNoteInfoWhenReady(const QUuid &noteID)
{
    // Taken once and handed from check to check, so the waiting time counts from the request and
    // not from the latest poll.
    const Clock::Instant start = m_manager.scheduler().clock().monotonicNow();
    m_manager.scheduler().post(this, [this, noteID, start] { checkNoteInfoReadiness(noteID, start); });
}

void ContextPopoverPresenter::checkNoteInfoReadiness(const QUuid &noteID, Clock::Instant start)
{
    const std::optional<NoteRecord> record = m_manager.store().noteByID(noteID);
    if (!record)
        return;
    const bool awaitsUnlock = m_manager.isNoteSealed(noteID);
    const Clock::Duration elapsed = m_manager.scheduler().clock().monotonicNow() - start;
    const NoteWindow *noteWindow = m_manager.window(noteID);
    StackServices &stack = m_manager.stack();
    // A stacked note counts as settled only when it is peeked out and its stack is at rest; an
    // unknown peek state counts as not peeked out.
    const bool settledInStack = !stack.membership().isStackMember(noteID) ||
                                (stack.membership().peekedOutState(noteID).value_or(false) &&
                                 !stack.isStackOfNoteAnimating(noteID));
    // Readiness is tested before the time limit, so a note that is ready at a late check still
    // gets its popover.
    if (elapsed >= Clock::seconds(noteInfoMinimumWaitSeconds) && noteWindow &&
        isNoteWindowVisible(*noteWindow) && noteWindowAlpha(*noteWindow) > noteInfoMinimumAlpha &&
        settledInStack && !awaitsUnlock) {
        // Closed without a fade first, because present() answers a visible popover by closing it
        // and opens nothing.
        if (const ContextMenuPanel *open = m_manager.contextPopovers.value(noteID);
            open && open->isVisible())
            close(noteID, true, false, {});
        m_manager.room<NoteContextPopovers>().presentContextPopoverCentered(noteID, true);
        return;
    }
    // Chosen afresh at each check: 20 seconds while the note is sealed, 2 seconds otherwise.
    const double limit = awaitsUnlock ? noteInfoGiveUpWhileLockedSeconds : noteInfoGiveUpSeconds;
    if (elapsed >= Clock::seconds(limit))
        return;
    m_manager.scheduler().schedule(Clock::seconds(noteInfoPollSeconds), this,
                                   [this, noteID, start] { checkNoteInfoReadiness(noteID, start); });
}

void ContextPopoverPresenter::fadeOut(QWidget &panel, bool animated,
                                      const std::function<void()> &completion)
{
    const QPointer<QWidget> target(&panel);
    // The panel may be destroyed during the fade; the completion runs all the same. deleteLater()
    // is needed because closing can start inside the panel's own closed signal, where deleting it
    // at once would destroy the sender.
    const auto finish = [target, completion] {
        if (target) {
            target->close();
            target->deleteLater();
        }
        if (completion)
            completion();
    };
    if (!animated || AccessibilitySettings::reduceMotion() || !panel.isVisible()) {
        finish();
        return;
    }
    tweenWindowOpacity(m_manager.scheduler(), panel, 0, fadeOutSeconds, QEasingCurve::InQuad, finish);
}

void ContextPopoverPresenter::settlePendingGlue(const QUuid &noteID)
{
    if (!m_manager.room<NoteContextPopovers>().pendingGlueState.contains(noteID))
        return;
    // Applied on the next turn, once the panel no longer stands over the window.
    const QPointer<NoteWindowManager> manager(&m_manager);
    m_manager.scheduler().post(&m_manager, [manager, noteID] {
        if (manager)
            manager->room<NoteContextPopovers>().applyPendingGlueNow(noteID);
    });
}
