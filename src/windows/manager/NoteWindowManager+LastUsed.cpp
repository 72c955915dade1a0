#include "windows/manager/NoteWindowManager.h"

#include "model/values/Identifier.h"
#include "platform/defaults/UserDefaults.h"
#include "store/NoteStore.h"
#include "windows/locking/NoteLocks.h"
#include "windows/services/peek/PeekDefaults.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QScreen>

void NoteWindowManager::recordLastViewed(const QUuid &noteID)
{
    if (!m_store.noteExists(noteID))
        return;
    lastViewedNoteID = noteID;
    writeLastUsedNoteID(noteID);
    m_store.recordLastViewed(noteID);
    // A note outside the stack last dragged takes the peek shortcut's attention from it.
    if (PeekServices *peeks = peekShortcut().peekIfMade())
        peeks->forgetStackDragPeekTargetUnlessMember(noteID);
}

void NoteWindowManager::noteDidShow(const QUuid &noteID)
{
    if (PeekServices *peeks = peekShortcut().peekIfMade())
        peeks->noteDidShow(noteID);
    recordLastViewed(noteID);
    noteLocks().touchUnlockTimestamp(noteID);
}

std::optional<QUuid> NoteWindowManager::storedLastUsedNoteID() const
{
    const auto stored = m_defaults.value<QString>(lastUsedNoteKey);
    return stored ? Identifier::parse(*stored) : std::nullopt;
}

void NoteWindowManager::writeLastUsedNoteID(const std::optional<QUuid> &noteID)
{
    if (noteID)
        m_defaults.setValue(lastUsedNoteKey, Identifier::text(*noteID));
    else
        m_defaults.remove(lastUsedNoteKey);
}

QList<LastUsedNoteResolver::Candidate> NoteWindowManager::lastUsedCandidates()
{
    QList<LastUsedNoteResolver::Candidate> candidates;
    candidates.reserve(m_store.notes().size());
    for (const NoteRecord &note : m_store.notes())
        candidates.append({note.id, m_store.lastViewedAt(note.id)});
    return candidates;
}

void NoteWindowManager::restoreLastViewedAtLaunch()
{
    lastViewedNoteID = std::nullopt;
    resolveLastViewedNoteID();
    // Only a target kept from an earlier run makes the peek (and the stacks) this early.
    if (PeekServices *peeks = m_defaults.contains(PeekDefaults::stackDragTargetStackKey)
                                  ? peekShortcut().peek()
                                  : nullptr)
        peeks->restoreStackDragPeekTarget();
}

std::optional<QUuid> NoteWindowManager::resolveLastViewedNoteID()
{
    const std::optional<QUuid> stored = storedLastUsedNoteID();
    lastViewedNoteID =
        LastUsedNoteResolver::resolve(lastViewedNoteID, stored, lastUsedCandidates());
    // A key naming a deleted note, or none, is corrected at once.
    if (lastViewedNoteID != stored)
        writeLastUsedNoteID(lastViewedNoteID);
    return lastViewedNoteID;
}

void NoteWindowManager::forgetLastViewed()
{
    lastViewedNoteID = std::nullopt;
    if (PeekServices *peeks = peekShortcut().peek())
        peeks->forgetStackDragPeekTarget();
    writeLastUsedNoteID(std::nullopt);
}

std::optional<QUuid> NoteWindowManager::lastViewedNoteOnScreen(const QString &screenName)
{
    // Hidden windows count: the screen is where the note was last seen.
    std::optional<QUuid> latest;
    Date latestViewed;
    for (const QUuid &id : std::as_const(m_windowOrder)) {
        const NoteWindow *noteWindow = window(id);
        const QScreen *screen = noteWindow ? noteWindow->screen() : nullptr;
        if (!screen || screen->name() != screenName)
            continue;
        const Date viewed = m_store.lastViewedAt(id);
        if (!latest || viewed > latestViewed) {
            latest = id;
            latestViewed = viewed;
        }
    }
    return latest ? latest : resolveLastViewedNoteID();
}

std::optional<QUuid> NoteWindowManager::noteForPeekOnScreen(const QString &screenName)
{
    if (const std::optional<QUuid> onScreen = lastViewedNoteOnScreen(screenName))
        return onScreen;
    if (!m_store.notes().isEmpty())
        return std::nullopt;
    const NoteRecord created = m_store.createNote(nextNewNoteFrame());
    // In read-only mode the note is not stored, and there is nothing to peek.
    if (!m_store.noteExists(created.id))
        return std::nullopt;
    recordLastViewed(created.id);
    return created.id;
}

void NoteWindowManager::noteWindowReceivedKeyDown(const QUuid &noteID)
{
    if (lastViewedNoteID == noteID)
        return;
    // A locked note is not viewed until it is open.
    if (isNoteSealed(noteID))
        return;
    recordLastViewed(noteID);
}

bool NoteWindowManager::isNoteSealed(const QUuid &noteID) const
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    return record && isNoteSealed(*record);
}

bool NoteWindowManager::isNoteSealed(const NoteRecord &record) const
{
    return record.isLocked && !unlockedNoteIDs.contains(record.id);
}
