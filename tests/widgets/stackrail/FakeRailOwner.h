/*
 * Stands in for a rail's owner in tests: its yes or no answers come from plain fields a test sets,
 * and requests are appended to one log as short strings in call order. Drag calls add their point
 * to a second list as well.
 */
#pragma once

#include "widgets/stackrail/StackActionRailOwner.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>

// Keeps one stack's rail and writes down what the rail asks of it.
struct FakeRailOwner : StackActionRailOwner
{
    bool stackMenuOpenOrClosedWithin(double seconds) const override
    {
        // Zero or negative seconds give false even with the flag set; the length of a positive
        // span makes no difference.
        return menuRecentlyOpen && seconds > 0;
    }
    bool springEnabled() const override { return spring; }
    bool isDarkMode() const override { return dark; }
    bool hasPeekedOutMembers(QObject &) const override { return peekedOut; }

    void showStackCloseMenu(QObject &, QWidget &) override { calls << "close-menu"; }
    void recallPeekedNotes(QObject &) override { calls << "recall"; }
    void collapseOrPeekStack(QObject &) override { calls << "collapse"; }
    void openLibrary() override { calls << "library"; }
    void showStackMenu(QObject &, QWidget &) override { calls << "more-menu"; }

    bool beginStackDrag(QObject &, Point at) override
    {
        calls << "drag-begin";
        dragPoints << at;
        // The attempt is logged before it is answered, so a refused drag still leaves
        // "drag-begin".
        return acceptsDrag;
    }
    void moveStackDrag(QObject &, Point at) override
    {
        calls << "drag-move";
        dragPoints << at;
    }
    void endStackDrag(QObject &, Point at) override
    {
        calls << "drag-end";
        dragPoints << at;
    }

    bool menuRecentlyOpen = false;
    bool spring = true;
    bool dark = false;
    bool peekedOut = false;
    bool acceptsDrag = true;
    QStringList calls;
    QList<Point> dragPoints;
};
