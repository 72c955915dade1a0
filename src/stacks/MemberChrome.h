#pragma once

#include "model/stacks/StackValues.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>
#include <utility>

class NoteStack;
class StackRoom;

// What the note windows' chrome reads of the stacks: whether a note is in the stacks' layout,
// which peeked-out members slide, the one note whose chip is hidden, the generations of the
// stacks' content covers, how far a hovered member lifts and when a member's title close button
// keeps still. Reaches the stacks through StackRegistry. Main thread only.
class MemberChrome final
{
public:
    using ChromeSig = StackChromeSig;

    explicit MemberChrome(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // The notes entering or leaving the layout since `previousLayout` redraw their chrome,
    // unless a drag raises them when it ends.
    void refreshMemberChromeSignatures(const QHash<QUuid, Rect> &previousLayout);
    void setNoteChromeFlag(bool isSliding, const QUuid &noteID);
    void setChipSuppressedNoteID(const std::optional<QUuid> &noteID);
    // The notes' windows show their titles whatever their stack would hide.
    void forceTitlesVisible(const QList<QUuid> &noteIDs);
    qint64 nextContentCoverGeneration(const QUuid &stackID);
    qint64 contentCoverGeneration(const QUuid &stackID) const
    {
        return contentCoverGen.value(stackID);
    }
    double memberHoverLiftAmount(const NoteStack &stack) const;
    // A stacked note's title close button stays hidden while its stack is dragged or settles a
    // drag, and, unless the note heads a column of the pile, while the pile is compressed, its
    // member hover is held off or flights other than hover lifts run. Never for a note peeked
    // out or in no stack.
    bool isTitleCloseButtonHeld(const QUuid &noteID) const;
    // A stacked note that heads no column of its pile shows no hover on its close button while
    // the pile is compressed or flies.
    bool isTitleCloseHoverSuppressed(const QUuid &noteID) const;
    // A stacked note behind the front of a compressed pile, not peeked out: a locked one's
    // sealed view hides its close button.
    bool isBuriedInCompressedStack(const QUuid &noteID) const;
    // Whether the stack holding the note flies any of its members' frames now.
    bool isStackOfNoteAnimating(const QUuid &noteID) const;
    // The tucked members' resting frames by column, in stack order.
    QList<QList<std::pair<QUuid, Rect>>> memberColumnFrames(const NoteStack &stack) const;

    QHash<QUuid, ChromeSig> chromeSigCache;
    // The notes a drag raises itself once it ends.
    QSet<QUuid> deferredStackChromeBumpIDs;
    QSet<QUuid> slidingPeekIDs;
    std::optional<QUuid> chipSuppressedNoteID;
    QHash<QUuid, qint64> contentCoverGen;
};
