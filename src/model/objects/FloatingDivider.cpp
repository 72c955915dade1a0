/*
 * Compares dividers and moves their own three values between JSON and the record, next to what the
 * shared floating object code handles.
 */
#include "model/objects/FloatingDivider.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"

// Equality sees only what is tied here, so a new member must be added to this list.
static auto fields(const FloatingDivider &divider)
{
    return std::tie(divider.colorTheme, divider.customColorHex, divider.id, divider.y, divider.x,
                    divider.widthPoints);
}

bool FloatingDivider::operator==(const FloatingDivider &other) const
{
    return sameFields(fields(*this), fields(other));
}

static void readOwnKeys(const JsonObjectReader &reader, FloatingDivider &divider)
{
    using namespace FieldRules;
    divider.y = coordinate(reader, "y");
    // Without a readable x the member stays none, which differs from 0.
    if (const auto x = reader.lenientOptional<double>("x"))
        divider.x = clampedCoordinate(*x);
    divider.widthPoints = optionalSize(reader, "widthPoints");
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingDivider &divider)
{
    writer.write("y", divider.y);
    writer.writeOptional("x", divider.x);
    writer.writeOptional("widthPoints", divider.widthPoints);
}

template struct FloatingObjectRecord<FloatingDivider>;
