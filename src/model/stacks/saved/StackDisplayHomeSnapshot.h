#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

// Where a stack lived before the displays changed under it: its members, their frames and the
// displays (by display number) they were on.
struct StackDisplayHomeSnapshot
{
    using Displays = QHash<quint32, Rect>;
    using Frames = QHash<QUuid, Rect>;

    QList<QUuid> orderedNoteIDs;
    QList<QUuid> peekedOutIDs;
    QSet<QUuid> dragPoppedIDs;
    Frames columnFrames;
    Frames peekFrames;
    Displays screenFrames;

    // The window manager's display rules: which of the listed screens a frame belongs to, and
    // by how much the display a frame lay on moved between the stored and the current displays
    // (none when it did not move or cannot be matched).
    struct DisplayRules
    {
        std::function<std::optional<qsizetype>(const QList<Rect> &screens, const Rect &frame)>
            screenIndexForFrame;
        std::function<std::optional<Point>(const Rect &frame, const Displays &stored,
                                           const Displays &current)>
            displayOffset;
    };
    struct Relocated
    {
        Frames columnFrames;
        Frames peekFrames;
    };
    // The frames moved onto the current displays: the pile together by its union's offset, a
    // member dragged out of a peek by its own; none while a home display is missing.
    std::optional<Relocated> relocatedFrames(const Displays &currentScreens,
                                             const DisplayRules &rules) const;
};
