/*
 * Compares link cards and converts them to and from JSON, leaving the shared frame to the record
 * template instantiated at the end. Reading is where values are tidied: the domain is trimmed and
 * the size is held to the card's limits, while writing passes the members on as they stand.
 */
#include "model/objects/cards/FloatingLinkPreview.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"
#include "model/values/text/TextCharacters.h"

bool FloatingLinkPreview::operator==(const FloatingLinkPreview &other) const
{
    // The tie holds references, so comparing copies neither the icon bytes nor the texts. Fetch
    // state and its date count too: a card whose metadata was merely refreshed is a different
    // value.
    const auto fields = [](const FloatingLinkPreview &card) {
        return std::tie(card.colorTheme, card.customColorHex, card.id, card.urlString, card.title,
                        card.domain, card.iconData, card.metadataState, card.metadataUpdatedAt,
                        card.addedAt, card.x, card.y, card.widthPoints, card.heightPoints,
                        card.caption, card.footnoteID);
    };
    return sameFields(fields(*this), fields(other));
}

static void readOwnKeys(const JsonObjectReader &reader, FloatingLinkPreview &card)
{
    using namespace FieldRules;
    using Card = FloatingLinkPreview;
    card.urlString = reader.lenient<QString>("urlString", {});
    card.title = reader.lenientOptional<QString>("title");
    // Only the domain is trimmed; the URL and title keep any surrounding spaces they were stored
    // with.
    card.domain =
        TextCharacters::trimmedWhitespaceAndNewlines(reader.lenient<QString>("domain", {}));
    card.iconData = reader.lenientOptional<QByteArray>("iconData");
    card.metadataState = reader.lenient("metadataState", FloatingLinkPreviewMetadataState::failed);
    card.metadataUpdatedAt = reader.lenientOptional<Date>("metadataUpdatedAt");
    card.addedAt = reader.lenient("addedAt", Date::now());
    FloatingObjectJson::readPosition(reader, card);
    // A stored width of 700 becomes 620 and one of 100 becomes 180; 280 stands in when there is no
    // usable number.
    card.widthPoints =
        finiteClamped(reader, "widthPoints", 280, Card::minimumWidth, Card::maximumWidth);
    card.heightPoints =
        finiteClamped(reader, "heightPoints", 64, Card::minimumHeight, Card::maximumHeight);
    FloatingObjectJson::readCaptionAndFootnote(reader, card);
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingLinkPreview &card)
{
    writer.write("urlString", card.urlString);
    writer.writeOptional("title", card.title);
    writer.write("domain", card.domain);
    writer.writeOptional("iconData", card.iconData);
    writer.write("metadataState", card.metadataState);
    writer.writeOptional("metadataUpdatedAt", card.metadataUpdatedAt);
    writer.write("addedAt", card.addedAt);
    FloatingObjectJson::writePosition(writer, card);
    // 280 and 64 repeat the fallbacks in readOwnKeys and the member initialisers, so change all
    // three together.
    writer.write("widthPoints", card.widthPoints, 280.0);
    writer.write("heightPoints", card.heightPoints, 64.0);
    FloatingObjectJson::writeCaptionAndFootnote(writer, card);
}

template struct FloatingObjectRecord<FloatingLinkPreview>;
