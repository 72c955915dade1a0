#pragma once

#include <QtCore/QLatin1StringView>
#include <QtCore/QUuid>
#include <optional>

struct InlineRating;
struct TextAttachment;

// Readers that tell an inline item of rich text by its attachment's file name: a file chip
// ("mirvo-file-<UUID>.…"), a tally ("mirvo-tally-…") or a rating ("mirvo-rating-…").

// The UUID after the prefix, the extension dropped; none when the name lacks the prefix or
// the rest is no UUID.
std::optional<QUuid> markerChipID(const TextAttachment &attachment, QLatin1StringView prefix);
std::optional<QUuid> fileChipID(const TextAttachment &attachment);
std::optional<QUuid> tallyChipID(const TextAttachment &attachment);

// The rating a rating chip carries as JSON; a chip whose contents do not read is an empty
// five-star rating with a fresh identifier. None for any other attachment.
std::optional<InlineRating> ratingFromChip(const TextAttachment &attachment);

// The count a tally chip's JSON holds; none without contents or when they do not read.
std::optional<qint64> archiveTallyCount(const TextAttachment &attachment);
