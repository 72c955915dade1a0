#include "model/objects/FloatingDivider.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"

static auto fields(const FloatingDivider &divider)
{
    return std::tie(divider.colorTheme, divider.customColorHex, divider.id, divider.y, divider.x,
                    divider.widthPoints);
}

bool FloatingDivider::operator==(const FloatingDivider &other) const
{
    return sameFields(fields(*this), fields(other));
}

JsonResult<FloatingDivider> Json<FloatingDivider>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    using namespace FieldRules;
    FloatingDivider divider;
    FloatingObjectJson::readColorAndID(*reader, divider);
    divider.y = coordinate(*reader, "y");
    if (const auto x = reader->lenientOptional<double>("x"))
        divider.x = clampedCoordinate(*x);
    divider.widthPoints = optionalSize(*reader, "widthPoints");
    return divider;
}

QJsonValue Json<FloatingDivider>::write(const FloatingDivider &divider)
{
    JsonObjectWriter writer;
    FloatingObjectJson::writeColorAndID(writer, divider);
    writer.write("y", divider.y);
    writer.writeOptional("x", divider.x);
    writer.writeOptional("widthPoints", divider.widthPoints);
    return writer.take();
}
