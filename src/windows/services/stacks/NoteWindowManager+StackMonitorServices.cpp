/*
 * Answers questions about the desktops a note's window is on and the screens there are, without
 * changing either. A note with no window gets false from both desktop questions.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/placement/NotePlacement.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

bool NoteWindowManager::isNoteWindowOnlyOnActiveDesktop(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    // A window that joins all desktops gives false here even while it is on the active one.
    return noteWindow && !isNoteWindowJoiningAllDesktops(noteID) && noteWindow->isOnActiveSpace();
}

bool NoteWindowManager::isNoteWindowJoiningAllDesktops(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow &&
           (noteWindow->collectionBehavior() & CollectionBehavior::canJoinAllSpaces) != 0;
}

QList<ScreenInfo> NoteWindowManager::connectedScreens() const
{
    return screens().screens;
}

std::optional<qsizetype> NoteWindowManager::screenIndexForFrame(const QList<Rect> &screenFrames,
                                                                std::optional<qsizetype> hint,
                                                                const Rect &frame) const
{
    // The hint may be nullopt; how it weighs against the frame is settled in NotePlacement.
    return NotePlacement::screenIndexForFrame(screenFrames, hint, frame);
}
