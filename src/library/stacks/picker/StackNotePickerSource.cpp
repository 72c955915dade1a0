/*
 * Builds the picker's four read functions on top of the note store and the stack catalogue. Each
 * one queries them when called, so a later call sees later changes. The store and the catalogue
 * are captured by reference and must outlive the returned source and its copies.
 */
#include "library/stacks/picker/StackNotePickerSource.h"

#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/stacks/saved/SavedStackDisplayName.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "store/NoteStore.h"

StackNotePickerSource StackNotePickerSource::of(NoteStore &store, const SavedStackLibrary &stacks,
                                                LiveBodyText liveBodyText)
{
    StackNotePickerSource source;
    source.notes = [&store] {
        return store.notes();
    };
    source.displayTitle = [&store, live = std::move(liveBodyText)](const NoteRecord &note) {
        // A locked note leaves before either body is looked up, and its title is asked for with
        // empty text.
        if (note.isLocked)
            return note.displayTitleUsingText(QString());
        // Only nullopt moves on to the stored body; an open editor with empty text still counts as
        // an answer.
        std::optional<QString> body = live ? live(note.id) : std::nullopt;
        if (!body)
            body = store.redactedBodyText(note);
        return note.displayTitleUsingText(body.value_or(note.text));
    };
    source.stackMembers = [&stacks](const QUuid &stackID) -> std::optional<QList<QUuid>> {
        const std::optional<SavedStackLibrary::Entry> entry = stacks.entryWithID(stackID);
        return entry ? std::optional(entry->orderedNoteIDs) : std::nullopt;
    };
    source.nameOfStackListing = [&store, &stacks](const QUuid &noteID) -> std::optional<QString> {
        const std::optional<SavedStackLibrary::Entry> entry = stacks.entryContainingNote(noteID);
        if (!entry)
            return std::nullopt;
        return savedStackDisplayName(*entry, [&store](const QUuid &folderID) {
            const std::optional<NoteFolder> folder = store.folderByID(folderID);
            return folder ? std::optional(folder->name) : std::nullopt;
        });
    };
    return source;
}
