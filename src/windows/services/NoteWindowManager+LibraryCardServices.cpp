#include "windows/manager/NoteWindowManager.h"

#include "model/previews/NotePreview.h"
#include "store/NoteStore.h"
#include "windows/services/StackServices.h"

QHash<QUuid, NotePreview> NoteWindowManager::libraryNotePreviews(const QList<NoteRecord> &notes)
{
    QHash<QUuid, NotePreview> byNote;
    byNote.reserve(notes.size());
    for (NotePreview &preview : notePreviews(notes, true, false))
        byNote.insert(preview.id, std::move(preview));
    return byNote;
}

void NoteWindowManager::libraryRenameNote(const QUuid &noteID, const QString &title)
{
    writeTitle(noteID, uniqueNoteTitle(title, noteID));
    refreshFullPictureCardList();
}

void NoteWindowManager::libraryRevealObject(const QUuid &noteID, const QUuid &objectID)
{
    revealObjectInNote(noteID, objectID);
}

void NoteWindowManager::libraryOpenCodeBlockEditor(const QUuid &noteID, const QUuid &codeBlockID)
{
    openCodeBlockEditor(noteID, codeBlockID);
}

void NoteWindowManager::libraryConfirmCreateStack(const QList<QUuid> &noteIDs)
{
    if (m_stack)
        m_stack->confirmCreateStack(noteIDs);
}
