#include "windows/manager/NoteWindowManager.h"

#include "platform/desktop/DisplayNumber.h"
#include "windows/placement/DisplayGeometry.h"
#include "windows/window/NoteWindow.h"

bool NoteWindowManager::isNoteWindowShowing(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow && noteWindow->isVisible() && noteWindow->alphaValue() > 0;
}

std::optional<quint32> NoteWindowManager::noteWindowDisplayNumber(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return std::nullopt;
    const std::optional<QString> name =
        DisplayGeometry::displayNameForFrame(screens(), noteWindow->frame());
    return name ? DisplayNumber::forName(*name) : std::nullopt;
}

std::optional<Rect> NoteWindowManager::sanitizedNoteWindowFrame(const QUuid &noteID,
                                                                const Rect &frame) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow ? std::optional(noteWindow->sanitizeFrame(frame)) : std::nullopt;
}

void NoteWindowManager::orderNoteWindowOut(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = window(noteID))
        noteWindow->orderOut();
}

bool NoteWindowManager::isFullPictureOpen() const
{
    return isFullPictureShown();
}
