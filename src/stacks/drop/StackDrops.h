#pragma once

#include "stacks/drop/StackDropSession.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <memory>
#include <optional>

class NoteStack;
class StackDropsPeers;
class StackGlowPanel;
class StackRoom;

// Dropping onto a pile: a note dragged onto a note or a stack, followed by a session from its
// first move to its release, its targets, glows and the join it commits; and a whole stack
// dragged onto another, absorbed or merged at its settle. A drop re-checks everything, since
// the world may have changed since the release; any refusal takes the glow down. Reaches the
// stacks through StackRegistry and the features beside it through StackDropsPeers. Main thread
// only.
class StackDrops final : public QObject
{
public:
    StackDrops(const StackRoom &room, StackDropsPeers &peers);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // The session of the note dragged now; none between drags.
    std::unique_ptr<StackDropSession> dropSession;
    void updateDropSession(const QUuid &noteID);
    void finishDropSession(const QUuid &noteID);
    void endDropSession();
    // Targets and arming.
    QList<StackDropSession::Target> collectDropTargets(const QUuid &draggedID) const;
    std::optional<QUuid> noteBeneathDraggedWindow(const QUuid &draggedID,
                                                  const Point &screenPoint) const;
    bool overlapShowsNoteWindow(quint64 draggedWindow, const QSet<quint64> &skippedWindows,
                                const Rect &draggedFrame, const Rect &targetFrame) const;
    bool isEligibleDropTargetWindow(const QUuid &noteID, bool ignoreOcclusion) const;
    QList<Rect> pileColumnRects(const NoteStack &stack) const;
    void advanceDropIntent(StackDropSession &session,
                           const std::optional<StackDropMath::Candidate> &candidate, double speed,
                           double now);
    // A loose note's drag lights the bubble under the pointer once it has rested there long
    // enough, and puts it out as soon as the pointer leaves.
    void trackBubbleHover(StackDropSession &session, double now);

    // Adding a dropped note.
    void commitNoteDrop(const QUuid &draggedID, const QUuid &targetID, StackGlowPanel *glow,
                        const Rect &startFrame);
    void addDroppedNote(const QUuid &noteID, NoteStack &target, StackGlowPanel *glow,
                        const Rect &preStackFrame);
    // Both windows on the desktop in view, neither stack busy with a geometry change, and the
    // dragged window free to be ordered against the target; a held-back order asks the stacks
    // for an ordering refresh.
    bool canCommitDrop(const QUuid &draggedID, const QUuid &targetID);
    // The note becomes the stack's front member, or with `atBack` its back member, keeping
    // where it stood before.
    void admitDroppedNote(const QUuid &noteID, NoteStack &stack, const Rect &preStackFrame,
                          bool atBack = false);
    // The notes a join counts: the saved entry's (closed ones included) and the live members.
    int stackCapacityCount(const NoteStack &stack) const;
    void showStackCapacityNotice(NoteStack &stack, int incoming);
    void addNoteToCompressedStack(const QUuid &noteID, NoteStack &target, StackGlowPanel *glow,
                                  const Rect &preStackFrame);

    // The glows, and the ones shown now.
    void presentDropIntent(StackDropSession &session);
    void setDropGlowSuppressedRadioNoteID(const std::optional<QUuid> &noteID);
    void showDropConfirmBridge(StackGlowPanel *glow, NoteStack &stack);
    void endDropConfirmBridge(NoteStack &stack);
    static void showConfirmGlow(const QPointer<StackDrops> &drops, const QPointer<NoteStack> &stack,
                                qint64 generation);
    static void releaseBarRevealHold(const QPointer<StackDrops> &drops,
                                     const QPointer<NoteStack> &stack, qint64 generation);
    static void confirmGlowDidFadeOut(const QPointer<StackGlowPanel> &panel,
                                      const QPointer<StackDrops> &drops,
                                      const QPointer<NoteStack> &stack);
    QList<QPointer<StackGlowPanel>> activeGlowPanels;
    // The dragged window's alpha from before its glow made it opaque comes back once: when the
    // drop session ends, the note loose or a member by then, or earlier when the note joins a
    // stack while its session lasts. A member keeps its own alpha, not the drag's.
    void restoreDraggedWindowAlpha(const QUuid &noteID);

    // What a dragged stack would be absorbed into if let go now, and carrying it out at the
    // settle.
    void scanStackAbsorbTarget(NoteStack &stack, const std::optional<Rect> &frame);
    void clearStackAbsorbState(NoteStack &stack);
    void commitStackAbsorb(NoteStack &stack);
    // The member a drop's checks take for the whole stack: the first one showing, else the
    // first; none for a stack without members.
    std::optional<QUuid> representativeMember(const NoteStack &stack) const;
    // The distinct notes a join counts for the stack: its saved entry's (closed ones included),
    // then its live members; and how many distinct notes it would hold with the incoming ones,
    // loose notes or another stack's capacity members.
    QList<QUuid> stackCapacityMembers(const NoteStack &stack) const;
    int joinedCapacityCount(const NoteStack &stack, const QList<QUuid> &incoming) const;
    // Merging a dragged stack into another: the source's notes become the target's front
    // members.
    void mergeStacks(NoteStack &source, NoteStack &target, StackGlowPanel *glow);
    static void recompressMergedStack(const QPointer<StackDrops> &drops,
                                      const QPointer<NoteStack> &stack);

    // What the drops ask of the features beside them; their files' helpers ask it too.
    StackDropsPeers &peers;

private:
    // The steps of a drop session: its release poll; the target the window at `frame` would
    // drop on now (a loose note's target list rebuilt once it has aged); a peeked-out member's
    // own pile as one target named by the front member; whether ordering the member's window
    // must wait; and the member slid in below its tucked neighbour.
    void installDropReleaseWatchers(StackDropSession &session);
    std::optional<StackDropMath::Candidate>
    dropCandidate(StackDropSession &session, const NoteStack *stack, const Rect &frame, double now);
    QList<StackDropSession::Target> ownPileDropTargets(const NoteStack &stack,
                                                       const QUuid &draggedID) const;
    bool isMemberOrderingHeldBack(const QUuid &noteID, const NoteStack &stack) const;
    void layerDraggedMemberBelowNeighbour(const QUuid &noteID, NoteStack &stack,
                                          StackDropSession &session);
};
