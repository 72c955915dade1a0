#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class FolderFilter;
struct NoteFolder;
struct NotePreview;

// The notes the Full Picture overview shows: narrowed by its folder filter and, with search
// text, to the notes holding every search word, ranked by how well their title matches. Scores
// run from 0 (the title is the query) to 5 (every word only in the body); equal scores keep the
// notes' order.
namespace OverviewNoteFilter {

struct SearchCandidate
{
    int score = 0;
    qsizetype position = 0; // in the folder-filtered list
    const NotePreview *note = nullptr;
};

// Folder identifiers that name no existing folder are ignored: such a note counts as unfiled,
// and a filter on a folder that no longer exists shows nothing.
bool passesFolderFilter(const FolderFilter &filter, const QSet<QUuid> &noteFolderIDs,
                        const QSet<QUuid> &existingFolderIDs);

// The folder-filtered notes in their order when the search text normalises to nothing, else
// the ranked matches.
QList<NotePreview> computeFilteredNotes(const QList<NotePreview> &notes,
                                        const QList<NoteFolder> &folders,
                                        const FolderFilter &filter, const QString &searchText);

// `query` is normalised. None when some word of the query is in neither the title nor the
// body, the file names and code languages.
std::optional<SearchCandidate> scoreNoteForSearch(qsizetype position, const NotePreview &note,
                                                  const QString &query);
// All three texts normalised.
std::optional<int> searchMatchScore(const QString &titleKey, const QString &bodyKey,
                                    const QString &query);

} // namespace OverviewNoteFilter
