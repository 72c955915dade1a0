#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

struct DeletedNoteEntry;

// The short texts a Recently Deleted card and row show for an entry: the days left, the size
// and the spoken summary. Worked out from the entry alone each time it is drawn.
namespace DeletedNoteTexts {

// Whole days until the entry expires, rounded up; 0 or less once the expiry is reached. A
// damaged index may hold an expiry that is not a number or too far off for an integer: a
// non-finite expiry counts as the deletion plus the retention, and the count is clamped
// before it becomes an integer (to the retention when no date is usable).
qint64 daysLeft(const DeletedNoteEntry &entry, Date now);
// "30 days left", "1 day left", "Deletes today".
QString daysLeftText(const DeletedNoteEntry &entry, Date now);
// The storage size in file units; anything below 1 byte reads as zero.
QString storageSizeText(const DeletedNoteEntry &entry);
// Title, days left and size joined by ", "; an empty title still leaves its comma.
QString accessibilitySummary(const DeletedNoteEntry &entry, Date now);

} // namespace DeletedNoteTexts
