#pragma once

#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <optional>

class NoteFramesPeers;
class NoteStore;
class NoteWindow;
class NoteWindowRegistry;
class Scheduler;
struct NoteRecord;
struct NoteWindowRoomContext;

// A note window's frame on its way to the note's record. Frames reach the store 0.1 s after the
// last change, every pending note in one update; a collapsed note keeps its expanded height.
// Collapsing and expanding from a command go through the window. A note that left a stack with
// a side at the stack's hard cap gets the default size back. Main thread only.
class NoteFrames : public QObject
{
    Q_OBJECT

public:
    NoteFrames(const NoteWindowRoomContext &context, NoteFramesPeers &peers);

    static constexpr double frameUpdateDebounceSeconds = 0.1;
    static constexpr double collapsedTitleBandHeight = 37;
    const Size minimumNoteContentSize{220, 52};

    // A frame the user gave the window, collapsed or not.
    void windowFrameChangedByUser(const QUuid &noteID, const Rect &frame);
    void noteWindowFrameDidChange(const QUuid &noteID, const Rect &frame);
    void collapsedNoteFrameDidChange(const QUuid &noteID, const Rect &collapsedFrame);
    // Every pending frame reaches the store now; a drag still under way lands where it stands.
    void flushPendingFrames();
    void cancelPendingFrame(const QUuid &noteID);
    // A manager made on its own (tests, an import's restart) writes no frame on its way out.
    void cancelPendingFrameWork();
    Rect expandedFrameForCollapsedNote(const QUuid &noteID, const Rect &current,
                                       const Rect &fallback) const;
    void recordCollapsedState(const QUuid &noteID, bool collapsed,
                              const std::optional<Rect> &expandedFrame);
    // The record change made when a note is collapsed or expanded.
    static void collapseRecordMutation(NoteRecord &record, const std::optional<Rect> &frame,
                                       bool collapsed);
    // Collapses or expands an open note from a command and says which it did; a note in a
    // stack or in the middle of an animation stays as it is.
    void toggleCollapse(const QUuid &noteID);
    void expandIfCollapsed(const QUuid &noteID);
    // A note that left a stack can keep a side at the stack's hard cap: such a side gets the
    // default size back (NoteFrames+Repair.cpp). Notes in a stack are left alone.
    void repairHardCappedLooseNoteFrame(NoteWindow &window);
    void repairHardCappedFrames();
    // The note's saved frame: its record's, reduced to the title band when it is collapsed.
    std::optional<Rect> savedNoteFrame(const QUuid &noteID) const;

private:
    struct PendingFrame
    {
        Rect frame;
        ScheduledWork work;
    };
    void commitPendingFrame(const QUuid &noteID);
    // The displays remember the window's frame, else the reported one.
    void rememberNoteGeometry(const QUuid &noteID, const Rect &frame);

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    NoteFramesPeers &m_peers;
    QHash<QUuid, PendingFrame> m_pendingFrameUpdates;
};
