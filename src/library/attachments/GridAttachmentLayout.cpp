/*
 * Splits an attachment count into chip entries, in index order, and a closing overflow entry when
 * some are left over.
 */
#include "library/attachments/GridAttachmentLayout.h"

namespace GridAttachmentLayout {

QList<BrowseEntry> browseEntries(qsizetype count)
{
    constexpr qsizetype allShownUpTo = 3;
    constexpr qsizetype chipsBesideOverflow = 2;
    QList<BrowseEntry> entries;
    if (count <= 0)
        return entries;
    // A count of 3 gives three chips; 4 gives two and an overflow of 2.
    const qsizetype chips = count <= allShownUpTo ? count : chipsBesideOverflow;
    for (qsizetype index = 0; index < chips; ++index)
        entries.append(BrowseEntry::chip(index));
    if (chips < count)
        entries.append(BrowseEntry::overflow(count - chips));
    return entries;
}

} // namespace GridAttachmentLayout
