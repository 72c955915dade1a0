/*
 * Chooses the words for a note card's footer from the item's counts and dates, and sets how many
 * body lines fit beside it.
 */
#include "library/notecard/LibraryNoteCardTexts.h"

#include "model/library/LibraryItem.h"
#include "model/library/LibraryRelativeDateText.h"

#include <QtCore/QCoreApplication>

namespace LibraryNoteCardTexts {

QString itemCountText(qsizetype count)
{
    if (count == 1)
        return QCoreApplication::translate("LibraryNoteCard", "1 item");
    return QCoreApplication::translate("LibraryNoteCard", "%1 items").arg(count);
}

QString footerText(const LibraryItem &item, Date now)
{
    if (item.checklistItemCount > 0)
        return itemCountText(item.checklistItemCount);
    return QCoreApplication::translate("LibraryNoteCard", "Edited ") +
           libraryRelativeDateText(item.contentEdited, now);
}

bool hasFooterContent(const LibraryItem &item, bool showReminderCaption)
{
    // A note with no chips, no checklist items and no shown caption counts as empty here and gets
    // 6 body lines, though footerText() still gives it an "Edited" text.
    return !item.floaters.isEmpty() || item.checklistItemCount > 0 ||
           (showReminderCaption && item.reminderCaption.has_value());
}

int bodyLineLimit(const LibraryItem &item, bool showReminderCaption)
{
    return hasFooterContent(item, showReminderCaption) ? 4 : 6;
}

} // namespace LibraryNoteCardTexts
