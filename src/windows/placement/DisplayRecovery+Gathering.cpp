/*
 * Counts the notes and bubbles on a screen and gathers notes onto one. Both treat a note that has
 * a bubble as a bubble, so it is neither counted nor moved as a window. Gathering places loose
 * notes first, then stacks, then bubbles.
 */
#include "windows/placement/DisplayRecovery.h"

#include "model/placement/NotePlacement.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"

namespace {

// Judging by the midpoint keeps a frame that straddles two side-by-side screens from counting on
// both.
bool holdsMidpoint(const ScreenInfo &screen, const Rect &frame)
{
    return screen.frame.contains({frame.midX(), frame.midY()});
}

} // namespace

DisplayRecovery::NoteCounts DisplayRecovery::noteCountsOnScreen(const ScreenInfo &screen)
{
    NoteCounts counts;
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        const NoteWindow *noteWindow = m_windows.window(noteID);
        if (noteWindow && noteWindow->isVisible() &&
            !m_windows.springServices().hasBubbleForNote(noteID) &&
            holdsMidpoint(screen, noteWindow->frame()))
            ++counts.notes;
    }
    for (const Rect &bubble : m_windows.springServices().visibleBubbleFrames()) {
        if (holdsMidpoint(screen, bubble))
            ++counts.bubbles;
    }
    return counts;
}

void DisplayRecovery::gatherNotes(const ScreenInfo &screen)
{
    int k = 0;
    for (const auto &[noteID, noteWindow] : shownLooseNoteWindows()) {
        if (m_windows.springServices().hasBubbleForNote(noteID))
            continue;
        // The slot advances only for a note that is placed, so skipped ones leave no gap: three
        // placed notes take slots 0 to 2, and gatherStacks receives 3.
        noteWindow->setFrame(
            NotePlacement::cascadeSlotFrame(k++, screen.visibleFrame, noteWindow->frame().size));
        // A window with this flag is still moved, only not brought forward.
        if (!noteWindow->suppressOrderFront)
            noteWindow->orderFront();
    }
    m_windows.stack().gatherStacks(screen, k);
    m_windows.springServices().gatherBubbles(screen);
}
