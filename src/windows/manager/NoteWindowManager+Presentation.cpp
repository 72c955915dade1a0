#include "windows/manager/NoteWindowManager.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackServices.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteFrameRules.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/WindowFadeIn.h"

namespace {

// A new note comes down this far into its place as it appears.
constexpr double presentationSlideDistance = 24;
constexpr int presentationSlideMs = 340;
constexpr int reducedMotionFadeMs = 200;

} // namespace

void NoteWindowManager::showNoteWindow(NoteWindow &window, const QUuid &noteID, bool activate,
                                       bool fadeIn)
{
    userHiddenNoteIDs.remove(noteID);
    // Shown again while it fades out on close: it stays open. Shown, it is out of its bubble.
    stack().cancelCloseFade(noteID);
    stack().spring().removeNoteBubble(noteID, true, false);
    // Shown, the note is no longer letting go of anything: the editor is back before the
    // window is seen, and no hidden-note work fires on it later.
    room<HiddenNoteWork>().cancelHiddenNoteWork(noteID, true);
    room<LiveEditorBudget>().reloadUnloadedEditor(noteID);
    QSet<QUuid> collapsed = room<ObservedNoteState>().collapsedNoteIDs;
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    window.noteIsCollapsed = record && record->isCollapsed;
    if (window.noteIsCollapsed)
        collapsed.insert(noteID);
    else
        collapsed.remove(noteID);
    room<ObservedNoteState>().setCollapsedNoteIDs(collapsed);

    room<NoteFrames>().repairHardCappedLooseNoteFrame(window);
    // A window left where no screen shows it (a display went away) comes back onto one. A
    // stack member keeps its place in the pile, a collapsed band its own frame.
    if (!stackPlacement(noteID) && !window.noteIsCollapsed) {
        const Rect visible = frameOnVisibleScreen(window.frame());
        if (!(visible == window.frame()))
            window.setFrame(visible);
    }

    // A hidden or minimised window asked to fade comes in from clear; a partly clear one (left
    // so by a peek) is whole again at once, or clear when it fades in.
    const bool minimized = minimizedNoteIDs.contains(noteID);
    const bool fade = fadeIn && (!window.isVisible() || minimized);
    if (fade || window.alphaValue() < 1)
        window.setAlphaValue(fade ? 0 : 1);
    minimizedNoteIDs.remove(noteID);

    bool moved = false;
    if (!window.isOnActiveOrEverySpace()) {
        moved = true;
        window.bringToActiveSpace([this, noteID, movedWindow = QPointer<NoteWindow>(&window)] {
            if (movedWindow && m_windows.value(noteID) == movedWindow)
                room<NoteWindowLevels>().applyWindowLevel(noteID);
        });
    }
    room<NoteActivation>().activateAndOrderFrontNoteWindow(&window, activate, false, window);
    // A window pulled over from another desktop gets its level once it is there.
    if (!moved)
        room<NoteWindowLevels>().applyWindowLevel(noteID);
    if (fade)
        ::fadeWindowIn(window, fadeInMs);

    // Showing the note is seeing its conflict copy notice.
    m_store.conflictCopyNotices().remove(noteID);
    m_store.updateNote(noteID, true, &NoteStore::markOpen);
    if (activate)
        noteDidShow(noteID);
    else if (PeekServices *peeks = room<PeekShortcut>().peekIfMade())
        peeks->noteDidShow(noteID);
    room<LiveEditorBudget>().scheduleLiveEditorBudgetEnforcement(
        LiveEditorBudget::budgetPassDelaySeconds);
}

void NoteWindowManager::presentNewNoteWindow(NoteWindow &window, bool activate, bool animated,
                                             bool fadeIn)
{
    // Brought to the desktop in view for the presentation only.
    const bool followsActiveDesktop =
        !(window.collectionBehavior() & CollectionBehavior::canJoinAllSpaces);
    if (followsActiveDesktop)
        window.updateCollectionBehavior(CollectionBehavior::moveToActiveSpace, 0);

    if (activate)
        window.takeKeyboardWhenShown();
    const Rect frame = window.frame();
    if (animated && !screens().screens.isEmpty() && NoteFrameRules::isUsableRect(frame)) {
        window.setAlphaValue(0);
        if (AccessibilitySettings::reduceMotion()) {
            room<NoteActivation>().activateAndOrderFrontNoteWindow(&window, activate, false,
                                                                   window);
            ::fadeWindowIn(window, reducedMotionFadeMs);
        } else {
            window.setFrame(frame.offsetBy(0, presentationSlideDistance));
            room<NoteActivation>().activateAndOrderFrontNoteWindow(&window, activate, false,
                                                                   window);
            window.flyFrame(window.sanitizeFrame(frame),
                            [self = QPointer<NoteWindowManager>(this),
                             presented = QPointer<NoteWindow>(&window)] {
                                if (self && presented)
                                    self->room<NoteFrames>().repairHardCappedLooseNoteFrame(
                                        *presented);
                            });
            ::fadeWindowIn(window, presentationSlideMs);
        }
    } else {
        window.setAlphaValue(fadeIn ? 0 : 1);
        room<NoteActivation>().activateAndOrderFrontNoteWindow(&window, activate, false, window);
        if (fadeIn)
            ::fadeWindowIn(window, fadeInMs);
    }

    if (followsActiveDesktop) {
        const QPointer<NoteWindow> presented(&window);
        m_scheduler.post(this, [presented] {
            if (presented)
                presented->updateCollectionBehavior(0, CollectionBehavior::moveToActiveSpace);
        });
    }
}
