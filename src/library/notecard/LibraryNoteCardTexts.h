#pragma once

#include <QtCore/QString>

struct Date;
struct LibraryItem;

// The words a library note card shows beside the note's own: the footer's checklist count or
// edit date.
namespace LibraryNoteCardTexts {

// "1 item", "3 items".
QString itemCountText(qsizetype count);
// The checklist count when the note has checklist items, else "Edited " and the relative date
// of its last content edit.
QString footerText(const LibraryItem &item, Date now);
// Chips, checklist items or a shown reminder caption fill the footer; the body then gets four
// lines instead of six.
bool hasFooterContent(const LibraryItem &item, bool showReminderCaption);
int bodyLineLimit(const LibraryItem &item, bool showReminderCaption);

} // namespace LibraryNoteCardTexts
