/*
 * Reads, writes and compares contact cards. Reading cleans the optional details and checks the
 * avatar, so the rest of the program can take a detail that is present as one with text in it. The
 * read and write functions name the same keys and share the default size, and must change
 * together.
 */
#include "model/objects/cards/FloatingContactCard.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"
#include "model/values/text/TextCharacters.h"

namespace {

// Equal to the initial widthPoints and heightPoints of a new card; change both places together.
constexpr double defaultCardWidth = 300;
constexpr double defaultCardHeight = 64;

// The tuple holds references, so the card must outlive it. A member left out here would be ignored
// by operator==.
auto fields(const FloatingContactCard &card)
{
    return std::tie(card.colorTheme, card.customColorHex, card.id, card.kind, card.avatarData,
                    card.name, card.value, card.addedAt, card.x, card.y, card.widthPoints,
                    card.heightPoints, card.extraPhone, card.extraEmail, card.address,
                    card.footnoteID);
}

// Blank text counts as no detail: "  " gives none, " 555 " gives "555".
std::optional<QString> detail(const JsonObjectReader &reader, const char *key)
{
    const auto text = reader.lenientOptional<QString>(key);
    if (!text)
        return std::nullopt;
    QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(*text);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace

bool FloatingContactCard::operator==(const FloatingContactCard &other) const
{
    return sameFields(fields(*this), fields(other));
}

int FloatingContactCard::extraDetailCount() const
{
    // The card's own value counts as well, and a phone number counts twice, for call and text. A
    // phone card with an e-mail and a postal address gives 2 + 1 + 1 = 4; an e-mail card with a
    // phone number gives 1 + 2 = 3.
    if (kind == FloatingContactCardKind::phone)
        return 2 + (extraEmail ? 1 : 0) + (address ? 1 : 0);
    return 1 + (extraPhone ? 2 : 0) + (address ? 1 : 0);
}

static void readOwnKeys(const JsonObjectReader &reader, FloatingContactCard &card)
{
    using namespace FieldRules;
    using Card = FloatingContactCard;
    card.kind = reader.lenient("kind", FloatingContactCardKind::email);
    card.name = reader.lenient<QString>("name", {});
    card.value = reader.lenient<QString>("value", {});
    card.addedAt = reader.lenient("addedAt", Date::now());
    FloatingObjectJson::readPosition(reader, card);
    card.widthPoints = finiteClamped(reader, "widthPoints", defaultCardWidth, Card::minimumWidth,
                                     Card::maximumWidth);
    card.heightPoints = finiteClamped(reader, "heightPoints", defaultCardHeight,
                                      Card::minimumHeight, Card::maximumHeight);
    card.extraPhone = detail(reader, "extraPhone");
    card.extraEmail = detail(reader, "extraEmail");
    card.address = detail(reader, "address");
    card.footnoteID = reader.lenientOptional<QUuid>("footnoteID");
    // A picture that fails the check is left out and the rest of the card is kept.
    if (auto avatar = reader.lenientOptional<QByteArray>("avatarData");
        avatar && isAcceptableAvatarImageData(*avatar))
        card.avatarData.emplace(std::move(*avatar));
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingContactCard &card)
{
    writer.write("kind", card.kind);
    writer.write("name", card.name);
    writer.write("value", card.value);
    writer.write("addedAt", card.addedAt);
    FloatingObjectJson::writePosition(writer, card);
    writer.write("widthPoints", card.widthPoints, defaultCardWidth);
    writer.write("heightPoints", card.heightPoints, defaultCardHeight);
    writer.writeOptional("extraPhone", card.extraPhone);
    writer.writeOptional("extraEmail", card.extraEmail);
    writer.writeOptional("address", card.address);
    writer.writeOptional("footnoteID", card.footnoteID);
    writer.writeOptional("avatarData", card.avatarData);
}

// Instantiated below the two static functions, since they can be reached from this source file
// alone.
template struct FloatingObjectRecord<FloatingContactCard>;
