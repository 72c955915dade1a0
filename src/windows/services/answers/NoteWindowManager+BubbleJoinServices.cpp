#include "windows/manager/NoteWindowManager.h"
#include "windows/placement/NoteFrames.h"

// The expanded height comes from the frame waiting to be stored or the note's record, as the
// window's own expansion takes it; with neither usable the band keeps at least the smallest
// note height.
Rect NoteWindowManager::noteExpandedFrame(const QUuid &noteID, const Rect &frame) const
{
    if (!collapsedNoteIDs.contains(noteID))
        return frame;
    return m_noteFrames->expandedFrameForCollapsedNote(noteID, frame, frame);
}
