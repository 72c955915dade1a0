/*
 * Gives window arranging the note windows on a screen, a way to open one, a check of a planned
 * frame and the saved layouts. Opening and checking both go by note id, so a note may have gone
 * since its id was listed, and each method answers that case without a fault.
 */
#include "windows/manager/NoteWindowManager.h"

#include "store/NoteStore.h"
#include "windows/window/NoteWindow.h"

QList<QUuid> NoteWindowManager::visibleNoteIDsOnScreen(const ScreenInfo &screen) const
{
    QList<QUuid> ids;
    for (const auto &[id, noteWindow] : visibleWindowsOnScreen(screen))
        ids.append(id);
    return ids;
}

bool NoteWindowManager::openNoteWindow(const QUuid &noteID)
{
    // A note that is gone would be logged as a fault: for a layout it is only left out.
    if (!m_store.noteByID(noteID))
        return false;
    // The first false is the activate flag that openNoteWindowActivating passes on.
    return openNoteWindow(noteID, false, false, false);
}

std::optional<Rect> NoteWindowManager::sanitizedNoteWindowFrame(const QUuid &noteID,
                                                                const Rect &frame) const
{
    const NoteWindow *noteWindow = window(noteID);
    // The window itself corrects the frame, so a note without one gets no answer; nothing is moved
    // here.
    return noteWindow ? std::optional(noteWindow->sanitizeFrame(frame)) : std::nullopt;
}

QList<SavedArrangeLayout> NoteWindowManager::savedArrangeLayouts() const
{
    return m_savedArrangeLayouts.layouts();
}

void NoteWindowManager::replaceSavedArrangeLayouts(const QList<SavedArrangeLayout> &layouts)
{
    m_savedArrangeLayouts.replace(layouts);
}
