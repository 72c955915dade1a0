/*
 * Turns a change token into a JSON object of two texts and back, so a stored token can be checked
 * before use.
 */
#include "sync/CloudChangeToken.h"

QJsonObject CloudChangeToken::toJson() const
{
    return {{QStringLiteral("epoch"), epoch}, {QStringLiteral("since"), since}};
}

std::optional<CloudChangeToken> CloudChangeToken::fromJson(const QJsonObject &object)
{
    const QJsonValue epoch = object.value(u"epoch");
    const QJsonValue since = object.value(u"since");
    // An empty since passes, as it means reading from the start; an empty epoch does not.
    if (!epoch.isString() || !since.isString() || epoch.toString().isEmpty())
        return std::nullopt;
    return CloudChangeToken{epoch.toString(), since.toString()};
}
