/*
 * Derives the popover's parts from a keyword and the index it is given, keeping no state between
 * calls. Title and colour both go through one lookup of the note's summary, so a note without a
 * summary yields none for either.
 */
#include "model/keywords/KeywordPopoverContent.h"

namespace KeywordPopoverContent {

namespace {

// Scans the notes in order and returns the first match. The pointer leads into `index.notes`, so
// it must not outlive the index or a change to that list.
const KeywordIndex::NoteSummary *summary(const KeywordIndex &index, const QUuid &noteID)
{
    for (const KeywordIndex::NoteSummary &note : index.notes) {
        if (note.id == noteID)
            return &note;
    }
    return nullptr;
}

} // namespace

OtherNotes otherNotes(const KeywordIndex::Keyword &keyword, const QUuid &noteID)
{
    QList<QUuid> others;
    for (const QList<QUuid> *notes : {&keyword.anchorNoteIDs, &keyword.mentionNoteIDs}) {
        for (const QUuid &id : *notes) {
            if (id != noteID)
                others.append(id);
        }
    }
    if (others.size() <= listedNoteLimit)
        return {others, 0};
    // Seven other notes give the first five and a `more` of 2.
    return {others.first(listedNoteLimit), others.size() - listedNoteLimit};
}

bool showsDefinition(const KeywordIndex::Keyword &keyword, const QUuid &noteID,
                     bool isClickedKeyword)
{
    // Another keyword's definition is shown even when it was written in this very note.
    return !keyword.definition.isEmpty() &&
           (keyword.definitionNoteID != noteID || !isClickedKeyword);
}

QList<KeywordIndex::Keyword> related(const KeywordIndex &index, const QString &keywordID)
{
    QList<KeywordIndex::Keyword> keywords;
    for (const KeywordIndex::RelatedKeyword &entry : index.related(keywordID, false)) {
        if (keywords.size() == relatedLimit)
            break;
        keywords.append(entry.keyword);
    }
    return keywords;
}

std::optional<QString> noteTitle(const KeywordIndex &index, const QUuid &noteID)
{
    const KeywordIndex::NoteSummary *note = summary(index, noteID);
    return note ? std::optional(note->title) : std::nullopt;
}

std::optional<QString> noteColorHex(const KeywordIndex &index, const QUuid &noteID)
{
    const KeywordIndex::NoteSummary *note = summary(index, noteID);
    return note ? note->colorHex : std::nullopt;
}

} // namespace KeywordPopoverContent
