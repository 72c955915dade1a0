/*
 * Connects a library model to the store's change signals and builds note sources from copies of
 * the store's data. Connecting delivers nothing by itself; the model first hears from the store at
 * the next signal.
 */
#include "store/LibraryStoreFeed.h"

#include "model/library/LibraryDataModel.h"
#include "model/library/LibraryNotes.h"
#include "store/FolderMembership.h"
#include "store/NoteStore.h"

void LibraryStoreFeed::connect(LibraryDataModel &model, const NoteStore &store)
{
    // The model is the context: its deletion ends both connections.
    QObject::connect(&store, &NoteStore::notesChanged, &model,
                     [&model, &store] { model.deliverNotes(store.notes()); });
    QObject::connect(
        &store, &NoteStore::preferencesChanged, &model,
        [&model](const AppPreferences &preferences) { model.deliverPreferences(preferences); });
}

LibraryNoteSource LibraryStoreFeed::noteSource(const NoteStore &store)
{
    LibraryNoteSource source;
    source.notes = store.notes();
    // Both lists are captured by value, so the query agrees with source.notes and holds no
    // reference to the store.
    source.notesInFolder = [notes = source.notes, folders = store.preferences().folders](
                               const std::optional<QUuid> &folderID) {
        return FolderMembership::notesInFolder(notes, folders, folderID);
    };
    return source;
}
