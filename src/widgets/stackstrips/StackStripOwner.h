#pragma once

#include "model/values/Geometry.h"
#include "platform/time/Clock.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtCore/Qt>
#include <optional>

class QWidget;
class Scheduler;

// What the strips of a compressed stack ask of the stack they stand over; the stack controller
// answers for one stack, held weakly. Points are in design screen space. Once the stack is gone
// `isStackLive` is false and a strip does nothing more.
class StackStripOwner
{
public:
    virtual ~StackStripOwner() = default;

    virtual bool isStackLive() const = 0;
    virtual bool isCompressed() const = 0;
    virtual Scheduler &scheduler() const = 0;
    virtual Point pointerLocation() const = 0;
    virtual bool isPrimaryButtonDown() const = 0;

    // Arrow over a buried member's title controls, a pointing hand in custom sort, else an open
    // hand.
    virtual Qt::CursorShape cursorAt(const std::optional<QUuid> &member, Point point) const = 0;
    // The pointer moved over the strip: a buried member's title close button under it shows
    // hovered and the stack's hover chrome follows it; and none does.
    virtual void hoverAt(const std::optional<QUuid> &member, Point point) = 0;
    virtual void clearHover() = 0;

    // A press on a stack out of step with its windows heals it first; false when it went.
    virtual bool repairBeforePress() = 0;
    virtual void cancelPendingTitleTap() = 0;
    virtual bool isOnTitleWords(const QUuid &member, Point point) = 0;
    // A custom-sort tap, or a buried title control (close button, peek badge) took the press.
    virtual bool takeAccessoryPress(const QUuid &member, Point point) = 0;

    // The stack's tucked member windows, front first: without a compositor a strip paints them
    // where it lies over them.
    virtual QList<QWidget *> memberWindows() const = 0;

    // The note's display title; none once the store no longer has it.
    virtual std::optional<QString> memberTitle(const QUuid &member) const = 0;
    // Decompresses the stack, or peeks the member out; false when the stack is gone.
    virtual bool openMember(const QUuid &member) = 0;
};

// A press on the handle strip that ended as a click, as it was pressed.
struct StackStripClick
{
    std::optional<QUuid> member;
    int clickCount = 1;
    bool onTitleWords = false;
    Point pressPoint;
    Clock::Instant pressTime{};
};

class StackHandleStripOwner : public StackStripOwner
{
public:
    // The stack hands over from compressed to pile and the strip still catches it.
    virtual bool isInCatcherHandoff() const = 0;
    // While compressed or in handoff the member whose strip band holds the point, else the
    // last tucked member.
    virtual std::optional<QUuid> memberAt(Point point) const = 0;
    // The last member in stack order that is not peeked out.
    virtual std::optional<QUuid> lastTuckedMember() const = 0;
    // False when the press lies too far off where the strip belongs; the strip moves back.
    virtual bool acceptsPress(Point point) = 0;
    // A press that may still become a stack drag counts while it lasts.
    virtual void beginDragProbe() = 0;
    virtual void endDragProbe() = 0;
    // The whole-stack drag from where the press was, the pointer on the way, and its end.
    virtual void beginStackDrag(Point pressPoint) = 0;
    virtual void stackDragMoved(Point point) = 0;
    virtual void endStackDrag(Point point) = 0;
    virtual void handleClick(const StackStripClick &click) = 0;
    // A press held still on a member of a pile in handoff: true when it entered custom sort.
    virtual bool holdEntersCustomSort(const QUuid &member) = 0;
    // The stack's menu, hung from the strip.
    virtual void showStackMenu(QWidget &strip) = 0;
};

class StackMemberStripOwner : public StackStripOwner
{
public:
    // The strip's member, still of this stack once a frozen drag has settled.
    virtual bool isMemberStillHere() = 0;
    // The controller follows the press's drag and release from here.
    virtual void beginMemberGesture(int clickCount) = 0;
    // The second release of a double click on a pile: the title editor on the title words,
    // else the stack compresses.
    virtual void doubleClickReleased(bool onTitleWords, Point pressPoint) = 0;
    // The member's menu at the point, without bringing its window forward.
    virtual void showMemberMenu(const QUuid &member, Point point) = 0;
};
