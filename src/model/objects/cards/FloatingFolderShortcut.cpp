#include "model/objects/cards/FloatingFolderShortcut.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"

JsonResult<FloatingFolderShortcut> Json<FloatingFolderShortcut>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    using namespace FieldRules;
    FloatingFolderShortcut card;
    FloatingObjectJson::readColorAndID(*reader, card);
    card.caption = reader->lenientOptional<QString>("caption");
    card.bookmarkData = reader->lenient<QByteArray>("bookmarkData", {});
    card.displayName = reader->lenient("displayName", QStringLiteral("Folder"));
    card.addedAt = reader->lenient("addedAt", Date::now());
    card.x = coordinate(*reader, "x");
    card.y = coordinate(*reader, "y");
    card.widthPoints = optionalSize(*reader, "widthPoints");
    card.heightPoints = optionalSize(*reader, "heightPoints");
    card.footnoteID = reader->lenientOptional<QUuid>("footnoteID");
    return card;
}

bool FloatingFolderShortcut::operator==(const FloatingFolderShortcut &other) const
{
    const auto fields = [](const FloatingFolderShortcut &card) {
        return std::tie(card.colorTheme, card.customColorHex, card.id, card.caption,
                        card.bookmarkData, card.displayName, card.addedAt, card.x, card.y,
                        card.widthPoints, card.heightPoints, card.footnoteID);
    };
    return sameFields(fields(*this), fields(other));
}

QJsonValue Json<FloatingFolderShortcut>::write(const FloatingFolderShortcut &card)
{
    JsonObjectWriter writer;
    FloatingObjectJson::writeColorAndID(writer, card);
    writer.writeOptional("caption", card.caption);
    writer.write("bookmarkData", card.bookmarkData);
    writer.write("displayName", card.displayName);
    writer.write("addedAt", card.addedAt);
    writer.write("x", card.x);
    writer.write("y", card.y);
    writer.writeOptional("widthPoints", card.widthPoints);
    writer.writeOptional("heightPoints", card.heightPoints);
    writer.writeOptional("footnoteID", card.footnoteID);
    return writer.take();
}
