#pragma once

#include "FakePressMonitor.h"
#include "FakeWorkspaceMonitor.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"

#include <QtWidgets/QWidget>
#include <functional>

// The desktop as a test sets it: a pointer that stays where it is put, no stacking to read
// unless the test lends it, and window orders that succeed unless told to fail.
class FakeTitleRailEnvironment final : public TitleRailEnvironment
{
public:
    Point pointerLocation() const override { return pointer; }
    bool leftButtonPressed() const override { return leftDown; }
    bool anyButtonPressed() const override { return leftDown; }
    bool applicationIsActive() const override { return true; }
    GlobalPressMonitor &pointerMoves() const override { return moves; }
    bool reduceMotion() const override { return reducedMotion; }
    ScreenLayout screens() const override { return layout; }
    WorkspaceMonitor &workspace() const override { return desktops; }
    std::optional<QList<StackedWindow>> windowsAt(Point point, int) const override
    {
        return stacking ? stacking(point) : std::nullopt;
    }
    bool attachPanel(StackPeekActionsPanel &panel, QWidget &note, bool) override
    {
        ++attachCalls;
        return !attachFails && panel.attachTo(&note);
    }
    bool detachPanel(StackPeekActionsPanel &panel) override
    {
        panel.detach();
        return true;
    }
    bool orderPanel(QWidget &panel, QWidget &, bool) override
    {
        panel.show();
        return true;
    }
    void orderOutPanel(QWidget &panel) override { panel.hide(); }

    Point pointer{5, 5};
    bool leftDown = false;
    bool reducedMotion = false;
    bool attachFails = false;
    int attachCalls = 0;
    ScreenLayout layout{{{Rect(0, 0, 2560, 1440), Rect(0, 0, 2560, 1440)}}, 0, Point()};
    mutable FakeWorkspaceMonitor desktops;
    // Tells of no pointer activity unless the test turns it on.
    mutable FakePressMonitor moves;
    // The windows under a point, top first, when the test reads the stack out.
    std::function<std::optional<QList<StackedWindow>>(Point)> stacking;
};
