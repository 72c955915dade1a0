/*
 * Serves the popover's title field and its recording, favourite, folder and new note controls.
 * Titles pass through one check against the store before TitleCommits writes them; the other
 * requests go to the feature that owns them.
 */
#include "windows/context/NoteContextPopovers.h"

#include "model/popover/PopoverTitleRules.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/notes/NewNotes.h"
#include "windows/slash/NoteFavorites.h"
#include "windows/voice/NoteDictation.h"
#include "windows/voice/VoiceMemos.h"

#include <QtCore/QPointer>

bool NoteContextPopovers::isRecordingInto(const QUuid &noteID) const
{
    return m_windows.room<VoiceMemos>().activeRecordingNoteID() == noteID;
}

void NoteContextPopovers::toggleVoiceRecording(const QUuid &noteID)
{
    m_windows.room<VoiceMemos>().toggleVoiceRecording(noteID);
}

bool NoteContextPopovers::isDictatingInto(const QUuid &noteID) const
{
    return m_dictation.isDictationTargeting(noteID);
}

void NoteContextPopovers::storeTypedTitle(const QUuid &noteID, const QString &title)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    // An unchanged title is not written again, and a note that has left the store is skipped.
    if (record && record->title != title)
        m_titles.writeTitle(noteID, title);
}

void NoteContextPopovers::storeFinishedTitle(const QUuid &noteID, const QString &title)
{
    // The finished title is worked out against the stored notes, then takes the typed title's
    // route, so an unchanged result writes nothing here either.
    storeTypedTitle(noteID, PopoverTitleRules::finishedTitle(title, noteID, m_store.notes()));
}

void NoteContextPopovers::setFavoriteFromPopover(const QUuid &noteID, bool favorite)
{
    m_favorites.setNoteFavorite(noteID, favorite, true);
}

void NoteContextPopovers::newFolderFromPopover(const QUuid &noteID)
{
    m_peers.promptForNewFolder(noteID);
}

void NoteContextPopovers::newNoteFromPopover(const QUuid &noteID)
{
    // The new note waits for the popover's close, which can finish later; the guarded pointer
    // turns the callback into a no-op if this object has been destroyed by then.
    closePopover(noteID, [self = QPointer(this)] {
        if (self)
            self->m_windows.room<NewNotes>().performNewNoteCommand(false, false);
    });
}
