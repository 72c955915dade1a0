/*
 * Narrows the index's keywords to those matching a search, then puts the survivors in display
 * order with a single stable sort. Nothing is cached, so each call works from the list it is
 * given.
 */
#include "model/keywords/KeywordGraphListRules.h"

#include "model/keywords/KeywordGraphGeometry.h"
#include "model/keywords/KeywordNoteCount.h"

#include <QtCore/QCollator>
#include <algorithm>

namespace KeywordGraphListRules {

QList<KeywordIndex::Keyword> visibleKeywords(const QList<KeywordIndex::Keyword> &keywords,
                                             const QString &search, const QString &sortRaw)
{
    // The search is folded before it is compared with the ids; an empty query keeps every keyword.
    const QString query = KeywordGraphGeometry::filterForm(search);
    QList<KeywordIndex::Keyword> kept;
    for (const KeywordIndex::Keyword &keyword : keywords)
        if (query.isEmpty() || keyword.id.contains(query))
            kept.append(keyword);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const bool byNotes = sortRaw == QLatin1String(byCount);
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const KeywordIndex::Keyword &a, const KeywordIndex::Keyword &b) {
                         // Only differing counts decide here: of counts 3, 5 and 3, the 5 comes
                         // first and the two 3s fall through to the term comparison.
                         if (byNotes && keywordNoteCount(a) != keywordNoteCount(b))
                             return keywordNoteCount(a) > keywordNoteCount(b);
                         return collator.compare(a.term, b.term) < 0;
                     });
    return kept;
}

} // namespace KeywordGraphListRules
