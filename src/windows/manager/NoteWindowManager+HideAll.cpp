#include "windows/manager/NoteWindowManager.h"

#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/StackServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>

bool NoteWindowManager::isNoteShowing(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow && noteWindow->isVisible() && noteWindow->alphaValue() > 0;
}

bool NoteWindowManager::isAnyNoteShowing() const
{
    return std::ranges::any_of(m_windowOrder,
                               [this](const QUuid &noteID) { return isNoteShowing(noteID); });
}

QList<QUuid> NoteWindowManager::hiddenNotesToShow() const
{
    QList<QUuid> hidden;
    for (const QUuid &noteID : m_windowOrder) {
        if (userHiddenNoteIDs.contains(noteID) && !isNoteShowing(noteID))
            hidden.append(noteID);
    }
    // Hidden long enough to lose their windows, they come back in new ones.
    hidden.append(parkedHiddenNotes());
    return hidden;
}

QList<QUuid> NoteWindowManager::hiddenBubblesToShow() const
{
    QList<QUuid> hidden;
    for (const QUuid &noteID : userHiddenBubbleNoteIDs) {
        if (m_stack && m_stack->isNoteBubbleHidden(noteID))
            hidden.append(noteID);
    }
    return hidden;
}

QList<QUuid> NoteWindowManager::parkedHiddenNotes() const
{
    QList<QUuid> parked;
    for (const QUuid &noteID : hiddenNoteWork().parkedHiddenNoteIDs) {
        const std::optional<NoteRecord> record = m_store.noteByID(noteID);
        if (userHiddenNoteIDs.contains(noteID) && !window(noteID) && record && record->isOpen)
            parked.append(noteID);
    }
    return parked;
}

void NoteWindowManager::hideAllNotes()
{
    for (const QUuid &noteID : std::as_const(m_windowOrder)) {
        NoteWindow *noteWindow = window(noteID);
        // A note ordered out for the Full Picture is hidden too: its closing must not bring
        // it back.
        const bool outForFullPicture =
            m_fullPictureHost->fullPictureOrderedOutNoteIDs.removeOne(noteID);
        if (!noteWindow || (!noteWindow->isVisible() && !outForFullPicture))
            continue;
        noteWindow->orderOut();
        userHiddenNoteIDs.insert(noteID);
    }
    m_store.setLaunchVisibilityNeedsQuitFlow(true);
    flushAllEditors(false);
    // Nobody will see these editors for a while: they go at once rather than after a minute.
    m_scheduler.post(this, [this] { trimBackgroundResources(true); });
    announce(tr("All notes hidden"));
}

void NoteWindowManager::showHiddenNotes()
{
    PeekServices *peeks = peekShortcut().peek();
    if (peeks && !hiddenBubblesToShow().isEmpty())
        peeks->reshowNoteBubbles();
    userHiddenBubbleNoteIDs.clear();
    if (peeks) {
        // The peek may take a stack off the hidden set while it shows it.
        const QSet<QUuid> hiddenStacks = userHiddenStackIDs;
        for (const QUuid &stackID : hiddenStacks)
            peeks->revealHiddenStack(stackID);
    }
    const QList<QUuid> toShow = hiddenNotesToShow();
    for (const QUuid &noteID : toShow) {
        openNoteWindow(noteID, false, false, false);
        userHiddenNoteIDs.remove(noteID);
    }
    // A hidden note closed since is not brought back.
    userHiddenNoteIDs.removeIf([this](const QUuid &noteID) { return !window(noteID); });
    hiddenNoteWork().parkedHiddenNoteIDs.clear();
    if (!toShow.isEmpty()) {
        // The most recently viewed comes forward; on a tie the earlier one.
        QUuid front = toShow.first();
        Date frontViewed = m_store.lastViewedAt(front);
        for (const QUuid &noteID : toShow) {
            const Date viewed = m_store.lastViewedAt(noteID);
            if (frontViewed < viewed) {
                front = noteID;
                frontViewed = viewed;
            }
        }
        if (NoteWindow *noteWindow = window(front))
            activateAndOrderFrontNoteWindow(noteWindow, true, false, *noteWindow);
    }
    // Many editors may have come back at once.
    liveEditorBudget().scheduleLiveEditorBudgetEnforcement(shownHiddenNotesBudgetDelaySeconds);
    announce(tr("Hidden notes shown"));
}
