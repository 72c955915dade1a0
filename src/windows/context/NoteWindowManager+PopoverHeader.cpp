/*
 * Serves the popover's header: recording and dictation state, title, favourite, new folder and new
 * note. Titles pass through storeTypedTitle, which writes only a real change.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/popover/PopoverTitleRules.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/voice/NoteDictation.h"
#include "windows/voice/VoiceMemos.h"

#include <QtCore/QPointer>

bool NoteWindowManager::isRecordingInto(const QUuid &noteID) const
{
    return voiceMemos().activeRecordingNoteID() == noteID;
}

bool NoteWindowManager::isDictatingInto(const QUuid &noteID) const
{
    return noteDictation().isDictationTargeting(noteID);
}

void NoteWindowManager::storeTypedTitle(const QUuid &noteID, const QString &title)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    // A note that is gone or already has this title causes no write.
    if (record && record->title != title)
        titleCommits().writeTitle(noteID, title);
}

void NoteWindowManager::storeFinishedTitle(const QUuid &noteID, const QString &title)
{
    // The rules receive all notes besides the typed text, and the result still goes through the
    // comparison in storeTypedTitle.
    storeTypedTitle(noteID, PopoverTitleRules::finishedTitle(title, noteID, m_store.notes()));
}

void NoteWindowManager::setFavoriteFromPopover(const QUuid &noteID, bool favorite)
{
    setNoteFavorite(noteID, favorite, true);
}

void NoteWindowManager::newFolderFromPopover(const QUuid &noteID)
{
    promptForNewFolder(noteID);
}

void NoteWindowManager::newNoteFromPopover(const QUuid &noteID)
{
    // The command is handed to the close call as a callback; QPointer turns null if the manager is
    // destroyed before it runs.
    closePopover(noteID, [self = QPointer(this)] {
        if (self)
            self->performNewNoteCommand(false, false);
    });
}
