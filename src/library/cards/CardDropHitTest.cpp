/*
 * Finds what lies under a point among sidebar rows or card slots. Rows need an exact hit. Cards
 * get a first pass for an exact hit, and only if that fails a second pass over the frames it
 * gathered, with some slack around each.
 */
#include "library/cards/CardDropHitTest.h"

#include <cmath>

namespace {

// How far past its frame a card still catches the pointer when no frame holds it.
constexpr double cardDropHitSlack = 16;

} // namespace

std::optional<LibrarySection> folderSectionAt(const QList<LibraryFolderFrame> &rows, Point point)
{
    for (const LibraryFolderFrame &row : rows) {
        if (row.frame.contains(point))
            return row.section;
    }
    return std::nullopt;
}

std::optional<QUuid> cardSlotAt(const QList<QUuid> &ordered, const QHash<QUuid, Rect> &frames,
                                const QSet<QUuid> &skipped, Point point)
{
    QList<std::pair<QUuid, Rect>> framed;
    for (const QUuid &id : ordered) {
        const auto frame = frames.constFind(id);
        if (frame == frames.cend() || skipped.contains(id))
            continue;
        if (frame->contains(point))
            return id;
        // Only cards that have a frame and are not skipped reach the second pass.
        framed.append({id, *frame});
    }

    std::optional<QUuid> nearest;
    double nearestScore = 0;
    for (const auto &[id, frame] : framed) {
        const double dx = point.x - frame.midX();
        const double dy = point.y - frame.midY();
        // A card 100 wide accepts a horizontal distance up to 50 + 16 = 66 from its centre.
        const bool nearSlot =
            std::abs(dx) <= (frame.maxX() - frame.minX()) / 2 + cardDropHitSlack &&
            std::abs(dy) <= (frame.maxY() - frame.minY()) / 2 + cardDropHitSlack;
        // Squared distance ranks the same as distance, so no root is needed.
        const double score = dx * dx + dy * dy;
        if (nearSlot && (!nearest || score < nearestScore)) {
            nearest = id;
            nearestScore = score;
        }
    }
    return nearest;
}
