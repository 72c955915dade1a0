/*
 * Converts a number format to and from JSON and hashes it. One table pairs each kind with its JSON
 * key and serves both directions, so a new kind needs an entry there, or it is written under the
 * first name. Reading checks the keys, then the payload, then the places, and returns an error at
 * the first step that fails.
 */
#include "model/tables/TableCellFormat.h"

#include <QtCore/QHashFunctions>
#include <array>

namespace {

struct CaseName
{
    TableCellFormat::Kind kind;
    QLatin1StringView name;
};

constexpr std::array caseNames{
    CaseName{TableCellFormat::Kind::decimal, QLatin1StringView("decimal")},
    CaseName{TableCellFormat::Kind::percent, QLatin1StringView("percent")},
    CaseName{TableCellFormat::Kind::currency, QLatin1StringView("currency")},
    CaseName{TableCellFormat::Kind::scientific, QLatin1StringView("scientific")},
    CaseName{TableCellFormat::Kind::integer, QLatin1StringView("integer")},
};

QLatin1StringView nameOf(TableCellFormat::Kind kind)
{
    for (const CaseName &entry : caseNames)
        if (entry.kind == kind)
            return entry.name;
    return caseNames.front().name;
}

const QLatin1StringView placesKey("places");

} // namespace

size_t qHash(const TableCellFormat &format, size_t seed)
{
    // Equality ignores the places of an integer format, so they are hashed as 0; otherwise two
    // equal formats could get different hashes.
    return qHashMulti(seed, int(format.kind), format.hasPlaces() ? format.places : 0);
}

JsonResult<TableCellFormat> Json<TableCellFormat>::read(const QJsonValue &value)
{
    if (!value.isObject())
        return jsonFailure(QStringLiteral("expected an object"));
    const QJsonObject object = value.toObject();
    const CaseName *found = nullptr;
    // Counting goes on after a match, so an object such as {"decimal":{},"integer":{}} reaches 2
    // and is refused. A count of 1 also guarantees that found is set below.
    int caseCount = 0;
    for (const CaseName &entry : caseNames) {
        if (object.contains(entry.name)) {
            found = &entry;
            ++caseCount;
        }
    }
    if (caseCount != 1)
        return jsonFailure(QStringLiteral("Invalid number of keys found, expected one."));
    const QJsonValue payload = object.value(found->name);
    if (!payload.isObject())
        return std::unexpected(
            JsonError{QString(found->name), QStringLiteral("expected an object")});
    TableCellFormat format{found->kind, 0};
    // An integer's payload has to be an object, but its content is not read.
    if (format.hasPlaces()) {
        auto places = Json<int>::read(payload.toObject().value(placesKey));
        if (!places)
            return std::unexpected(places.error().under(QString(found->name)));
        format.places = *places;
    }
    return format;
}

QJsonValue Json<TableCellFormat>::write(const TableCellFormat &format)
{
    QJsonObject payload;
    if (format.hasPlaces())
        payload.insert(placesKey, format.places);
    return QJsonObject{{nameOf(format.kind), payload}};
}
