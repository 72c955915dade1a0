#pragma once

#include "model/library/LibraryItem.h"
#include "model/note/NoteFootprintKey.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <functional>
#include <optional>

struct NoteFolder;
struct NotePreview;
struct NoteRecord;

// Turns notes into library items. Its only state is the process's search-text and storage-size
// caches, which each build prunes to the notes of the store. Main thread only.
namespace LibraryItemBuilder {

struct Inputs
{
    QList<NoteRecord> notes;     // the notes to show, in order
    QList<NoteFolder> folders;   // in the order their names are listed (menu order)
    QList<NoteRecord> allNotes;  // every note of the store
    QHash<QUuid, NotePreview> previews; // only while cards show; only previews of the current lock
    bool includeSearchBlob = false;
    bool includeStorage = false;
    bool isDarkMode = false;
    Date now;
    // The store's body text with blacked-out passages masked; none when the record's own text
    // may be shown. Unset: every record's own text may be shown.
    std::function<std::optional<QString>(const NoteRecord &)> redactedBodyText;
    // The bytes a footprint occupies on disk; needed only with includeStorage.
    std::function<qint64(const NoteStorage::FootprintKey &)> totalBytes;
};

// One item per note of `inputs.notes`, in the same order.
QList<LibraryItem> build(const Inputs &inputs);

// Forgets every kept search text and storage size (the library window closed).
void clearCaches();

} // namespace LibraryItemBuilder
