/*
 * Counts a title in user-perceived characters to decide whether its counter shows, and tidies
 * typed text for storing once editing ends.
 */
#include "model/popover/PopoverTitleRules.h"

#include "model/note/record/NoteRecord.h"
#include "model/note/UniqueNoteTitle.h"
#include "model/values/text/TextCharacters.h"

namespace PopoverTitleRules {

std::optional<Counter> counter(const QString &title)
{
    const qsizetype count = TextCharacters::graphemeCount(title);
    if (count < counterFrom)
        return std::nullopt;
    return Counter{QStringLiteral("%1/%2").arg(count).arg(maximumLength),
                   count >= counterOrangeFrom};
}

QString finishedTitle(const QString &typed, const QUuid &noteID, const QList<NoteRecord> &notes)
{
    // Trimmed before the uniqueness check, so titles are compared in the form that gets stored.
    return uniqueNoteTitle(TextCharacters::trimmedWhitespaceAndNewlines(typed), noteID, notes);
}

} // namespace PopoverTitleRules
