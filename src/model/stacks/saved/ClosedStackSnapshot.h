#pragma once

#include "model/chrome/PeekSide.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// Everything a closed stack needs to come back as it was: its members, their frames in the
// pile and before it, which members peeked out and to which side, and its compression.
struct ClosedStackSnapshot
{
    QUuid stackID;
    QList<QUuid> memberIDs;
    std::optional<QString> name;
    qint64 ordinal = 1;
    std::optional<QUuid> folderID;
    bool membersFloatOnTop = false;
    bool membersGluedToDesktop = false;
    bool membersShowOnAllSpaces = false;
    QHash<QUuid, Rect> frames;
    QHash<QUuid, Rect> preStackFrames;
    QList<QUuid> peekedOutIDs;
    PeekSide peekedOutSide = PeekSide::Right;
    QHash<QUuid, Size> peekSizes;
    QSet<QUuid> dragPoppedIDs;
    bool isCompressed = false;
    std::optional<QHash<QUuid, Rect>> compressedRestore;
    std::optional<QHash<QUuid, Rect>> compressedFrames;

    bool operator==(const ClosedStackSnapshot &) const = default;
};
