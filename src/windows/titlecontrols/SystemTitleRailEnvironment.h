#pragma once

#include "platform/desktop/windows/WindowStack.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"

#include <QtCore/QObject>

class GlobalPointer;
class WindowStackProbe;
class WindowStacking;

// The desktop as the rail sees it through the platform layer. The window stack is read at most
// once per turn of the event loop, so one pointer tick over every note costs one read.
class SystemTitleRailEnvironment final : public TitleRailEnvironment
{
public:
    SystemTitleRailEnvironment(GlobalPointer &pointer, WindowStackProbe &stackProbe,
                               WindowStacking &stacking, WorkspaceMonitor &workspace);

    Point pointerLocation() const override;
    bool leftButtonPressed() const override;
    bool anyButtonPressed() const override;
    bool applicationIsActive() const override;
    GlobalPressMonitor &pointerMoves() const override;
    bool reduceMotion() const override;
    ScreenLayout screens() const override;
    WorkspaceMonitor &workspace() const override { return m_workspace; }
    std::optional<QList<StackedWindow>> windowsAt(Point point, int limit) const override;

    bool attachPanel(StackPeekActionsPanel &panel, QWidget &note, bool above) override;
    bool detachPanel(StackPeekActionsPanel &panel) override;
    bool orderPanel(QWidget &panel, QWidget &note, bool above) override;
    void orderOutPanel(QWidget &panel) override;

private:
    const std::optional<WindowStack> &currentStack() const;

    GlobalPointer &m_pointer;
    WindowStackProbe &m_stackProbe;
    WindowStacking &m_stacking;
    WorkspaceMonitor &m_workspace;
    mutable std::optional<std::optional<WindowStack>> m_stackThisTurn;
    // Receives the end-of-turn reset; dies with the environment, dropping a pending one.
    mutable QObject m_turnContext;
};
