#pragma once

#include "model/stacks/saved/ClosedStackSnapshot.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NoteStack;
class StackController;

// What a bubble click was on: a note's bubble or a collapsed stack's, by id.
struct BubblePeekTarget
{
    enum class Kind { Note, Stack };
    Kind kind = Kind::Note;
    QUuid id;

    static BubblePeekTarget note(const QUuid &noteID) { return {Kind::Note, noteID}; }
    static BubblePeekTarget stack(const QUuid &stackID) { return {Kind::Stack, stackID}; }
    bool operator==(const BubblePeekTarget &) const = default;
};

// Peeking a whole stack out, and bringing closed stacks back: a snapshot of a live stack as it
// closes, the stack closed last, and a live stack rebuilt from a snapshot with its windows
// flown to their frames. Made by the stack controller on first use. Main thread only.
class PeekController final : public QObject
{
    Q_OBJECT

public:
    struct WholeStackPeekState
    {
        bool isPeekedOut = false;
        // Bumped by every transition; delayed steps of an older one do nothing.
        quint64 transitionGeneration = 0;
    };

    explicit PeekController(StackController &stacks, QObject *parent = nullptr);

    QHash<QUuid, WholeStackPeekState> wholeStackPeek;
    // The stack closed last, kept for reopening it.
    std::optional<ClosedStackSnapshot> lastClosedStack;
    // The bubbled note whose window is out of its bubble.
    std::optional<QUuid> peekedBubbledNoteID;

    // Whether the last bubble interaction was on the same bubble; this one (and its note)
    // becomes the last.
    bool recordBubbleInteraction(const BubblePeekTarget &target, const QUuid &noteID);
    const std::optional<BubblePeekTarget> &lastBubbleInteractionTarget() const
    {
        return m_lastBubbleInteractionTarget;
    }
    const std::optional<QUuid> &lastBubbleInteractionNoteID() const
    {
        return m_lastBubbleInteractionNoteID;
    }

    bool isWholeStackPeekedOut(const NoteStack &stack) const;
    // What reopening the live stack needs: its members, their frames, peeks and compression.
    ClosedStackSnapshot snapshotOf(const NoteStack &stack) const;
    // A live stack from the snapshot: members with a window in the store are opened, flown to
    // the snapshot's frames and ordered; the stack is registered and a save is scheduled.
    // `activate` brings the program forward unless `quiet`; `wholeStackPeek` enters the stack
    // as peeked out. Members peeked out in the snapshot open as loose windows at their frames and
    // stay in the saved stack as closed members. Null when fewer than two members could be
    // opened into the pile.
    NoteStack *restoreClosedStack(const ClosedStackSnapshot &snapshot, bool quiet, bool activate,
                                  bool wholeStackPeek);
    // The member windows of a live, uncollapsed stack come on screen.
    void showLiveStack(NoteStack &stack, bool quiet);
    // A collapsed stack's bubble comes front at full alpha.
    void showCollapsedStack(NoteStack &stack);

    // Whole-stack peek records as collapsing and expanding meet them. Every change of
    // `wholeStackPeek` goes through `changeWholeStackPeek`, which then tells the library when
    // the set of peeked-out stacks changed and lets go of the user's hide of every stack that
    // is no longer peeked out.
    void changeWholeStackPeek(const std::function<void(QHash<QUuid, WholeStackPeekState> &)> &change);
    // An open hide or show of the stack's members goes stale and the stack counts as shown.
    void cancelWholeStackPeekTransition(const QUuid &stackID);

private:
    void wholeStackPeekDidChange(const QHash<QUuid, WholeStackPeekState> &previous);

    StackController &m_stacks;
    std::optional<BubblePeekTarget> m_lastBubbleInteractionTarget;
    std::optional<QUuid> m_lastBubbleInteractionNoteID;
};
