/*
 * Chooses and orders the notes an overview shows. The folder filter runs first; without a search
 * query the notes that pass keep their given order. With one, each is scored on its normalized
 * title and body, notes missing a word drop out, and the rest are sorted by score, lowest first.
 */
#include "model/previews/OverviewNoteFilter.h"

#include "model/note/FolderFilter.h"
#include "model/note/NoteFolder.h"
#include "model/previews/NotePreview.h"
#include "model/values/RecordIDs.h"
#include "model/values/text/SearchNormalization.h"

#include <algorithm>
#include <tuple>

namespace OverviewNoteFilter {

bool passesFolderFilter(const FolderFilter &filter, const QSet<QUuid> &noteFolderIDs,
                        const QSet<QUuid> &existingFolderIDs)
{
    // A filter on a folder that no longer exists matches nothing, whatever ids the notes still
    // carry.
    if (const auto folder = filter.folderID(); folder && !existingFolderIDs.contains(*folder))
        return false;
    return filter.includes(noteFolderIDs, existingFolderIDs);
}

QList<NotePreview> computeFilteredNotes(const QList<NotePreview> &notes,
                                        const QList<NoteFolder> &folders,
                                        const FolderFilter &filter, const QString &searchText)
{
    const QSet<QUuid> existingFolderIDs = recordIDSet(folders);
    // Pointers into the caller's list avoid copying notes that are later dropped; the list must
    // stay unchanged until the result is built.
    QList<const NotePreview *> kept;
    for (const NotePreview &note : notes) {
        if (passesFolderFilter(filter, note.folderIDs, existingFolderIDs))
            kept.append(&note);
    }
    QList<NotePreview> shown;
    const QString query = SearchNormalization::normalized(searchText);
    if (query.isEmpty()) {
        shown.reserve(kept.size());
        for (const NotePreview *note : kept)
            shown.append(*note);
        return shown;
    }

    QList<SearchCandidate> candidates;
    for (qsizetype position = 0; position < kept.size(); ++position) {
        if (auto candidate = scoreNoteForSearch(position, *kept[position], query))
            candidates.append(*candidate);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const SearchCandidate &a, const SearchCandidate &b) {
                  // Position breaks equal scores, so notes that match equally well keep their
                  // given order although the sort is not stable.
                  return std::tie(a.score, a.position) < std::tie(b.score, b.position);
              });
    shown.reserve(candidates.size());
    for (const SearchCandidate &candidate : candidates)
        shown.append(*candidate.note);
    return shown;
}

std::optional<SearchCandidate> scoreNoteForSearch(qsizetype position, const NotePreview &note,
                                                  const QString &query)
{
    // File names and code languages of floaters count as body text, so a match there ranks below
    // one in the title.
    QStringList bodySource{note.searchableText};
    for (const FloaterThumb &floater : note.floaters) {
        if (floater.filename)
            bodySource.append(*floater.filename);
        if (floater.codeLanguage)
            bodySource.append(*floater.codeLanguage);
    }
    const QString titleKey = SearchNormalization::normalized(note.title);
    const QString bodyKey = SearchNormalization::normalized(bodySource.join(u'\n'));
    const std::optional<int> score = searchMatchScore(titleKey, bodyKey, query);
    if (!score)
        return std::nullopt;
    // The candidate points at the caller's note and must not outlive it.
    return SearchCandidate{*score, position, &note};
}

std::optional<int> searchMatchScore(const QString &titleKey, const QString &bodyKey,
                                    const QString &query)
{
    const QStringList words = SearchNormalization::words(query);
    if (words.isEmpty())
        return 0;
    // Words may be spread over title and body, but each must occur somewhere, also as part of a
    // longer word.
    const QString haystack = titleKey + u'\n' + bodyKey;
    const auto inHaystack = [&haystack](const QString &word) {
        return haystack.contains(word);
    };
    if (!std::all_of(words.cbegin(), words.cend(), inHaystack))
        return std::nullopt;
    // From here on a match is certain and only its rank is open. For the query "red car", the
    // title "red car" scores 0, "red car keys" 1 and "my red car" 2.
    if (titleKey == query)
        return 0;
    if (titleKey.startsWith(query))
        return 1;
    if (titleKey.contains(query))
        return 2;
    const auto inTitle = [&titleKey](const QString &word) {
        return titleKey.contains(word);
    };
    // Words found out of order still count: the title "car red" scores 3, "red bike" with "car" in
    // the body 4, and both words in the body alone 5.
    const auto inTitleCount = std::count_if(words.cbegin(), words.cend(), inTitle);
    if (inTitleCount == words.size())
        return 3;
    return inTitleCount > 0 ? 4 : 5;
}

} // namespace OverviewNoteFilter
