#pragma once

#include "model/values/Geometry.h"
#include "model/values/ScreenLayout.h"

#include <QtCore/QList>
#include <optional>

class GlobalPressMonitor;
class QWidget;
class StackPeekActionsPanel;
class WorkspaceMonitor;

// What the title-controls rail reads of the desktop and asks of the window system. The
// system's answers come from the platform layer; tests lend their own.
class TitleRailEnvironment
{
public:
    virtual ~TitleRailEnvironment() = default;

    // The pointer and its buttons, in the design's screen space.
    virtual Point pointerLocation() const = 0;
    virtual bool leftButtonPressed() const = 0;
    virtual bool anyButtonPressed() const = 0;
    virtual bool applicationIsActive() const = 0;
    // Tells of the pointer moving or a button going down anywhere on the desktop, where the
    // window system can.
    virtual GlobalPressMonitor &pointerMoves() const = 0;
    virtual bool reduceMotion() const = 0;
    virtual ScreenLayout screens() const = 0;
    // Reports switches of the desktop in view.
    virtual WorkspaceMonitor &workspace() const = 0;

    // One window under a point, from the top of the stack down: one of ours, or another
    // program's (a desktop-type window counts as the desktop).
    struct StackedWindow
    {
        QWidget *ours = nullptr;
        bool desktop = false;
    };
    // At most `limit` windows under the point, top first; none when the window stack cannot be
    // read here, which counts as nothing covering the point.
    virtual std::optional<QList<StackedWindow>> windowsAt(Point point, int limit) const = 0;

    // Ties the panel to the note window (it follows the note and joins its desktops) and
    // stacks it just above or below it; false when the window system refused or a window is
    // gone. Detaching leaves the panel where it is.
    virtual bool attachPanel(StackPeekActionsPanel &panel, QWidget &note, bool above) = 0;
    virtual bool detachPanel(StackPeekActionsPanel &panel) = 0;
    // Shows the panel without activating it, stacked relative to the note.
    virtual bool orderPanel(QWidget &panel, QWidget &note, bool above) = 0;
    virtual void orderOutPanel(QWidget &panel) = 0;

    // The desktop's: the pointer through Qt and the X server, the stack from the X server.
    static TitleRailEnvironment &system();
};
