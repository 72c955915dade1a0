#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NoteStack;
class QEvent;
class QMouseEvent;
class QWidget;
class QWindow;
class StackRoom;

// Presses on stack members: the routing of a left press on a member's window before it is
// delivered, the tracker that follows an undecided press to a tap, a whole-stack drag or a long
// press, the pile hit tests, the close presses on members' title buttons, and the strips' hot
// spots and presses. Reaches the stacks and the features beside them through StackRegistry.
// Main thread only.
class MemberPresses final : public QObject
{
public:
    explicit MemberPresses(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // A left press on a note's window before it is delivered; true swallows it.
    bool routeStackMemberPress(QWindow &window, QMouseEvent &event);

    // A press the routing does not decide at once is followed by a tracker until it becomes a
    // tap, a whole-stack drag, a long press or nothing (MemberPresses+Tracker.cpp,
    // StackMemberPressTracker).
    struct MemberPressSettings
    {
        // A drag moves the whole stack; the tracker also polls for a release it never hears.
        bool allowsStackDrag = false;
        // With allowsStackDrag: the member shows pressed, a tap that is not deferred waits.
        bool showsPressFeedback = false;
        // A tap becomes the pending stack title tap.
        bool defersTap = false;
        // The press lies on the title text: a deferred tap waits the full double-click
        // interval.
        bool pressOnTitleText = false;
    };
    static constexpr double memberPressDragThreshold = 6;
    static constexpr double memberPressPollInterval = 0.05;
    static constexpr double memberLongPressDelay = 0.55;
    static constexpr double memberPressFeedbackDelay = 0.15;
    // `pressPoint` is where the press was, in design screen space.
    void trackMemberPress(const QUuid &noteID, NoteStack &stack, const Point &pressPoint,
                          MemberPressSettings settings,
                          std::function<bool(NoteStack &)> longPressAction,
                          std::function<void()> tapAction);
    // A held-off front order ends a while after the gesture, unless a newer hold replaced it.
    void scheduleSuppressOrderFrontRelease(const QUuid &noteID, quint64 generation);
    // After a tap the pile's order is put back on the next turn.
    void restoreMemberZOrder(const QUuid &noteID, NoteStack &stack);

    // Whether the keyboard is in one of the stack's member windows, and in any of ours.
    bool stackOwnsKeyWindow(const NoteStack &stack) const;
    static bool applicationHoldsKeyboard();
    // Pile hit tests (MemberPresses+PileHitTests.cpp). Something other than what the pile
    // shows covers it: another program's window above the front member, or a member of the
    // stack itself; our own chrome never counts.
    bool isPileFrontObscured(const NoteStack &stack) const;
    // On the visible title text of a stacked member (design screen space).
    bool pressIsOnMemberTitle(const QUuid &noteID, const Point &screenPoint);
    // The title field in-place editing of the member uses; null without one.
    QWidget *memberTitleField(const QUuid &noteID);

    // Presses on members' close buttons (MemberPresses+ClosePress.cpp). One close press is
    // pending at a time: the button looks pressed until the pointer strays more than the slop
    // from the press, and a release on the button grown by the slop closes the note, or offers
    // a peeked-out member's close menu; never the tour's note. Without `passThrough` the
    // press's moves and release stop here.
    static constexpr double closePressSlop = 4;
    QPointer<QObject> pendingStackCloseMonitor;
    QPointer<QWidget> pendingStackCloseButton;
    void beginPendingStackClose(QWidget &button, const QUuid &noteID, bool passThrough);
    void clearPendingStackClose();
    // True consumes the event.
    bool handlePendingStackCloseEvent(const QEvent &event, bool passThrough,
                                      const QPointer<QWidget> &button, const QUuid &noteID,
                                      const Point &pressPoint);

    // The controls of buried members' titles through the strips over them
    // (MemberPresses+StripHotSpots.cpp): the close button under the pointer shows hovered, the
    // cursor says what a press would do, and a press on a close button or a peek badge goes to
    // it before the strip's own handling. The hovered close button by stack id.
    QHash<QUuid, QPointer<QWidget>> buriedHoverCloseButtons;
    void updateBuriedHoverCloseButton(const Point &point, bool clear,
                                      const std::optional<QUuid> &noteID, NoteStack &stack);
    void clearBuriedHoverCloseButton(NoteStack &stack);
    Qt::CursorShape stripCursor(const std::optional<QUuid> &noteID, const NoteStack &stack,
                                const Point &point) const;
    // True when the press was taken.
    bool stripHotSpotPress(const QUuid &noteID, NoteStack &stack, const Point &point);
    // Member strips' own presses (MemberPresses+StripPress.cpp). On a compressed stack a tap
    // decompresses it; on a pile it peeks the member out, a double click compresses the pile
    // and a long press starts custom sort. A drag moves the whole stack, a double click on the
    // title text edits it.
    void memberStripPressed(const QUuid &noteID, NoteStack &stack, int clickCount);
    // The strip's accessibility press: decompresses a compressed stack, else peeks the member
    // out with the keyboard.
    void stripAccessibilityPress(const QUuid &noteID, NoteStack &stack);

private:
    // The last press the routing decided: the next press counts its clicks from it, and the
    // double click that follows a second press shares its fate.
    struct MemberPressHistory
    {
        double time = 0;
        // The window system's timestamp in milliseconds; 0 when the event carried none.
        quint64 eventTime = 0;
        Point location;
        int clickCount = 0;
        // Compared only, never followed.
        const QWindow *window = nullptr;
        bool swallowed = false;
    };
    MemberPressHistory lastMemberPress;
    bool decideStackMemberPress(QWindow &window, QMouseEvent &event, int clickCount);
};
