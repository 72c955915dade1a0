#pragma once

#include "model/inline/InlineRating.h"
#include "model/inline/InlineTally.h"
#include "model/richtext/TextAttachment.h"

#include <QtCore/QSet>

// How ratings and tallies travel inside rich text (the stored text, the clipboard): as an
// attachment whose file is a marker named "mirvo-rating-<UUID>.mirvomarker" (or
// "mirvo-tally-…") holding the record's JSON. The record in the note is authoritative; a
// marker only carries the values as of the last change.
namespace InlineItemMarkers {

inline constexpr QLatin1StringView ratingPrefix{"mirvo-rating-"};
inline constexpr QLatin1StringView tallyPrefix{"mirvo-tally-"};

TextAttachment ratingMarker(const InlineRating &rating);
TextAttachment tallyMarker(const InlineTally &tally);

// The record a marker stands for: its JSON when that reads, else the identifier of its name
// with default values; nothing for an attachment that is no marker of that kind. Markers are
// told by their name's prefix alone, whatever kind the attachment claims.
std::optional<InlineRating> rating(const TextAttachment &attachment);
std::optional<InlineTally> tally(const TextAttachment &attachment);

} // namespace InlineItemMarkers

// The names of the five text attributes that carry an inline object's identity on its
// character ("mirvoTallyID", "mirvoRatingID", "mirvoFootnoteID", "mirvoChecklistID",
// "mirvoCodeBlockID"): new objects and typed text never take them over.
QSet<QString> inlineObjectIDAttributeKeys();
