#pragma once

#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class StackRoom;
struct Point;
struct Rect;
struct ScreenInfo;

// Where a pile stands: a member's frame, the union of the tucked members' frames, the screen
// of its topmost window, the area the hover listens in, the grip beside a peeked-out member,
// which side of the pile a member sits on and its last tucked member. Reaches the stacks
// through StackRegistry. Main thread only.
class PileGeometry final
{
public:
    explicit PileGeometry(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // `live` reads the window's frame rather than the resting layout.
    std::optional<Rect> memberFrame(const QUuid &noteID, bool live) const;
    // The union of the tucked members' frames (live: their windows').
    std::optional<Rect> pileFrame(const NoteStack &stack, bool live = true) const;
    std::optional<ScreenInfo> screenForStack(const NoteStack &stack) const;
    bool pointerOnStackChrome(const NoteStack &stack, Point point) const;
    std::optional<Rect> pileHoverRect(const NoteStack &stack) const;
    // The zero rectangle when the note's window is missing or hidden.
    Rect peekChipZone(const QUuid &noteID) const;
    bool memberSitsRightOfPile(const QUuid &noteID) const;
    // Among the stack's members laid out in the note's column (left edges within half a point
    // of its own, the note included), the lowest; the first in stack order on a tie, none when
    // the note has no layout frame.
    std::optional<QUuid> columnBottomMember(const QUuid &noteID, const NoteStack &stack) const;
    // The last member in stack order that is not peeked out; none when every member is.
    std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const;
};
