#pragma once

#include "model/library/LibrarySection.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

// What the pointer of a card drag targets: a sidebar row, a card slot, or nothing. Equal when
// of the same kind with the same card or section.
struct CardDropHit
{
    enum class Kind { none, card, folder };

    Kind kind = Kind::none;
    QUuid card;             // Kind::card only
    LibrarySection section; // Kind::folder only

    static CardDropHit nothing() { return {}; }
    static CardDropHit onCard(const QUuid &id) { return {Kind::card, id, {}}; }
    static CardDropHit onFolder(const LibrarySection &section)
    {
        return {Kind::folder, {}, section};
    }

    bool operator==(const CardDropHit &) const = default;
};

// A sidebar row that accepts dropped cards, in library-window coordinates.
struct LibraryFolderFrame
{
    LibrarySection section;
    Rect frame;

    bool operator==(const LibraryFolderFrame &) const = default;
};

// The first row, in the order given (the sidebar's, top down), whose frame holds the point;
// points on a frame's maximum edges lie outside.
std::optional<LibrarySection> folderSectionAt(const QList<LibraryFolderFrame> &rows, Point point);

// The card slot under the point: the first of `ordered` whose frame holds it, else the one
// whose centre is nearest among those whose frame grown by 16 on every side holds it (edges
// included, the earlier card on a tie). Cards in `skipped` or without a frame are never hit.
std::optional<QUuid> cardSlotAt(const QList<QUuid> &ordered, const QHash<QUuid, Rect> &frames,
                                const QSet<QUuid> &skipped, Point point);
