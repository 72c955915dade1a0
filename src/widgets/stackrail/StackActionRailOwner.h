#pragma once

#include "model/values/Geometry.h"

class QObject;
class QWidget;

// What a stack's action rail asks of whoever keeps it (the stack controller). The rail names
// its stack by the object it was made for; the owner knows its type. Each operation answers as
// an owner without that feature would: nothing happens, no drag, light chrome.
class StackActionRailOwner
{
public:
    virtual ~StackActionRailOwner() = default;

    // The one owner that has none of the features, for a rail nobody keeps yet.
    static StackActionRailOwner &none();

    // Whether the stack menu is open or closed less than the given seconds ago: a press that
    // closes or follows it is ignored.
    virtual bool stackMenuOpenOrClosedWithin(double) const { return false; }

    virtual bool springEnabled() const { return false; }
    virtual bool isDarkMode() const { return false; }
    virtual bool hasPeekedOutMembers(QObject &) const { return false; }

    // Chip actions, anchored at the chip where a menu opens.
    virtual void showStackCloseMenu(QObject &, QWidget &) {}
    virtual void recallPeekedNotes(QObject &) {}
    // Folds the stack into its bubble with the Spring on, else peeks the whole stack.
    virtual void collapseOrPeekStack(QObject &) {}
    virtual void openLibrary() {}
    virtual void showStackMenu(QObject &, QWidget &) {}

    // The whole-stack drag from the rail, at the pointer in screen space: true when a drag now
    // runs; the owner marks the rail as the drag's owner while it does.
    virtual bool beginStackDrag(QObject &, Point) { return false; }
    virtual void moveStackDrag(QObject &, Point) {}
    virtual void endStackDrag(QObject &, Point) {}
};
