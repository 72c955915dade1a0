/*
 * Turns a note's bubble back into its window. A Spring member is passed on to expandBubbledNote; a
 * loose bubble is taken down, its place is kept as an expanded slot, and the window is shown on
 * the screen where the bubble stood. The checks for whether a window is showing live here too, and
 * the bubble's label relies on them.
 */
#include "stacks/bubbles/StackBubbles.h"

#include "model/bubbles/BubbleLauncherPresentationPolicy.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "platform/desktop/DisplayNumber.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/TakenNoteBubble.h"
#include "stacks/displays/SameDisplay.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace {

constexpr double unlockPromptDelaySeconds = 0.2;

} // namespace

void StackBubbles::expandNoteBubble(const QUuid &noteID)
{
    if (room.registry.springDock().isSpringMember(SpringMemberRef::note(noteID))) {
        expandBubbledNote(noteID);
        return;
    }
    // A tuck still fading would otherwise order out the window that is about to be shown.
    cancelBubbleTuck(noteID);
    // Hands back the place and screen, which could not be read from the panel once it is
    // dismissed. A note without a bubble ends here.
    const std::optional<TakenNoteBubble> taken = takeDownNoteBubble(noteID);
    if (!taken)
        return;
    const std::optional<ScreenInfo> &screen = taken->screen;
    const std::optional<NoteRecord> record = room.windows.store().noteByID(noteID);
    if (!record) {
        // A deleted note's place would stay taken for good: its bubble state goes instead, and
        // the discard refreshes the Spring's membership.
        discardNoteBubble(noteID);
        room.registry.scheduleStackPersistence();
        return;
    }
    room.registry.springDock().refreshSpringMembership();
    // The slot scene counts this origin as taken while the note is expanded. The display number is
    // stored with it so that releaseExpandedBubbleSlot can find the screen again and close the gap
    // there.
    if (screen)
        room.bubbles.expandedBubbleSlots.insert(
            noteID, {taken->place, DisplayNumber::forName(screen->name)});
    room.registry.scheduleStackPersistence();

    showNoteWindowOnScreen(noteID, screen);
    room.registry.announceForAccessibility(tr("Note expanded"), noteID);
    // Uses the record read before the window was shown; the delayed prompt leaves it to the window
    // manager to look at the lock again.
    if (record->isLocked)
        promptUnlockAfterBubbleExpand(noteID);
}

bool StackBubbles::isNoteWindowShowing(const QUuid &noteID) const
{
    // Stays empty for a note without a window, which the policy receives as a case of its own.
    std::optional<BubbleLauncherPresentationPolicy::WindowState> state;
    if (const QWidget *window = room.windows.noteWindowWidget(noteID)) {
        // Null until the widget has a native window; such a window counts as not exposed.
        const QWindow *native = window->windowHandle();
        state = BubbleLauncherPresentationPolicy::WindowState{
            .isVisible = window->isVisible(),
            .isMiniaturized = window->isMinimized(),
            .isOnActiveSpace = room.windows.isNoteWindowOnActiveDesktop(noteID),
            .isOcclusionVisible = native && native->isExposed(),
            .alpha = window->windowOpacity()};
    }
    // The desktop has no hiding of a whole program.
    return BubbleLauncherPresentationPolicy::isNotePresented(state, false);
}

bool StackBubbles::isNoteWindowShowingOnScreen(const QUuid &noteID,
                                               const std::optional<ScreenInfo> &screen) const
{
    if (!screen || !isNoteWindowShowing(noteID))
        return false;
    // The dereference relies on isNoteWindowShowing being false for a note that has no window.
    const std::optional<ScreenInfo> windowScreen =
        screenForWindow(*room.windows.noteWindowWidget(noteID));
    return windowScreen && isSameDisplay(*windowScreen, *screen);
}

void StackBubbles::promptUnlockAfterBubbleExpand(const QUuid &noteID)
{
    // The window manager asks only for a note still locked and not unlocked meanwhile.
    room.windows.scheduler().schedule(Clock::seconds(unlockPromptDelaySeconds), this,
                                      [self = QPointer<StackBubbles>(this), noteID] {
                                          if (self)
                                              self->room.windows.askToUnlockNote(noteID);
                                      });
}
