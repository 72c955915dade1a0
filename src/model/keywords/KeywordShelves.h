#pragma once

#include "model/keywords/KeywordIndex.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// What the keyword shelves show of an index: one shelf per keyword that the search finds,
// most notes first, and each shelf's notes paged 5 at first, then 50 more at a time.
namespace KeywordShelves {

inline constexpr qsizetype initialLimit = 5;
inline constexpr qsizetype pageSize = 50;

struct Shelf
{
    KeywordIndex::Keyword keyword;
    // The summaries of the anchor notes, then of the mention notes; identifiers without a
    // summary are left out.
    QList<KeywordIndex::NoteSummary> notes;
    bool isSelected = false;
};

// Keywords whose id, or the title of one of whose notes, holds the search once both are
// folded as keyword ids; a blank search keeps every keyword. Ordered by keywordNoteCount,
// largest first, then by term under the locale's case-insensitive
// collation; equal keywords keep the index's order.
QList<Shelf> shelves(const KeywordIndex &index, const QString &search,
                     const std::optional<QString> &selectedKeywordID);

// The notes beyond the limit; never negative.
qsizetype hiddenCount(qsizetype notes, qsizetype limit);
// What the more-notes tile adds: 50 at a time, or the rest.
qsizetype nextPage(qsizetype notes, qsizetype limit);
// "Show Less" once the shelf was paged and holds more than the first page.
bool showsLess(qsizetype notes, qsizetype limit);

} // namespace KeywordShelves
