#pragma once

#include <QtCore/QList>

// Which chips a card's attachment row shows: every attachment up to three, else the first two
// and one overflow chip counting all the others, so a row never has more than three places.
namespace GridAttachmentLayout {

struct BrowseEntry
{
    enum class Kind { chip, overflow };

    Kind kind = Kind::chip;
    // The index of the attachment for a chip; the number of attachments not shown for overflow.
    qsizetype number = 0;

    static BrowseEntry chip(qsizetype index) { return {Kind::chip, index}; }
    static BrowseEntry overflow(qsizetype remaining) { return {Kind::overflow, remaining}; }

    bool operator==(const BrowseEntry &) const = default;
};

// The row's entries for a note with `count` attachments; none for a count of 0 or less.
QList<BrowseEntry> browseEntries(qsizetype count);

} // namespace GridAttachmentLayout
