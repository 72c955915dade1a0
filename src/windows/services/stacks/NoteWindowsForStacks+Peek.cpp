/*
 * Pins and reveals the close button in a peeked note's title, and passes on a request to unlock a
 * note.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "editor/title/NoteTitleStrip.h"
#include "platform/security/OwnerReasons.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

namespace {

constexpr double closeButtonRevealSeconds = 0.18;

} // namespace

void NoteWindowsForStacks::pinPeekedTitleCloseButton(const QUuid &noteID)
{
    MirvoTextView *text = m_windows.shownTextView(noteID);
    // The strip is reached through the text view, so without one there is no button to show.
    if (!text)
        return;
    NoteTitleStrip &strip = NoteTitleStrip::of(*text);
    // The pin is set before the reveal, so the strip already knows of it when the 0.18 second
    // reveal starts.
    strip.setPeekPinsCloseButton(true);
    strip.revealTitleCloseButton(true, closeButtonRevealSeconds);
}

void NoteWindowsForStacks::askToUnlockNote(const QUuid &noteID)
{
    // unlockNote itself refuses a note already unlocked or with an ask still open.
    m_noteLocks.unlockNote(noteID, OwnerReasons::unlockNote.text());
}
