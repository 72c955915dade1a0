/*
 * Compares folder cards and carries them to and from JSON. The explicit instantiation at the end
 * builds the shared record template for this card, and the two static functions supply the keys
 * that belong to it. Colour and id take part in equality, yet neither function touches them.
 */
#include "model/objects/cards/FloatingFolderShortcut.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"

bool FloatingFolderShortcut::operator==(const FloatingFolderShortcut &other) const
{
    // One lambda ties both sides, so the field order cannot drift apart; a field left out here
    // would let differing cards compare equal.
    const auto fields = [](const FloatingFolderShortcut &card) {
        return std::tie(card.colorTheme, card.customColorHex, card.id, card.caption,
                        card.bookmarkData, card.displayName, card.addedAt, card.x, card.y,
                        card.widthPoints, card.heightPoints, card.footnoteID);
    };
    return sameFields(fields(*this), fields(other));
}

static void readOwnKeys(const JsonObjectReader &reader, FloatingFolderShortcut &card)
{
    using namespace FieldRules;
    FloatingObjectJson::readCaptionAndFootnote(reader, card);
    card.bookmarkData = reader.lenient<QByteArray>("bookmarkData", {});
    card.displayName = reader.lenient("displayName", QStringLiteral("Folder"));
    // Without a readable date the moment of reading is used, so two reads of the same object can
    // compare unequal.
    card.addedAt = reader.lenient("addedAt", Date::now());
    FloatingObjectJson::readPosition(reader, card);
    card.widthPoints = optionalSize(reader, "widthPoints");
    card.heightPoints = optionalSize(reader, "heightPoints");
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingFolderShortcut &card)
{
    FloatingObjectJson::writeCaptionAndFootnote(writer, card);
    writer.write("bookmarkData", card.bookmarkData);
    writer.write("displayName", card.displayName);
    writer.write("addedAt", card.addedAt);
    FloatingObjectJson::writePosition(writer, card);
    writer.writeOptional("widthPoints", card.widthPoints);
    writer.writeOptional("heightPoints", card.heightPoints);
}

template struct FloatingObjectRecord<FloatingFolderShortcut>;
