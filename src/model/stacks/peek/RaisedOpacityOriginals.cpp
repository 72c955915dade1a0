/*
 * Writes a map of note ids and opacities as compact JSON bytes and reads it back, dropping the
 * entries it cannot use.
 */
#include "model/stacks/peek/RaisedOpacityOriginals.h"

#include "model/values/Identifier.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <cmath>

namespace RaisedOpacityOriginals {

QByteArray encode(const Originals &originals)
{
    QJsonObject object;
    for (auto original = originals.cbegin(); original != originals.cend(); ++original)
        object.insert(Identifier::text(original.key()), original.value());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Originals decode(const QByteArray &data)
{
    // Malformed or empty bytes give a null document, so the object test below catches a failed
    // parse too.
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject())
        return {};
    Originals originals;
    const QJsonObject object = document.object();
    for (auto entry = object.constBegin(); entry != object.constEnd(); ++entry) {
        const std::optional<QUuid> noteID = Identifier::parse(entry.key());
        // The fallback of -1 lies outside the accepted range. The bounds themselves pass: 0 and 1
        // are kept, 1.2 is left out.
        const double opacity = entry.value().toDouble(-1);
        if (!noteID || !entry.value().isDouble() || !std::isfinite(opacity) || opacity < 0 ||
            opacity > 1)
            continue;
        originals.insert(*noteID, opacity);
    }
    return originals;
}

} // namespace RaisedOpacityOriginals
