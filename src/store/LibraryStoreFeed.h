#pragma once

class LibraryDataModel;
class NoteStore;
struct LibraryNoteSource;

// What the library takes from the notes store: its data model follows every publication, and
// a section is filled from a snapshot of the store's notes and folders.
namespace LibraryStoreFeed {

// Hands every notes and preferences publication of `store` to `model` until either is gone.
void connect(LibraryDataModel &model, const NoteStore &store);

// The store's notes and folder query as they are now; the snapshot does not follow later
// changes and stays usable after the store is gone.
LibraryNoteSource noteSource(const NoteStore &store);

} // namespace LibraryStoreFeed
