/*
 * Serves the stacks pane: note records and searchable text, the new folder prompt, and filing
 * notes into folders. Text comes from the open editor if there is one and otherwise from the
 * store. A new folder is reported through a callback, and the ID it gets can go straight to
 * stacksPaneAddNotesToFolder.
 */
#include "windows/services/library/NotesForLibrary.h"

#include "editor/inline/InlineItems.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/RedactedText.h"
#include "store/NoteStore.h"
#include "widgets/popovers/NewFolderPrompt.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/StackServices.h"
#include "windows/services/library/NotesForLibraryPeers.h"

LibraryStackOperations *NotesForLibrary::stacksPaneOperations()
{
    return m_windows.stack().libraryStackOperations();
}

std::optional<NoteRecord> NotesForLibrary::stacksPaneNote(const QUuid &noteID) const
{
    return m_store.noteByID(noteID);
}

std::optional<LibraryNoteTitleAndBody>
NotesForLibrary::stacksPaneNoteTitleAndBody(const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return std::nullopt;
    // Stays empty for a locked note, so the title below is worked out without its text too.
    QString body;
    if (!record->isLocked) {
        // An unloaded editor gave everything to the store first: searching never rebuilds one.
        if (const MirvoTextView *view = m_windows.shownTextView(noteID))
            body = RedactedText::plainText(InlineItems::of(*view).contentWithInlineMarkers());
        else
            body = m_store.redactedBodyText(*record).value_or(record->text);
    }
    // The title is derived from the same body that is returned, so text typed in an open editor
    // counts for both.
    return LibraryNoteTitleAndBody{record->displayTitleUsingText(body), body};
}

bool NotesForLibrary::stacksPaneNotesDarkMode() const
{
    return m_store.preferences().isDarkMode;
}

void NotesForLibrary::stacksPanePromptForNewFolder(std::function<void(const QUuid &)> created)
{
    // The callback may be empty. It is tested when the folder arrives and not before prompting, so
    // the prompt works without one.
    m_peers.newFolderPrompt().prompt(std::nullopt,
                                     [created = std::move(created)](const NoteFolder &folder) {
                                         if (created)
                                             created(folder.id);
                                     });
}

void NotesForLibrary::stacksPaneAddNotesToFolder(const QList<QUuid> &noteIDs, const QUuid &folderID)
{
    m_store.addNotesToFolder(noteIDs, folderID);
}
