/*
 * Builds the shelves in three steps: filter the index's keywords by the search, sort those kept,
 * then copy each with its note summaries into a Shelf. The first two steps work on pointers into
 * the index, and only the result owns its data, so it may outlive the index. The paging functions
 * are plain arithmetic on a shelf's note count and its current limit.
 */
#include "model/keywords/KeywordShelves.h"

#include "model/keywords/KeywordNoteCount.h"

#include <QtCore/QCollator>
#include <QtCore/QHash>
#include <algorithm>

namespace KeywordShelves {

namespace {

using Summaries = QHash<QUuid, const KeywordIndex::NoteSummary *>;

// The first summary of each note wins.
Summaries summariesByID(const KeywordIndex &index)
{
    // The values point into `index.notes`, so the map is good only while that list stays
    // unchanged.
    Summaries byID;
    for (const KeywordIndex::NoteSummary &note : index.notes) {
        if (!byID.contains(note.id))
            byID.insert(note.id, &note);
    }
    return byID;
}

QList<QUuid> noteIDs(const KeywordIndex::Keyword &keyword)
{
    return keyword.anchorNoteIDs + keyword.mentionNoteIDs;
}

bool matches(const KeywordIndex::Keyword &keyword, const QString &query, const Summaries &byID)
{
    // An empty query is settled here, before any title is looked at.
    if (query.isEmpty() || keyword.id.contains(query))
        return true;
    const QList<QUuid> ids = noteIDs(keyword);
    return std::any_of(ids.cbegin(), ids.cend(), [&](const QUuid &id) {
        const KeywordIndex::NoteSummary *note = byID.value(id);
        // The title is folded just as the query was, so both are compared in the same form. Notes
        // without a summary cannot match.
        return note && KeywordIndex::keywordID(note->title).contains(query);
    });
}

} // namespace

QList<Shelf> shelves(const KeywordIndex &index, const QString &search,
                     const std::optional<QString> &selectedKeywordID)
{
    const Summaries byID = summariesByID(index);
    const QString query = KeywordIndex::keywordID(search);
    QList<const KeywordIndex::Keyword *> kept;
    for (const KeywordIndex::Keyword &keyword : index.keywords) {
        if (matches(keyword, query, byID))
            kept.append(&keyword);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(kept.begin(), kept.end(),
                     [&collator](const KeywordIndex::Keyword *a, const KeywordIndex::Keyword *b) {
                         const qsizetype countA = keywordNoteCount(*a);
                         const qsizetype countB = keywordNoteCount(*b);
                         if (countA != countB)
                             return countA > countB;
                         return collator.compare(a->term, b->term) < 0;
                     });
    QList<Shelf> result;
    result.reserve(kept.size());
    for (const KeywordIndex::Keyword *keyword : kept) {
        Shelf shelf{*keyword, {}, selectedKeywordID == keyword->id};
        for (const QUuid &id : noteIDs(*keyword)) {
            // The sort counts every identifier, so a shelf may hold fewer notes than the count
            // that placed it.
            if (const KeywordIndex::NoteSummary *note = byID.value(id))
                shelf.notes.append(*note);
        }
        result.append(std::move(shelf));
    }
    return result;
}

qsizetype hiddenCount(qsizetype notes, qsizetype limit)
{
    // With 60 notes, a limit of 5 hides 55, a limit of 100 hides none, and a negative limit counts
    // as 0 and hides all 60.
    return notes - std::min(std::max<qsizetype>(limit, 0), notes);
}

qsizetype nextPage(qsizetype notes, qsizetype limit)
{
    // 60 notes at limit 5 add 50; at limit 55 they add the last 5.
    return std::min(hiddenCount(notes, limit), pageSize);
}

bool showsLess(qsizetype notes, qsizetype limit)
{
    return limit > initialLimit && notes > initialLimit;
}

} // namespace KeywordShelves
