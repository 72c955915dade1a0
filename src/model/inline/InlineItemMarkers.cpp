/*
 * Packs a rating or tally into a marker attachment and reads it back. One pair of templates serves
 * both kinds, which differ in attachment kind and file name prefix. The identifier is stored
 * twice, in the file name and in the JSON, so a marker with unusable contents still leads to its
 * record.
 */
#include "model/inline/InlineItemMarkers.h"

#include "model/richtext/StoredRichText.h"
#include "model/richtext/TextAttribute.h"
#include "model/values/Identifier.h"

#include <QtCore/QJsonDocument>

namespace {

template<class Record>
TextAttachment inlineMarkerFor(AttachmentKind kind, QLatin1StringView prefix, const Record &record)
{
    TextAttachment marker;
    marker.kind = kind;
    marker.fileName = prefix + Identifier::text(record.id) + QLatin1Char('.') +
                      StoredRichText::fileMarkerExtension;
    marker.contents =
        QJsonDocument(Json<Record>::write(record).toObject()).toJson(QJsonDocument::Compact);
    return marker;
}

template<class Record>
std::optional<Record> inlineMarkerRecord(const TextAttachment &attachment, QLatin1StringView prefix)
{
    if (!attachment.fileName.startsWith(prefix))
        return std::nullopt;
    // Contents that are absent, are not JSON or do not read as this record all fall through to the
    // file name. When the JSON does read, its identifier is used without comparing it with the
    // name.
    if (attachment.contents) {
        if (const auto json = parseJsonDocument(*attachment.contents)) {
            if (auto record = Json<Record>::read(*json))
                return *record;
        }
    }
    const std::optional<QUuid> id = StoredRichText::markerId(prefix, attachment.fileName);
    // The prefix alone is not enough here: without a usable identifier in the name there is no
    // record to stand for.
    if (!id)
        return std::nullopt;
    Record record;
    record.id = *id;
    return record;
}

} // namespace

namespace InlineItemMarkers {

TextAttachment ratingMarker(const InlineRating &rating)
{
    return inlineMarkerFor(AttachmentKind::Rating, ratingPrefix, rating);
}

TextAttachment tallyMarker(const InlineTally &tally)
{
    return inlineMarkerFor(AttachmentKind::Tally, tallyPrefix, tally);
}

std::optional<InlineRating> rating(const TextAttachment &attachment)
{
    return inlineMarkerRecord<InlineRating>(attachment, ratingPrefix);
}

std::optional<InlineTally> tally(const TextAttachment &attachment)
{
    return inlineMarkerRecord<InlineTally>(attachment, tallyPrefix);
}

} // namespace InlineItemMarkers

QSet<QString> inlineObjectIDAttributeKeys()
{
    QSet<QString> names;
    // Selected by flag, so an attribute registered with InlineObjectId is included without a
    // change here.
    for (const AttributeSpec &spec : TextAttributeRegistry::all()) {
        if (spec.has(InlineObjectId))
            names.insert(QString(spec.name));
    }
    return names;
}
