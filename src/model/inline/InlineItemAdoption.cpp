/*
 * Matches the rating and tally characters of a rich text with the note's records. The same
 * templates run once for each kind, with RatingItems and TallyItems supplying the record type,
 * attachment kind, identity attribute and marker conversions. Both passes find a character's
 * record, look up its id among the known records and write marker and attribute back together.
 * Adopting also renames repeated ids and reports new records, while stamping keeps ids as found.
 */
#include "model/inline/InlineItemAdoption.h"

#include "model/inline/InlineItemMarkers.h"
#include "model/richtext/AttributedText.h"
#include "model/values/Identifier.h"

#include <QtCore/QHash>

namespace {

struct RatingItems
{
    using Record = InlineRating;
    static constexpr AttachmentKind kind = AttachmentKind::Rating;
    static constexpr TextAttribute identity = TextAttribute::RatingId;
    static std::optional<InlineRating> fromMarker(const TextAttachment &a)
    {
        return InlineItemMarkers::rating(a);
    }
    static TextAttachment marker(const InlineRating &r)
    {
        return InlineItemMarkers::ratingMarker(r);
    }
};

struct TallyItems
{
    using Record = InlineTally;
    static constexpr AttachmentKind kind = AttachmentKind::Tally;
    static constexpr TextAttribute identity = TextAttribute::TallyId;
    static std::optional<InlineTally> fromMarker(const TextAttachment &a)
    {
        return InlineItemMarkers::tally(a);
    }
    static TextAttachment marker(const InlineTally &t) { return InlineItemMarkers::tallyMarker(t); }
};

// The record a character stands for: its marker's, else (an item the editor made, with no
// marker yet) one of default values under the id of its identity attribute.
template<class Items>
std::optional<typename Items::Record> adoptionRecordAt(const AttributedText &text,
                                                       const PlacedAttachment &placed)
{
    // A readable marker wins over the identity attribute when a character has both.
    if (auto fromMarker = Items::fromMarker(placed.attachment))
        return fromMarker;
    // The identity attribute counts just on an attachment of this kind; on another attachment it
    // is ignored.
    if (placed.attachment.kind != Items::kind)
        return std::nullopt;
    const auto value = text.attributesAt(placed.position).get<QString>(Items::identity);
    const std::optional<QUuid> id = value ? Identifier::parse(*value) : std::nullopt;
    if (!id)
        return std::nullopt;
    typename Items::Record record;
    record.id = *id;
    return record;
}

template<class Items>
QHash<QUuid, typename Items::Record> adoptionById(const QList<typename Items::Record> &records)
{
    QHash<QUuid, typename Items::Record> byId;
    for (const auto &record : records) {
        // The first record of an id wins; a plain insert would let a later duplicate replace it.
        if (!byId.contains(record.id))
            byId.insert(record.id, record);
    }
    return byId;
}

// Writes both carriers of the identity in one place, so the marker and the attribute on this one
// character name the same record.
template<class Items>
void adoptionPlace(AttributedText &text, qsizetype position, const typename Items::Record &record)
{
    text.setAttachment(position, Items::marker(record));
    text.setAttribute(Items::identity, Identifier::text(record.id), position, 1);
}

// The set of seen ids is taken by value, so the rating pass and the tally pass each start from the
// caller's ids and do not affect one another.
template<class Items>
QList<typename Items::Record>
adoptionAdopt(AttributedText &text, const QList<typename Items::Record> &known, QSet<QUuid> seen)
{
    auto byId = adoptionById<Items>(known);
    QList<typename Items::Record> adopted;
    // The list is fetched before the text is changed; its positions must stay valid while
    // attachments are replaced, so the loop may not insert or remove characters.
    const QList<PlacedAttachment> attachments = text.attachments();
    for (const PlacedAttachment &placed : attachments) {
        std::optional<typename Items::Record> record = adoptionRecordAt<Items>(text, placed);
        if (!record)
            continue;
        const auto found = byId.constFind(record->id);
        // Copies the note's values over the marker's. The copy is made before the insert below,
        // which may invalidate the iterator.
        if (found != byId.cend())
            record = *found;
        // With a known id A on two characters, the first is just stamped, while the second gets a
        // fresh id with A's values and is adopted. An unknown id is adopted at its first
        // character, and a repeat becomes a copy in the same way.
        if (seen.contains(record->id) || found == byId.cend()) {
            if (seen.contains(record->id))
                record->id = Identifier::make();
            // Lets a later character with the same unknown id take its values from this record.
            byId.insert(record->id, *record);
            adopted.append(*record);
        }
        // Uses the final id, after a possible renaming.
        seen.insert(record->id);
        adoptionPlace<Items>(text, placed.position, *record);
    }
    return adopted;
}

template<class Items>
void adoptionStamp(AttributedText &text, const QList<typename Items::Record> &known)
{
    const auto byId = adoptionById<Items>(known);
    const QList<PlacedAttachment> attachments = text.attachments();
    for (const PlacedAttachment &placed : attachments) {
        const std::optional<typename Items::Record> record = adoptionRecordAt<Items>(text, placed);
        // An id outside the lists falls back to the record read from the character itself.
        if (record)
            adoptionPlace<Items>(text, placed.position, byId.value(record->id, *record));
    }
}

} // namespace

namespace InlineItemAdoption {

Adopted adopt(AttributedText &text, const QList<InlineRating> &ratings,
              const QList<InlineTally> &tallies, const QSet<QUuid> &idsInUse)
{
    Adopted adopted;
    adopted.ratings = adoptionAdopt<RatingItems>(text, ratings, idsInUse);
    adopted.tallies = adoptionAdopt<TallyItems>(text, tallies, idsInUse);
    return adopted;
}

void stampMarkers(AttributedText &text, const QList<InlineRating> &ratings,
                  const QList<InlineTally> &tallies)
{
    adoptionStamp<RatingItems>(text, ratings);
    adoptionStamp<TallyItems>(text, tallies);
}

} // namespace InlineItemAdoption
