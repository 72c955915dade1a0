#pragma once

#include "model/keywords/KeywordIndex.h"

// The notes that carry or mention a keyword, as its views count them: its anchor and mention
// identifiers, all of them, whether or not the index holds their summaries.
inline qsizetype keywordNoteCount(const KeywordIndex::Keyword &keyword)
{
    return keyword.anchorNoteIDs.size() + keyword.mentionNoteIDs.size();
}
