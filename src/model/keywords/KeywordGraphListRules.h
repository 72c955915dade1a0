#pragma once

#include "model/keywords/KeywordIndex.h"

#include <QtCore/QList>
#include <QtCore/QString>

// Which keywords the list beside the keyword graph shows, and in what order: those whose id
// holds the search (white space collapsed, folded without a locale), by term under the locale's
// case-insensitive collation ("az", and any unknown choice) or by note count, largest first,
// then by term ("count"). Equal keywords keep the index's order.
namespace KeywordGraphListRules {

inline constexpr auto sortKey = "keywordGraph.listSort";
inline constexpr auto byTerm = "az";
inline constexpr auto byCount = "count";

QList<KeywordIndex::Keyword> visibleKeywords(const QList<KeywordIndex::Keyword> &keywords,
                                             const QString &search, const QString &sortRaw);

} // namespace KeywordGraphListRules
