/*
 * Stops attachment audio first, then hands the opening over as a callback for the full picture's
 * hiding.
 */
#include "windows/defaultnote/ReferencedNoteOpening.h"

#include "windows/services/stackwindows/NoteOpeningOverFullPicture.h"

#include <QtCore/QUuid>

void openReferencedNote(NoteOpeningOverFullPicture &opening, const QUuid &noteID)
{
    // The ID is copied because the callback can outlive the caller's reference.
    const auto open = [&opening, noteID] {
        opening.openNoteRestoringStack(noteID, true, true);
    };
    opening.stopAttachmentAudioPlayback();
    opening.hideFullPictureThen(open);
}
