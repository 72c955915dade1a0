/*
 * Creates tallies, bounds their count and converts them to and from JSON. Reading passes the
 * stored count through the same clamp that callers can use, so -3 is read as 0, while writing
 * stores the count as it stands.
 */
#include "model/inline/InlineTally.h"

#include "model/values/FieldRules.h"
#include "model/values/Identifier.h"
#include "model/values/JsonTry.h"

#include <algorithm>

InlineTally InlineTally::make()
{
    return InlineTally{Identifier::make(), 0};
}

qint64 InlineTally::clampedCount(qint64 count)
{
    return std::clamp<qint64>(count, 0, highestCount);
}

JsonResult<InlineTally> Json<InlineTally>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    // The braces fill the members in declaration order, identifier first and then count.
    return InlineTally{FieldRules::identifier(*reader),
                       InlineTally::clampedCount(reader->lenient<qint64>("count", 0))};
}

QJsonValue Json<InlineTally>::write(const InlineTally &value)
{
    JsonObjectWriter writer;
    writer.write("id", value.id);
    writer.write("count", value.count);
    return writer.take();
}
