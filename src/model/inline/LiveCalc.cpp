/*
 * Compares live calculations and converts them to and from JSON. Each key is read on its own, so
 * one unusable value costs only that field and not the whole record. Equality goes through a
 * single list of fields, used for both sides.
 */
#include "model/inline/LiveCalc.h"

#include "model/values/FieldRules.h"
#include "model/values/JsonTry.h"
#include "model/values/ValueEquality.h"

static auto comparedFields(const LiveCalc &calc)
{
    // The tuple holds references into calc, so it must not outlive it. A new member takes part in
    // equality only once it is listed here.
    return std::tie(calc.location, calc.length, calc.expression, calc.snapshot, calc.kind,
                    calc.localeIdentifier);
}

bool LiveCalc::operator==(const LiveCalc &other) const
{
    return sameFields(comparedFields(*this), comparedFields(other));
}

JsonResult<LiveCalc> Json<LiveCalc>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    LiveCalc calc;
    calc.id = FieldRules::identifier(*reader);
    // Negative positions become 0, but nothing here checks the range against a text.
    calc.location = std::max<qint64>(reader->lenient<qint64>("location", 0), 0);
    calc.length = std::max<qint64>(reader->lenient<qint64>("length", 0), 0);
    calc.expression = reader->lenient<QString>("expression", {});
    calc.snapshot = reader->lenient<QString>("snapshot", {});
    calc.kind = reader->lenient<QString>("kind", QStringLiteral("stored"));
    calc.localeIdentifier = reader->lenientOptional<QString>("localeIdentifier");
    return calc;
}

QJsonValue Json<LiveCalc>::write(const LiveCalc &value)
{
    JsonObjectWriter writer;
    writer.write("id", value.id);
    writer.write("location", value.location);
    writer.write("length", value.length);
    writer.write("expression", value.expression);
    writer.write("snapshot", value.snapshot);
    writer.write("kind", value.kind);
    // Kept apart from an empty string: an absent locale is a state of its own, read back through
    // lenientOptional.
    writer.writeOptional("localeIdentifier", value.localeIdentifier);
    return writer.take();
}
