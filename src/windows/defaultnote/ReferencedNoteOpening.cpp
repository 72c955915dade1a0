#include "windows/defaultnote/ReferencedNoteOpening.h"

#include "windows/services/StackWindowServices.h"

#include <QtCore/QUuid>

void openReferencedNote(StackWindowServices &windows, const QUuid &noteID)
{
    const auto open = [&windows, noteID] {
        windows.openNoteRestoringStack(noteID, true, true);
    };
    windows.stopAttachmentAudioPlayback();
    windows.hideFullPictureThen(open);
}
