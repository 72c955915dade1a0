/*
 * Stands in for the stack behind the bar, so that a test can set what the bar is told and read
 * back what it asked for. State queries answer from plain public fields. Requests append a word to
 * one shared log in the order they arrive, which lets a test compare a whole sequence at once;
 * drag steps and probes are kept apart from it.
 */
#pragma once

#include "widgets/stackbar/StackBarViewOwner.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

// Records what the bar asks for; the stack's state is set by the test.
class FakeStackBarOwner final : public StackBarViewOwner
{
public:
    bool hasStack() const override { return stackExists; }
    bool isStackCompressed() const override { return stackExists && compressed; }
    bool membersFloatOnTop() const override { return stackExists && floating; }
    bool isSpringEnabled() const override { return springEnabled; }
    // Logged although it is a query, so a test can tell a tap that was asked about and refused
    // from one never asked about.
    bool isFreshStackTap() override
    {
        calls.append(QStringLiteral("tap"));
        return freshTap;
    }
    void recallPeekedNotes() override { calls.append(QStringLiteral("recall")); }
    void compressStack() override { calls.append(QStringLiteral("compress")); }
    void decompressStack() override { calls.append(QStringLiteral("decompress")); }
    void collapseStack() override { calls.append(QStringLiteral("collapse")); }
    void toggleWholeStackPeek() override { calls.append(QStringLiteral("peek")); }
    void showStackMenu(QWidget &anchor, const QPoint &global) override
    {
        calls.append(QStringLiteral("stack menu"));
        menuAnchor = &anchor;
        menuPoint = global;
    }
    void showCloseMenu(QWidget &anchor, const QPoint &global) override
    {
        calls.append(QStringLiteral("close menu"));
        menuAnchor = &anchor;
        menuPoint = global;
    }
    void beginDragProbe() override { ++probes; }
    // Stops at zero, so a count of 0 means that no probe is open.
    void endDragProbe() override
    {
        if (probes > 0)
            --probes;
    }
    void dragStack(Point start) override
    {
        calls.append(QStringLiteral("drag"));
        dragStart = start;
    }
    // Kept out of the log, whose length then does not depend on the number of mouse moves.
    void updateStackDrag(Point pointer) override { dragSteps.append(pointer); }
    void endStackDrag(Point pointer) override
    {
        calls.append(QStringLiteral("end drag"));
        dragEnd = pointer;
    }

    bool stackExists = true;
    bool compressed = false;
    bool floating = false;
    bool springEnabled = true;
    bool freshTap = true;
    int probes = 0;
    QList<QString> calls;
    Point dragStart;
    QList<Point> dragSteps;
    Point dragEnd;
    QWidget *menuAnchor = nullptr;
    QPoint menuPoint;
};
