/*
 * Stands in for the owners of the two strip views, so that a test can steer a strip and then read
 * back what it asked for. The public fields are the answers: a query returns the field as it is at
 * that moment. The requests append text to one shared list, so the order of calls can be compared
 * across all kinds of request. The base holds what both owners have in common, and the two final
 * classes add the handle's drags and clicks or the member's gestures.
 */
#pragma once

#include "platform/time/ManualScheduler.h"
#include "widgets/stackstrips/StackStripOwner.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <optional>

// Answers a strip as the test sets it and writes down what the strip asked to happen, one line
// per call ("drag from 10,20").
template<typename Owner> class FakeStripOwnerBase : public Owner
{
public:
    // The defaults let a press through: a live, compressed stack whose repair succeeds and where
    // no accessory takes the press.
    bool live = true;
    bool compressed = true;
    bool repairs = true;
    bool onTitleWords = false;
    bool takesAccessory = false;
    // Mouse events sent to a view change neither this nor the pointer, so a test sets both when a
    // timer or a hide will read them.
    bool primaryDown = true;
    Point pointer;
    QHash<QUuid, QString> titles;
    QList<QWidget *> members;
    // Mutable because scheduler() is const yet hands out a clock that the test and the strip both
    // change.
    mutable ManualScheduler clock;
    QStringList calls;

    bool isStackLive() const override { return live; }
    bool isCompressed() const override { return compressed; }
    Scheduler &scheduler() const override { return clock; }
    Point pointerLocation() const override { return pointer; }
    bool isPrimaryButtonDown() const override { return primaryDown; }
    Qt::CursorShape cursorAt(const std::optional<QUuid> &, Point) const override
    {
        return Qt::OpenHandCursor;
    }
    void hoverAt(const std::optional<QUuid> &, Point point) override
    {
        record(QStringLiteral("hover"), point);
    }
    void clearHover() override { calls << QStringLiteral("clear hover"); }
    bool repairBeforePress() override { return repairs; }
    void cancelPendingTitleTap() override { calls << QStringLiteral("cancel tap"); }
    bool isOnTitleWords(const QUuid &, Point) override { return onTitleWords; }
    bool takeAccessoryPress(const QUuid &, Point) override { return takesAccessory; }
    QList<QWidget *> memberWindows() const override { return members; }
    // A title that was inserted empty still counts as present; only a missing key gives nullopt.
    std::optional<QString> memberTitle(const QUuid &member) const override
    {
        return titles.contains(member) ? std::optional(titles.value(member)) : std::nullopt;
    }
    bool openMember(const QUuid &) override
    {
        calls << QStringLiteral("open");
        return true;
    }

    void record(const QString &what, Point point)
    {
        calls << QStringLiteral("%1 %2,%3").arg(what).arg(point.x).arg(point.y);
    }
    // The calls but the hover and tap bookkeeping.
    QStringList actions() const
    {
        // Drops calls by the prefix "hover" and by the whole text "cancel tap", so "clear hover"
        // stays in the list.
        QStringList kept;
        for (const QString &call : calls) {
            if (!call.startsWith(QStringLiteral("hover")) && call != QStringLiteral("cancel tap"))
                kept << call;
        }
        return kept;
    }
};

class FakeHandleStripOwner final : public FakeStripOwnerBase<StackHandleStripOwner>
{
public:
    bool handoff = false;
    // Answers both memberAt(), whatever the point, and lastTuckedMember().
    std::optional<QUuid> member;
    // The hold is recorded before this answer is returned, so a refused hold shows in the calls
    // too.
    bool holdTakes = true;
    // Keeps the latest click only; empty means that none has arrived.
    std::optional<StackStripClick> click;

    bool isInCatcherHandoff() const override { return handoff; }
    std::optional<QUuid> memberAt(Point) const override { return member; }
    std::optional<QUuid> lastTuckedMember() const override { return member; }
    bool acceptsPress(Point) override { return true; }
    void beginDragProbe() override { calls << QStringLiteral("probe"); }
    void endDragProbe() override { calls << QStringLiteral("probe ends"); }
    void beginStackDrag(Point point) override { record(QStringLiteral("drag from"), point); }
    void stackDragMoved(Point point) override { record(QStringLiteral("drag to"), point); }
    void endStackDrag(Point point) override { record(QStringLiteral("drop at"), point); }
    void handleClick(const StackStripClick &received) override
    {
        click = received;
        calls << QStringLiteral("click %1").arg(received.clickCount);
    }
    bool holdEntersCustomSort(const QUuid &) override
    {
        calls << QStringLiteral("hold");
        return holdTakes;
    }
    void showStackMenu(QWidget &strip) override
    {
        calls << QStringLiteral("stack menu");
        menuAnchor = &strip;
    }

    QWidget *menuAnchor = nullptr;
};

class FakeMemberStripOwner final : public FakeStripOwnerBase<StackMemberStripOwner>
{
public:
    bool stillHere = true;

    bool isMemberStillHere() override { return stillHere; }
    void beginMemberGesture(int clickCount) override
    {
        calls << QStringLiteral("gesture %1").arg(clickCount);
    }
    void doubleClickReleased(bool onTitle, Point point) override
    {
        record(onTitle ? QStringLiteral("edit title") : QStringLiteral("compress"), point);
    }
    void showMemberMenu(const QUuid &, Point point) override
    {
        record(QStringLiteral("menu"), point);
    }
};
