/*
 * Carries the library's card actions over to the window manager's own methods, so a card and a
 * note window act through the same code. Links and folders go through the shell's link opener, and
 * stacks through the stack controller.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/previews/NotePreview.h"
#include "platform/desktop/LinkOpener.h"
#include "store/NoteStore.h"
#include "windows/services/StackServices.h"

QHash<QUuid, NotePreview> NoteWindowManager::libraryNotePreviews(const QList<NoteRecord> &notes)
{
    // Keyed by note id for lookup from a card: the order of the list is lost, and a repeated id
    // keeps one entry, the last.
    QHash<QUuid, NotePreview> byNote;
    byNote.reserve(notes.size());
    // Bodies are built where the stored one is stale: nothing else would fill them in later.
    for (NotePreview &preview : notePreviews(notes, false, false))
        byNote.insert(preview.id, std::move(preview));
    return byNote;
}

void NoteWindowManager::libraryRenameNote(const QUuid &noteID, const QString &title)
{
    // The title is made unique before it is written, so the stored one can differ from what was
    // passed in; the card list is refreshed only after the write.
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

void NoteWindowManager::libraryOpenLink(const QUrl &url)
{
    // The shell may lend no opener; the click then does nothing.
    if (m_shell.linkOpener)
        m_shell.linkOpener->openUrl(url);
}

void NoteWindowManager::libraryOpenFolder(const QString &path)
{
    if (m_shell.linkOpener)
        m_shell.linkOpener->openFolder(path);
}

void NoteWindowManager::libraryConfirmCreateStack(const QList<QUuid> &noteIDs)
{
    // The controller is made on first use: a library drop may be the first.
    stack().confirmCreateStack(noteIDs);
}

void NoteWindowManager::libraryOpenNotesAsStack(const QList<QUuid> &noteIDs)
{
    openNotesAsStack(noteIDs, std::nullopt);
}

void NoteWindowManager::librarySetNotesColor(const QList<QUuid> &noteIDs, StickyColor color,
                                             NoteUndo *undo)
{
    applyNoteColor(noteIDs, color, undo);
}
