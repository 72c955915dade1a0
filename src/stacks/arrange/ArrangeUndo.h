#pragma once

#include "model/arrange/ArrangeLayoutSnapshot.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class ArrangeEscapeMonitor;
class NoteStack;
class QEvent;
class StackRoom;
struct ScreenInfo;

// Taking an arrangement back. Every arranging command first captures an undo snapshot of the
// notes it touches; Escape within 5 s of it, or "Restore Previous Layout", takes it back once,
// its stacks rebuilt as they stood. A click or a later Escape only disarms it. Reaches the
// stacks and the features beside them through StackRegistry. Main thread only.
class ArrangeUndo final : public QObject
{
public:
    explicit ArrangeUndo(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    static constexpr double escapeUndoSeconds = 5;
    std::optional<ArrangeLayoutSnapshot> lastSnapshot;
    // Armed while an arrangement can be taken back with Escape.
    QPointer<ArrangeEscapeMonitor> escapeMonitor;
    void captureArrangeSnapshot(const QSet<QUuid> &noteIDs, const ScreenInfo &screen);
    // The stack's state when it holds one of the notes; none otherwise.
    std::optional<ArrangeLayoutSnapshot::StackGroup>
    captureStackGroup(const NoteStack &stack, const QSet<QUuid> &noteIDs) const;
    void removeEscapeMonitor();
    // True when the event is consumed.
    bool handleEscapeMonitorEvent(const QEvent &event);
    bool undoArrangeOnEscape(bool isClick, double now);
    bool hasArrangementSnapshot() const { return lastSnapshot.has_value(); }
    void restorePreviousLayout();
    // A registered stack under the group's id, its members laid at the frames.
    NoteStack *rebuildStackFromGroup(const ArrangeLayoutSnapshot::StackGroup &group,
                                     const QHash<QUuid, Rect> &frames);
    // Its windows wired up as members and ordered; `keepKey` leaves the keyboard where it is.
    void finishRebuiltStack(NoteStack &stack, bool keepKey = false);
};
