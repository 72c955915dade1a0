#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QUuid>

// The opacities notes had before a peek raised them, as the user defaults keep them until they
// are written back: a JSON object of note id to opacity.
namespace RaisedOpacityOriginals {

using Originals = QHash<QUuid, double>;

QByteArray encode(const Originals &originals);
// Anything but a JSON object gives none; an entry whose key is no note id or whose value is no
// opacity from 0 to 1 is left out, the others are kept.
Originals decode(const QByteArray &data);

} // namespace RaisedOpacityOriginals
