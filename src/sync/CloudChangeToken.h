#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <optional>

// Where the next incremental fetch of the zone resumes: the zone's epoch (a token of another
// epoch belongs to a zone made anew) and the change feed's sequence.
struct CloudChangeToken
{
    QString epoch;
    QString since;

    QJsonObject toJson() const;
    // Nothing for anything but an object with both texts.
    static std::optional<CloudChangeToken> fromJson(const QJsonObject &object);

    bool operator==(const CloudChangeToken &) const = default;
};
