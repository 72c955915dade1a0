/*
 * Counts the notes and bubbles that lie on one screen, and gathers the loose notes, then the
 * stacks, then the bubbles onto a screen. Both methods pass over a note's window while the stacks
 * hold a bubble for that note, so it is handled as a bubble and not twice.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/placement/NotePlacement.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"

namespace {

bool holdsMidpoint(const ScreenInfo &screen, const Rect &frame)
{
    // A frame across two screens belongs to the one holding its centre: x from 900 to 1300 has its
    // middle at 1100, so it goes with a screen spanning 1000 to 2000.
    return screen.frame.contains({frame.midX(), frame.midY()});
}

} // namespace

NoteWindowManager::NoteCounts NoteWindowManager::noteCountsOnScreen(const ScreenInfo &screen)
{
    NoteCounts counts;
    for (const QUuid &noteID : std::as_const(m_windowOrder)) {
        const NoteWindow *noteWindow = window(noteID);
        if (noteWindow && noteWindow->isVisible() && !stack().hasBubbleForNote(noteID) &&
            holdsMidpoint(screen, noteWindow->frame()))
            ++counts.notes;
    }
    for (const Rect &bubble : stack().visibleBubbleFrames()) {
        if (holdsMidpoint(screen, bubble))
            ++counts.bubbles;
    }
    return counts;
}

void NoteWindowManager::gatherNotes(const ScreenInfo &screen)
{
    int k = 0;
    for (const auto &[noteID, noteWindow] : shownLooseNoteWindows()) {
        if (stack().hasBubbleForNote(noteID))
            continue;
        noteWindow->setFrame(
            NotePlacement::cascadeSlotFrame(k++, screen.visibleFrame, noteWindow->frame().size));
        if (!noteWindow->suppressOrderFront)
            noteWindow->orderFront();
    }
    // k has grown only for windows that were placed, so skipped notes leave no gap in the cascade
    // and the stacks receive the next unused slot number.
    stack().gatherStacks(screen, k);
    stack().gatherBubbles(screen);
}
