#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

struct FloatingImage;

// The order in which note cards are dealt into the fan: most recently touched first, blank
// drafts last, and the first card of a stack pulls its two nearest stack-mates in behind it.
// Also the two list helpers of the overview: keeping a shown order stable while notes come and
// go, and balancing a recency order around its centre card.
namespace FanOrdering {

enum class ContentTier { substantive = 0, titledOnly = 1, blankDraft = 2 };

// A tier from its raw value; none for any other number.
std::optional<ContentTier> contentTierFromRaw(int raw);

struct Candidate
{
    QUuid id;
    Date lastViewedAt;
    Date contentEditedAt;
    ContentTier contentTier = ContentTier::substantive;
    std::optional<QUuid> stackID;
    std::optional<qint64> stackPosition; // index in the stack's member order

    bool operator==(const Candidate &) const = default;
};

// Each id at most once.
QList<QUuid> order(const QList<Candidate> &candidates);
// Lexicographic on (is blank draft, activity descending, last viewed descending, content edited
// descending, tier ascending, upper-case id text ascending); activity is the later of the dates.
bool precedes(const Candidate &a, const Candidate &b);
// Nearest to the anchor position first, then the smaller position, then the base order; mates
// without a position after all others.
bool stackMatePrecedes(const Candidate &a, const Candidate &b, qint64 anchorPosition);

// Every image of the note is an untouched copy of one of the defaults; true for no images.
bool imagesAreUntouchedDefaults(const QList<FloatingImage> &images,
                                const QList<FloatingImage> &defaults);

// The previous order without the ids that left, with each new id placed just before its next
// successor in the incoming list that is already placed, or at the end.
QList<QUuid> reconcileOrder(const QList<QUuid> &previous, const QList<QUuid> &incoming);
// The centre (the preferred one when listed, else the first) with up to two of the next most
// recent ids on its left, nearest first, and the rest on its right in recency order.
QList<QUuid> balancedAroundCenter(const QList<QUuid> &recencyOrder,
                                  const std::optional<QUuid> &preferredCenter);

} // namespace FanOrdering
