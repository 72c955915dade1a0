/*
 * Remembers the note viewed last in memory, in the user defaults and through the store's view
 * times, and picks the note a peek shows. Recording a view updates all three, while resolving
 * weighs the remembered ID, the stored key and the store's notes, then brings the key in line with
 * the answer. The lookups by screen try the open windows first and fall back on resolving.
 */
#include "windows/manager/LastViewedNote.h"

#include "model/values/Identifier.h"
#include "platform/defaults/UserDefaults.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/services/peek/PeekDefaults.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

LastViewedNote::LastViewedNote(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_defaults(context.defaults)
{}

void LastViewedNote::recordLastViewed(const QUuid &noteID)
{
    // An unknown ID changes nothing, so the key is not pointed at a note the store lacks.
    if (!m_store.noteExists(noteID))
        return;
    lastViewedNoteID = noteID;
    writeLastUsedNoteID(noteID);
    m_store.recordLastViewed(noteID);
    // A note outside the stack last dragged takes the peek shortcut's attention from it.
    if (PeekServices *peeks = m_windows.room<PeekShortcut>().peekIfMade())
        peeks->forgetStackDragPeekTargetUnlessMember(noteID);
}

std::optional<QUuid> LastViewedNote::storedLastUsedNoteID() const
{
    const auto stored = m_defaults.value<QString>(lastUsedNoteKey);
    return stored ? Identifier::parse(*stored) : std::nullopt;
}

void LastViewedNote::writeLastUsedNoteID(const std::optional<QUuid> &noteID)
{
    // No ID removes the key instead of storing an empty text, so reading it back gives no ID
    // again.
    if (noteID)
        m_defaults.setValue(lastUsedNoteKey, Identifier::text(*noteID));
    else
        m_defaults.remove(lastUsedNoteKey);
}

QList<LastUsedNoteResolver::Candidate> LastViewedNote::lastUsedCandidates()
{
    QList<LastUsedNoteResolver::Candidate> candidates;
    candidates.reserve(m_store.notes().size());
    for (const NoteRecord &note : m_store.notes())
        candidates.append({note.id, m_store.lastViewedAt(note.id)});
    return candidates;
}

void LastViewedNote::restoreLastViewedAtLaunch()
{
    // Cleared first, so that only the stored key and the view times decide at launch.
    lastViewedNoteID = std::nullopt;
    resolveLastViewedNoteID();
    // Only a target kept from an earlier run makes the peek (and the stacks) this early.
    if (PeekServices *peeks = m_defaults.contains(PeekDefaults::stackDragTargetStackKey)
                                  ? m_windows.room<PeekShortcut>().peek()
                                  : nullptr)
        peeks->restoreStackDragPeekTarget();
}

// If the key names A and the resolver answers B, the key becomes B; if it answers none, the key is
// removed. When both agree, nothing is written.
std::optional<QUuid> LastViewedNote::resolveLastViewedNoteID()
{
    const std::optional<QUuid> stored = storedLastUsedNoteID();
    lastViewedNoteID =
        LastUsedNoteResolver::resolve(lastViewedNoteID, stored, lastUsedCandidates());
    // A key naming a deleted note, or none, is corrected at once.
    if (lastViewedNoteID != stored)
        writeLastUsedNoteID(lastViewedNoteID);
    return lastViewedNoteID;
}

// The view times in the store stay, so a later resolve still gets them as candidates.
void LastViewedNote::forgetLastViewed()
{
    lastViewedNoteID = std::nullopt;
    if (PeekServices *peeks = m_windows.room<PeekShortcut>().peek())
        peeks->forgetStackDragPeekTarget();
    writeLastUsedNoteID(std::nullopt);
}

std::optional<QUuid> LastViewedNote::lastViewedNoteOnScreen(const QString &screenName)
{
    // Hidden windows count: the screen is where the note was last seen.
    std::optional<QUuid> latest;
    Date latestViewed;
    for (const QUuid &id : m_windows.openWindowIDs()) {
        const NoteWindow *noteWindow = m_windows.window(id);
        const QScreen *screen = noteWindow ? asWidget(noteWindow)->screen() : nullptr;
        if (!screen || screen->name() != screenName)
            continue;
        const Date viewed = m_store.lastViewedAt(id);
        // The first match is taken whatever its time, so the initial latestViewed is not compared.
        // After that only a strictly later view wins: with times 10:00, 10:05 and 10:05, the
        // second window's note is kept.
        if (!latest || viewed > latestViewed) {
            latest = id;
            latestViewed = viewed;
        }
    }
    return latest ? latest : resolveLastViewedNoteID();
}

std::optional<QUuid> LastViewedNote::noteForPeekOnScreen(const QString &screenName)
{
    if (const std::optional<QUuid> onScreen = lastViewedNoteOnScreen(screenName))
        return onScreen;
    // Reached only when resolving found nothing either. A first note is made for an empty store
    // alone; with notes present the caller gets none.
    if (!m_store.notes().isEmpty())
        return std::nullopt;
    const NoteRecord created = m_store.createNote(m_windows.nextNewNoteFrame());
    // In read-only mode the note is not stored, and there is nothing to peek.
    if (!m_store.noteExists(created.id))
        return std::nullopt;
    // Makes the new note the last viewed one, as if the user had opened it.
    recordLastViewed(created.id);
    return created.id;
}
