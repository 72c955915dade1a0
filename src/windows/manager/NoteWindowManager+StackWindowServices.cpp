#include "windows/manager/NoteWindowManager.h"

#include "windows/placement/ScreenLayout.h"
#include "windows/window/NoteChromeState.h"
#include "windows/window/NoteContentCoverState.h"
#include "windows/window/NoteWindow.h"

void NoteWindowManager::bumpStackMembershipRevision(const QUuid &noteID)
{
    chromeState(noteID)->bumpStackMembershipRevision();
}

void NoteWindowManager::setNoteSlidingPeek(const QUuid &noteID, bool sliding)
{
    chromeState(noteID)->setSlidingPeek(sliding);
}

void NoteWindowManager::setNoteChipSuppressed(const QUuid &noteID, bool suppressed)
{
    chromeState(noteID)->setChipSuppressed(suppressed);
}

void NoteWindowManager::hideNoteContentCover(const QUuid &noteID)
{
    contentCoverState(noteID)->setVisible(false);
}

std::optional<double> NoteWindowManager::titleBandHeight(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow ? noteWindow->currentTitleBandHeight : std::nullopt;
}

bool NoteWindowManager::isNoteWindowVisible(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow && noteWindow->isVisible();
}

void NoteWindowManager::orderNoteWindowFront(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = window(noteID))
        noteWindow->orderFront();
}

void NoteWindowManager::orderNoteWindowBack(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = window(noteID))
        noteWindow->orderBack();
}

void NoteWindowManager::makeNoteWindowOpaque(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = window(noteID))
        noteWindow->setAlphaValue(1.0);
}

Point NoteWindowManager::pointerLocation() const
{
    return screens().pointer;
}

QHash<quint32, Rect> NoteWindowManager::displayFramesByNumber() const
{
    return screens().displayFramesByNumber();
}
