#pragma once

#include "model/values/Date.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// Where the note windows and stacks an arranging command touches were before it ran: the one
// undo step of those commands. Kept in memory only; a restore consumes it.
struct ArrangeLayoutSnapshot
{
    struct Entry
    {
        QUuid noteID;
        // The member's resting frame when it was stacked, else its window's frame.
        Rect frame;
        // The display the window stood on; none counts as on every display.
        std::optional<quint32> screenNumber;

        bool operator==(const Entry &) const = default;
    };

    // A stack's state at capture, enough to rebuild it under the same id.
    struct StackGroup
    {
        QUuid stackID;
        QList<QUuid> orderedNoteIDs;
        QHash<QUuid, Rect> restingFrames;
        QHash<QUuid, Rect> preStackFrames;
        std::optional<QString> name;
        qint64 ordinal = 0;
        std::optional<QUuid> folderID;
        bool isCollapsed = false;
        bool isCompressed = false;
        std::optional<QHash<QUuid, Rect>> compressedRestore;
        std::optional<QHash<QUuid, Rect>> compressedFrames;
        QHash<QUuid, Size> peekSizes;
        std::optional<Point> bubbleOrigin;
        bool membersFloatOnTop = false;
        bool membersGluedToDesktop = false;
        bool membersShowOnAllSpaces = false;
        bool bubbleFloatsOnTop = true;
        bool bubbleShowsOnAllSpaces = true;

        // The group with only the listed notes, in their order, and only their frames and
        // sizes.
        StackGroup restricted(const QSet<QUuid> &present) const;

        bool operator==(const StackGroup &) const = default;
    };

    // The wall time for display, and the monotonic time in seconds the undo window runs on.
    Date timestamp;
    double capturedAt = 0;
    QList<Entry> entries;
    bool wasStacked = false;
    QList<StackGroup> stackGroups;

    // Every captured note, members of captured stacks without an entry of their own included.
    QSet<QUuid> allNoteIDs() const;
    // The entries on a connected display or on none, in capture order.
    QList<Entry> entriesOnScreens(const QSet<quint32> &connected) const;
    // Each group narrowed to the present notes; a group left with fewer than two is dropped.
    QList<StackGroup> liveStackGroups(const QSet<QUuid> &present) const;
};
