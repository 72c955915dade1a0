#pragma once

#include "model/values/Geometry.h"

#include <memory>
#include <optional>

class QMenu;
class QObject;
class QUuid;
class SpringMemberRef;
class StackBubbleView;

// What a stack or note bubble asks of whoever keeps it (the stack controller). A stack bubble
// names its stack by the object it was made for; the owner knows its type. Besides the four
// questions every owner answers, each operation answers as an owner without that feature
// would: nothing happens, no Spring column, no drop target, no menu, a free hover.
class StackBubbleViewOwner
{
public:
    virtual ~StackBubbleViewOwner() = default;

    virtual bool isSpringMember(const SpringMemberRef &member) const = 0;
    // The note's window is open and seen: visible, on the desktop in view, unobscured, opaque.
    virtual bool isNoteWindowOnScreen(const QUuid &noteID) const = 0;
    // Fill the bubble again from the stack or the note it stands for.
    virtual void configureStackBubbleView(QObject &stack) = 0;
    virtual void configureNoteBubbleView(const QUuid &noteID) = 0;

    // A click, a tooltip press or an accessibility press.
    virtual void expandNoteBubble(const QUuid &) {}
    virtual void toggleStackCollapse(QObject &) {}
    // False for the second click of a double click; each call counts as a tap.
    virtual bool isFreshTap() { return true; }

    // Dragging: where the panel may stand for the wanted origin (screen space, the panel's
    // lower left), given where it stands; the drop target under the pointer lit or cleared;
    // the drop at release, true when the bubble went onto a target; else the bubble stays
    // where it was released. A note bubble passes its note and no stack, a stack bubble its
    // stack and no note.
    virtual Point clampedBubbleOrigin(Point wanted, Point) const { return wanted; }
    virtual void updateBubbleDragTarget(const std::optional<QUuid> &, QObject *) {}
    virtual void clearBubbleDragTarget() {}
    virtual bool dropDraggedBubble(const std::optional<QUuid> &, QObject *) { return false; }
    virtual void noteBubbleDidMove(const QUuid &) {}
    virtual void stackBubbleDidMove(QObject &) {}

    // Menus. The owner pops the note's menu up in the view itself; the stack's comes back,
    // without a parent, to be popped up and then dropped by the view; none when the stack has
    // no menu.
    virtual void showNoteBubbleMenu(const QUuid &, StackBubbleView &) {}
    virtual std::unique_ptr<QMenu> stackBubbleMenu(QObject &);
    // Set while a bubble's menu is open.
    virtual void setBubbleMenuTracking(bool) {}

    // Seconds the owner still holds every bubble's hover off; 0 or less when it does not.
    virtual double bubbleHoverSuppressionLeft() const { return 0; }

    // The Spring. The member reference of a stack bubble's stack.
    virtual std::optional<SpringMemberRef> springMemberRef(QObject &stack) const;
    virtual bool isSpringPinned(const SpringMemberRef &) const { return false; }
    virtual void settleSpringForInteraction() {}
    // Whether a panel origin lies in the Spring's column, within the given slack in points or
    // else the column's default slack.
    virtual bool isInSpringCatchZone(Point, std::optional<double>) const { return false; }
    // The distance between neighbouring slots of the Spring's column on its screen.
    virtual std::optional<double> springSlotSpacing() const { return std::nullopt; }
    virtual bool canReorderDockedMember(const SpringMemberRef &) const { return false; }
    virtual void reorderDockedMember(const SpringMemberRef &, Point) {}
    virtual void snapDockedMemberHome(const SpringMemberRef &) {}
    // The column's order taken when a reorder began.
    virtual bool hasSpringReorderSnapshot() const { return false; }
    virtual void clearSpringReorderSnapshot() {}
    virtual void finishSpringReorder() {}
    // A bubble dragged toward or within the column to be placed there.
    virtual bool isPlacingSpringBubble(const SpringMemberRef &) const { return false; }
    virtual void cancelSpringBubblePlacement() {}
    // True when the Spring takes this drag step.
    virtual bool updateSpringBubblePlacement(const SpringMemberRef &, Point) { return false; }
    virtual std::optional<Point> springPlacementEndSnap(const SpringMemberRef &, Point) const
    {
        return std::nullopt;
    }
    // True when the Spring took the release.
    virtual bool completeSpringBubblePlacement(const SpringMemberRef &) { return false; }
    virtual void removeBubble(const SpringMemberRef &) {}
};
