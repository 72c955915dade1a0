/*
 * Keeps a note's text from scrolling for a time, brings its window to the active desktop and gives
 * it the keyboard. Each method looks up the window or the shown text view afresh and does nothing
 * if there is none.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/stacks/NoteWindowsForStacksPeers.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

void NoteWindowsForStacks::holdNoteTextScrollPosition(const QUuid &noteID, double seconds)
{
    // The deadline is counted on the text view's own uptime clock: a hold of 0.5 begun at uptime
    // 100 lasts until 100.5.
    if (MirvoTextView *text = m_windows.shownTextView(noteID))
        TextScrollGuard::of(*text).setSuppressScrollToVisibleUntil(systemUptime(*text) + seconds);
}

bool NoteWindowsForStacks::pullNoteWindowToActiveDesktop(const QUuid &noteID,
                                                         std::function<void()> arrived)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow || noteWindow->isOnActiveOrEverySpace())
        return false;
    noteWindow->bringToActiveSpace(std::move(arrived));
    return true;
}

void NoteWindowsForStacks::setNoteWindowFollowsActiveDesktop(const QUuid &noteID, bool follows)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    // The first argument holds the flags to add, the second those to remove. A window that joins
    // all spaces is already on the active one, so it is not given the moving flag as well.
    if (!follows)
        noteWindow->updateCollectionBehavior(0, CollectionBehavior::moveToActiveSpace);
    else if (!(noteWindow->collectionBehavior() & CollectionBehavior::canJoinAllSpaces))
        noteWindow->updateCollectionBehavior(CollectionBehavior::moveToActiveSpace, 0);
}

void NoteWindowsForStacks::makeNoteWindowKeyAsShown(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    noteWindow->makeKeyWindow();
    // The peers hear of the show only after the window has been asked to take the keyboard.
    m_peers.noteDidShow(noteID);
}
