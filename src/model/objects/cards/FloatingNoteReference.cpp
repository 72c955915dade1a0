/*
 * Gives note embeds their equality and their JSON keys; the record template instantiated at the
 * end joins these keys to what the card kinds share. The card stores only the id of its target, so
 * the title and colours of that note are never part of this record.
 */
#include "model/objects/cards/FloatingNoteReference.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"

bool FloatingNoteReference::operator==(const FloatingNoteReference &other) const
{
    const auto fields = [](const FloatingNoteReference &card) {
        return std::tie(card.colorTheme, card.customColorHex, card.id, card.targetNoteID,
                        card.addedAt, card.x, card.y, card.widthPoints, card.heightPoints,
                        card.caption, card.footnoteID);
    };
    return sameFields(fields(*this), fields(other));
}

static void readOwnKeys(const JsonObjectReader &reader, FloatingNoteReference &card)
{
    using namespace FieldRules;
    // A fresh target names no note, so the card shows a missing note.
    card.targetNoteID = identifier(reader, "targetNoteID");
    // This fallback differs from one read to the next, and equality includes it.
    card.addedAt = reader.lenient("addedAt", Date::now());
    FloatingObjectJson::readPosition(reader, card);
    // Absent sizes stay absent instead of becoming a number, which keeps the card sized to its
    // target's title.
    card.widthPoints = optionalSize(reader, "widthPoints");
    card.heightPoints = optionalSize(reader, "heightPoints");
    FloatingObjectJson::readCaptionAndFootnote(reader, card);
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingNoteReference &card)
{
    writer.write("targetNoteID", card.targetNoteID);
    writer.write("addedAt", card.addedAt);
    FloatingObjectJson::writePosition(writer, card);
    writer.writeOptional("widthPoints", card.widthPoints);
    writer.writeOptional("heightPoints", card.heightPoints);
    FloatingObjectJson::writeCaptionAndFootnote(writer, card);
}

// Instantiated here because the static key functions above are visible in this file alone.
template struct FloatingObjectRecord<FloatingNoteReference>;
