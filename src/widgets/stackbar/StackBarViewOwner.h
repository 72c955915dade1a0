#pragma once

#include "model/values/Geometry.h"

class QPoint;
class QWidget;

// What a stack bar asks of whoever keeps it (the stack controller, for one stack). The bar
// acts only while `hasStack` holds; the questions answer false once the stack is gone.
class StackBarViewOwner
{
public:
    virtual ~StackBarViewOwner();

    virtual bool hasStack() const = 0;
    virtual bool isStackCompressed() const = 0;
    virtual bool membersFloatOnTop() const = 0;
    virtual bool isSpringEnabled() const = 0;
    // False for the second click of a double click; each call counts as a tap.
    virtual bool isFreshStackTap() = 0;

    // Through the geometry guard, retried by the owner when refused now.
    virtual void recallPeekedNotes() = 0;
    virtual void compressStack() = 0;
    virtual void decompressStack() = 0;
    virtual void collapseStack() = 0;
    virtual void toggleWholeStackPeek() = 0;

    // The menus the owner pops up at a point in Qt's global coordinates: the stack's (the More
    // button, below it, and a right click, at the pointer) and the close-or-unstack choice (below
    // the Close button). Until the stack has a menu of its own, the stack's may be the front
    // member's title-band menu.
    virtual void showStackMenu(QWidget &anchor, const QPoint &global);
    virtual void showCloseMenu(QWidget &anchor, const QPoint &global);

    // A press on the bar began or ended: the member hover lift is cleared on the first, and the
    // stack's count of manual drag probes goes up and, never below 0, down again.
    virtual void beginDragProbe() = 0;
    virtual void endDragProbe() = 0;
    // A press moved far enough: the whole-stack drag from where it began, each pointer step
    // (dropped when the stack has no drag session) and the release. Screen space.
    virtual void dragStack(Point start) = 0;
    virtual void updateStackDrag(Point pointer) = 0;
    virtual void endStackDrag(Point pointer) = 0;
};
