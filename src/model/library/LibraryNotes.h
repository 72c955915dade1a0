#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class LibraryRecentsHold;
class LibrarySection;
struct NoteRecord;

// What the library reads of the notes store to fill a section.
struct LibraryNoteSource
{
    QList<NoteRecord> notes; // every note, in store order
    // The notes of an existing folder in store order; without a folder, the unfiled ones.
    std::function<QList<NoteRecord>(const std::optional<QUuid> &folderID)> notesInFolder;
};

namespace LibraryNoteLimits {
inline constexpr qint64 recentlyEditedWindowSeconds = 2'592'000; // 30 days
inline constexpr qsizetype recentlyEditedLimit = 30;
} // namespace LibraryNoteLimits

// The notes a section holds, in its order. Every section but Recently Edited releases `hold`;
// Recently Edited lists through it.
QList<NoteRecord> libraryNotes(const LibrarySection &section, const LibraryNoteSource &source,
                               Date now, LibraryRecentsHold &hold);
