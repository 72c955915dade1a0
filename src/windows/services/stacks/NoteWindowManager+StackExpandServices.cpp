/*
 * Acts on one note's window by ID for stack code: holds its scroll, pulls it to the current
 * desktop, sets how it follows desktops, or makes it key. The window or text view is looked up
 * anew at each call, and nothing happens when there is none.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

void NoteWindowManager::holdNoteTextScrollPosition(const QUuid &noteID, double seconds)
{
    // The limit is a moment on the text view's own uptime clock: at uptime 100 with 0.5 seconds,
    // it is 100.5.
    if (MirvoTextView *text = shownTextView(noteID))
        text->setSuppressScrollToVisibleUntil(text->systemUptime() + seconds);
}

bool NoteWindowManager::pullNoteWindowToActiveDesktop(const QUuid &noteID,
                                                      std::function<void()> arrived)
{
    NoteWindow *noteWindow = window(noteID);
    // On false, arrived is dropped without being called, so the caller must go on by itself.
    if (!noteWindow || noteWindow->isOnActiveOrEverySpace())
        return false;
    noteWindow->bringToActiveSpace(std::move(arrived));
    return true;
}

void NoteWindowManager::setNoteWindowFollowsActiveDesktop(const QUuid &noteID, bool follows)
{
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return;
    // The first argument holds the flags to add, the second those to remove. A window that already
    // joins all desktops has no need to move, so it is not given the flag.
    if (!follows)
        noteWindow->updateCollectionBehavior(0, CollectionBehavior::moveToActiveSpace);
    else if (!(noteWindow->collectionBehavior() & CollectionBehavior::canJoinAllSpaces))
        noteWindow->updateCollectionBehavior(CollectionBehavior::moveToActiveSpace, 0);
}

void NoteWindowManager::makeNoteWindowKeyAsShown(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return;
    noteWindow->makeKeyWindow();
    noteDidShow(noteID);
}
