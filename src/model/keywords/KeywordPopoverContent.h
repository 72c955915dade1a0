#pragma once

#include "model/keywords/KeywordIndex.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// What the keyword popover shows of a keyword, derived from the index on every change: the
// count line, the definition box, the other notes and the related keywords.
namespace KeywordPopoverContent {

inline constexpr qsizetype listedNoteLimit = 5;
inline constexpr qsizetype relatedLimit = 8;
static_assert(relatedLimit <= KeywordIndex::relationsKeptPerKeyword,
              "the index keeps every related keyword the popover shows");

struct OtherNotes
{
    QList<QUuid> listed;
    // Not listed: "+N more in the graph".
    qsizetype more = 0;
};
// The anchor notes, then the mention notes, without `noteID`: all of them up to 5, else the
// first 5.
OtherNotes otherNotes(const KeywordIndex::Keyword &keyword, const QUuid &noteID);

// The definition is worth showing unless it is the clicked note's own, for the clicked pill's
// keyword.
bool showsDefinition(const KeywordIndex::Keyword &keyword, const QUuid &noteID,
                     bool isClickedKeyword);

// Up to 8 keywords sharing a paragraph with it, strongest first.
QList<KeywordIndex::Keyword> related(const KeywordIndex &index, const QString &keywordID);

// The title of the note's summary; none without a summary (the view says "Untitled").
std::optional<QString> noteTitle(const KeywordIndex &index, const QUuid &noteID);
// The paper colour text of the note's summary; none without a summary or a colour.
std::optional<QString> noteColorHex(const KeywordIndex &index, const QUuid &noteID);

} // namespace KeywordPopoverContent
