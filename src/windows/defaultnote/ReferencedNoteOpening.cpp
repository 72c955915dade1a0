#include "windows/defaultnote/ReferencedNoteOpening.h"

#include "windows/services/StackWindowServices.h"

#include <QtCore/QUuid>

namespace {

constexpr double fullPictureHideSeconds = 0.3;

} // namespace

void openReferencedNote(StackWindowServices &windows, const QUuid &noteID)
{
    const auto open = [&windows, noteID] {
        windows.openNoteRestoringStack(noteID, true, true);
    };
    windows.stopAttachmentAudioPlayback();
    if (!windows.hideFullPicture(fullPictureHideSeconds, open))
        open();
}
