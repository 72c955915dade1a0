#pragma once

#include "model/arrange/SavedArrangeLayout.h"

#include <QtCore/QByteArray>

// The saved layouts as stored: a UTF-8 JSON array of layouts, `savedAt` in seconds since
// 2001-01-01 UTC, frames as [[x, y], [width, height]], "screenNumber" left out when none.
namespace SavedArrangeLayoutJson {

// Stored frames are held to this distance from the origin, each side and coordinate.
inline constexpr double coordinateLimit = 1000000;

QByteArray encode(const QList<SavedArrangeLayout> &layouts);

struct Decoded
{
    QList<SavedArrangeLayout> layouts;
    // Something stored could not be read: the whole value, or one layout or more of it.
    bool lostSome = false;
};
// Layout by layout: one that does not read is left out and the others are kept.
Decoded decode(const QByteArray &bytes);

} // namespace SavedArrangeLayoutJson
