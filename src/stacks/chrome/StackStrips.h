#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>
#include <utility>

class NoteStack;
class PointerButtons;
class StackRoom;
class StackStripPanel;
class StackStripsPeers;
struct Point;
struct Rect;

// The strips over a pile that catch its presses: the handle strip on the last tucked member's
// band (a compressed pile's whole column), a strip on each buried member's band, where they
// stand, and the hand-off from the handle to the member strips after a decompression. Reaches
// the stacks through StackRegistry and the pile geometry beside it through StackStripsPeers.
// Main thread only.
class StackStrips final : public QObject
{
public:
    StackStrips(const StackRoom &room, StackStripsPeers &peers);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // Columns list (member, frame) in stack order; `live` reads the windows' frames rather than
    // the resting layout.
    QList<QList<std::pair<QUuid, Rect>>> pileColumns(const NoteStack &stack, bool live) const;
    QSet<QUuid> columnHeadMemberIDs(const NoteStack &stack) const;
    std::optional<Rect> handleStripFrame(const NoteStack &stack, bool live) const;
    QHash<QUuid, Rect> memberStripFrames(const NoteStack &stack, bool live = false) const;

    void updateHandleStrip(NoteStack &stack, double duration, bool immediate);
    void updateMemberStrips(NoteStack &stack, double duration, bool immediate);
    // Both, for a pile that is not collapsed, dragged or settling a drag (the drag keeps its
    // strips as they are until it ends).
    void updateStripsUnlessDragged(NoteStack &stack, double duration, bool immediate);
    void removeHandleStrip(NoteStack &stack);
    void removeMemberStrips(NoteStack &stack);
    void syncMemberStripFrame(const QUuid &noteID, NoteStack &stack);
    bool confirmHandleStripPress(NoteStack &stack, Point location);

    // The hand-off after a decompression: the handle keeps the presses until every member strip
    // shows and the button is up.
    void beginDecompressionCatcherHandoff(NoteStack &stack);
    void cancelDecompressionCatcherHandoff(NoteStack &stack);
    void finishDecompressionCatcherHandoff(NoteStack &stack);
    // The button the hand-off waits for (the system's unless set).
    PointerButtons *catcherHandoffButtons = nullptr;

    // The strip's alpha 1, the anchor's level and right above its window (first shown through
    // the queue of first orders); put off while the pile flies.
    void raiseCatcher(StackStripPanel &strip, const std::optional<QUuid> &anchorID,
                      NoteStack &stack);

private:
    // A strip at its frame (over `duration` unless `immediate`), raised as above.
    void presentStrip(StackStripPanel &strip, const Rect &frame, double duration, bool immediate,
                      const std::optional<QUuid> &anchorID, NoteStack &stack);

    StackStripsPeers &m_peers;
};
