/*
 * Brings one note's window into view, with its text ready for typing unless it is shown
 * immediately. showSingleNote first settles what earlier peeks left behind (a hide under way, a
 * bubble, an opacity boost), then finds or makes the window, then presents it at once or with a
 * fade. singleNoteID names the peeked note throughout, and the late focus retry checks it so that
 * a newer peek wins. Work that runs later holds the controller weakly.
 */
#include "stacks/peek/PeekController.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbles.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/peek/PeekWindowServices.h"

#include <QtWidgets/QWidget>

namespace {

// A note already in view is offered for unlocking once a fade-in would have ended.
constexpr double singlePeekUnlockPromptDelay = PeekFade::in().seconds;

} // namespace

void PeekController::showSingleNote(const QUuid &noteID, bool fromBubble,
                                    SingleNotePresentation presentation, bool boostOpacity)
{
    const std::optional<NoteRecord> record = windows().store().noteByID(noteID);
    if (!record)
        return;
    // A loose hide of this note under way is called off: its completion no longer finds its
    // token, and the note fades back in from where it stands.
    bool fadeUnderway = pendingLooseHides.remove(noteID) > 0;
    if (fromBubble) {
        peekedBubbledNoteID = noteID;
    } else {
        m_stacks.stackBubbles().removeNoteBubble(noteID, true, false);
        peekedBubbledNoteID.reset();
    }
    singleNoteID = noteID;
    if (!singleOpacityBoost || singleOpacityBoost->noteID != noteID)
        endSingleOpacityBoost();
    // The record was read before the raise, so the boost keeps the faint value. A second peek of
    // the same note leaves its boost alone; storing again would take the raised opacity for the
    // original.
    if (boostOpacity && !singleOpacityBoost && raiseFaintOpacity(noteID, record->opacity))
        singleOpacityBoost = OpacityBoost{noteID, record->opacity};
    bringNoteToActiveSpace(noteID);

    QWidget *window = windows().noteWindowWidget(noteID);
    bool built = false;
    if (window && !window->isVisible())
        keepNoteWindowOnScreen(*window, noteID);
    if (!window) {
        window = windows().openNoteWindow(noteID) ? windows().noteWindowWidget(noteID) : nullptr;
        // Without a window nothing is peeked, so singleNoteID, set above, must not go on naming
        // this note to resolvePeekTarget.
        if (!window) {
            singleNoteID.reset();
            return;
        }
        built = true;
    }

    // Any peek fade of the window (a bubble hide, another peek's fade) stops where it stands.
    if (m_fades.contains(window)) {
        stopFade(*window);
        fadeUnderway = true;
    }
    bool alreadyShowing = false;
    // A window caught in mid-fade keeps its present alpha and goes on from there. One made just
    // now never counts as already showing, so it starts clear and fades in.
    if (!fadeUnderway) {
        alreadyShowing = !built && isNoteShowing(noteID, true);
        if (!alreadyShowing)
            windows().setWindowAlpha(*window, 0);
    }
    peekWindows().readyNoteWindowToShow(noteID);

    // No fade, text focus or unlock prompt on this path. The alpha may stand at 0 or part way by
    // now, so it has to be set to full here.
    if (presentation == SingleNotePresentation::Immediate) {
        windows().setWindowAlpha(*window, 1);
        peekWindows().orderNoteWindowFrontRegardless(noteID);
        peekWindows().noteDidShow(noteID);
        return;
    }
    peekWindows().bringNoteWindowForwardActivating(noteID);
    peekWindows().noteDidShow(noteID);
    const bool unlock = needsUnlockPrompt(presentation, noteID);
    focusPeekedNoteText(noteID, *window);

    const QPointer<PeekController> self(this);
    std::function<void()> prompt;
    if (unlock) {
        prompt = [self, noteID] {
            if (self)
                self->windows().askToUnlockNote(noteID);
        };
    }
    if (!alreadyShowing)
        fadeWindow(*window, PeekFade::in(), std::move(prompt));
    else if (prompt)
        afterDelay(singlePeekUnlockPromptDelay, std::move(prompt));
}

void PeekController::focusPeekedNoteText(const QUuid &noteID, QWidget &window)
{
    if (peekWindows().focusNoteTextView(noteID))
        return;
    const QPointer<PeekController> self(this);
    const QPointer<QWidget> target(&window);
    // One retry, for a text view that could not take the focus yet. It is dropped if another note
    // has been peeked since or the note's window is no longer this one.
    windows().scheduler().post(this, [self, target, noteID, peeked = singleNoteID] {
        if (self && target && self->singleNoteID == peeked &&
            self->windows().noteWindowWidget(noteID) == target)
            self->peekWindows().focusNoteTextView(noteID);
    });
}

void PeekController::bringNoteToActiveSpace(const QUuid &noteID)
{
    // Nothing for a window on the desktop in view or on every desktop.
    windows().pullNoteWindowToActiveDesktop(noteID, {});
}

void PeekController::keepNoteWindowOnScreen(QWidget &window, const QUuid &noteID)
{
    // Stack members are placed by their stack.
    if (windows().noteWindowWidget(noteID) != &window || m_stacks.stackHolding(noteID))
        return;
    const QList<ScreenInfo> screens = windows().connectedScreens();
    const std::optional<Rect> frame = windows().noteWindowFrame(noteID);
    if (screens.isEmpty() || !frame)
        return;
    // Meeting a single screen is enough: a window with only a strip in view stays where it is.
    for (const ScreenInfo &screen : screens) {
        if (screen.frame.intersects(*frame))
            return;
    }
    const Rect onScreen = windows().frameOnVisibleScreen(*frame);
    if (!(onScreen == *frame))
        windows().placeNoteWindow(noteID, onScreen);
}

bool PeekController::needsUnlockPrompt(SingleNotePresentation presentation,
                                       const QUuid &noteID) const
{
    if (presentation != SingleNotePresentation::Activating)
        return false;
    const std::optional<NoteRecord> record = windows().store().noteByID(noteID);
    return record && record->isLocked && !windows().isNoteUnlocked(noteID);
}
