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

QJsonValue Json<FloatingNoteReference>::write(const FloatingNoteReference &card)
{
    JsonObjectWriter writer;
    FloatingObjectJson::writeColorAndID(writer, card);
    writer.write("targetNoteID", card.targetNoteID);
    writer.write("addedAt", card.addedAt);
    writer.write("x", card.x);
    writer.write("y", card.y);
    writer.writeOptional("widthPoints", card.widthPoints);
    writer.writeOptional("heightPoints", card.heightPoints);
    writer.writeOptional("caption", card.caption);
    writer.writeOptional("footnoteID", card.footnoteID);
    return writer.take();
}

JsonResult<FloatingNoteReference> Json<FloatingNoteReference>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    using namespace FieldRules;
    FloatingNoteReference card;
    FloatingObjectJson::readColorAndID(*reader, card);
    // A fresh target names no note, so the card shows a missing note.
    card.targetNoteID = identifier(*reader, "targetNoteID");
    card.addedAt = reader->lenient("addedAt", Date::now());
    card.x = coordinate(*reader, "x");
    card.y = coordinate(*reader, "y");
    card.widthPoints = optionalSize(*reader, "widthPoints");
    card.heightPoints = optionalSize(*reader, "heightPoints");
    card.caption = reader->lenientOptional<QString>("caption");
    card.footnoteID = reader->lenientOptional<QUuid>("footnoteID");
    return card;
}
