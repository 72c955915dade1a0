#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/title/NoteTitleStrip.h"
#include "platform/security/OwnerReasons.h"
#include "windows/locking/NoteLocks.h"
#include "windows/window/NoteWindow.h"

namespace {

constexpr double closeButtonRevealSeconds = 0.18;

} // namespace

void NoteWindowManager::pinPeekedTitleCloseButton(const QUuid &noteID)
{
    MirvoTextView *text = shownTextView(noteID);
    if (!text)
        return;
    text->titleStrip().setPeekPinsCloseButton(true);
    text->titleStrip().revealTitleCloseButton(true, closeButtonRevealSeconds);
}

bool NoteWindowManager::isNoteWindowInPlainView(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow && noteWindow->isVisible() && !noteWindow->isMinimized() &&
           noteWindow->alphaValue() > minimumVisibleAlpha && noteWindow->isOnActiveSpace();
}

void NoteWindowManager::askToUnlockNote(const QUuid &noteID)
{
    // unlockNote itself refuses a note already unlocked or with an ask still open.
    noteLocks().unlockNote(noteID, OwnerReasons::unlockNote.text());
}
