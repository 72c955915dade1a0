/*
 * Merges fetched folders into the local list and takes folder identifiers out of notes, both on
 * copies that are returned.
 */
#include "store/cloud/FetchedFolders.h"

#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"

namespace FetchedFolders {

QList<NoteFolder> merged(const QList<NoteFolder> &local, const QList<NoteFolder> &incoming)
{
    QList<NoteFolder> result = local;
    for (const NoteFolder &folder : incoming) {
        const auto found = std::find_if(result.begin(), result.end(),
                                        [&](const NoteFolder &f) { return f.id == folder.id; });
        // The search covers the growing result, so an identifier repeated in the incoming list is
        // settled by change time too instead of being appended twice.
        if (found == result.end())
            result.append(folder);
        else if (folder.changeTime() > found->changeTime())
            *found = folder;
    }
    return result;
}

QList<NoteRecord> notesWithoutFolders(QList<NoteRecord> notes, const QSet<QUuid> &folderIDs)
{
    for (NoteRecord &note : notes) {
        if (note.folderIDs.intersects(folderIDs))
            note.folderIDs.subtract(folderIDs);
    }
    return notes;
}

} // namespace FetchedFolders
