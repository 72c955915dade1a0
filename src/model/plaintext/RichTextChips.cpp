/*
 * Recognises inline items of rich text by an attachment's file name and reads the JSON that rating
 * and tally chips carry. The two chip ID readers differ only in the prefix they hand to
 * markerChipID, while the rating and tally readers share decodedContents. A name or payload that
 * does not read comes back as an empty optional, except that a rating chip falls back to a default
 * rating.
 */
#include "model/plaintext/RichTextChips.h"

#include "model/inline/InlineItemMarkers.h"
#include "model/inline/InlineRating.h"
#include "model/inline/InlineTally.h"
#include "model/richtext/StoredRichText.h"
#include "model/richtext/TextAttachment.h"

#include <QtCore/QJsonDocument>

namespace {

template<class T> std::optional<T> decodedContents(const TextAttachment &attachment)
{
    if (!attachment.contents)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*attachment.contents, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    // A parsed document holds an object or an array at its top level, so whatever is not an object
    // is handed on as an array and Json<T>::read decides whether it fits.
    const QJsonValue value =
        document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    auto decoded = Json<T>::read(value);
    return decoded ? std::optional<T>(std::move(*decoded)) : std::nullopt;
}

} // namespace

std::optional<QUuid> markerChipID(const TextAttachment &attachment, QLatin1StringView prefix)
{
    if (attachment.fileName.isEmpty())
        return std::nullopt;
    return StoredRichText::markerId(prefix, attachment.fileName);
}

std::optional<QUuid> fileChipID(const TextAttachment &attachment)
{
    return markerChipID(attachment, StoredRichText::fileMarkerPrefix);
}

std::optional<QUuid> tallyChipID(const TextAttachment &attachment)
{
    return markerChipID(attachment, InlineItemMarkers::tallyPrefix);
}

std::optional<InlineRating> ratingFromChip(const TextAttachment &attachment)
{
    if (!attachment.fileName.startsWith(InlineItemMarkers::ratingPrefix))
        return std::nullopt;
    if (auto rating = decodedContents<InlineRating>(attachment))
        return rating;
    return InlineRating::make();
}

// The file name is not looked at here, so a caller has to establish first, as with tallyChipID,
// that the attachment is a tally.
std::optional<qint64> archiveTallyCount(const TextAttachment &attachment)
{
    if (auto tally = decodedContents<InlineTally>(attachment))
        return tally->count;
    return std::nullopt;
}
