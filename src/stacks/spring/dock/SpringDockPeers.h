#pragma once

#include <QtCore/QUuid>
#include <functional>
#include <optional>

class Date;
class FanBubbleView;
class NoteStack;
class QWidget;
struct Point;
struct ScreenInfo;
struct ScreenLayout;
struct SpringDockLayout;
struct StackHoverRegistry;

// What the Spring's dock asks of the stack features beside it: the hover registry, the edge reveal
// and timed hide, the menus and the stack chrome. StackController answers for them. Main thread
// only.
class SpringDockPeers
{
public:
    virtual StackHoverRegistry &hoverRegistry() = 0;
    // Dissolving a stack for a removed bubble leaves its collapsed members hidden.
    virtual void setSuppressCollapsedReshowOnDissolve(bool on) = 0;

    // The edge reveal, the fan's reveal and the timed hide.
    virtual void actionMoveSpringRevealSide() = 0;
    virtual void adoptSpringRevealOnHoverPreference() = 0;
    virtual void armSpringSnoozeTimer() = 0;
    virtual void cancelSpringDragSettle() = 0;
    // Dragging the anchor.
    virtual Point clampSpringAnchor(Point proposed) const = 0;
    virtual void dragSpring(std::optional<Point> previous) = 0;
    virtual void disableSpringRevealOnHover() = 0;
    virtual void enableSpringRevealOnHover() = 0;
    virtual void endSpringDrag() = 0;
    virtual void endSpringSnooze() = 0;
    virtual void hideSpringWindows() = 0;
    virtual bool isFanParkedForReveal() const = 0;
    virtual bool isSpringSnoozed() const = 0;
    virtual void placeSpringForRevealOnHover() = 0;
    virtual void rebuildSpringRevealSpots() = 0;
    virtual void removeSpringRevealHintPanels() = 0;
    virtual void resetFanReveal() = 0;
    virtual bool restoreSpringSnooze(const std::optional<Date> &until) = 0;
    virtual void scheduleSpringIdleDim() = 0;
    virtual void scheduleSpringRevealHide() = 0;
    virtual void setSpringRevealHintTourEmphasis(bool on) = 0;
    virtual void setSpringRevealedByHover(bool show, double delay = 0) = 0;
    virtual void snoozeSpring(int option) = 0;
    virtual void startSpringAutoHideTimer() = 0;
    virtual void startSpringRevealMonitoring() = 0;
    virtual void stopSpringDragTimers() = 0;
    virtual void stopSpringRevealMonitoring() = 0;
    virtual void syncSpringRevealHintPanels() = 0;
    virtual void tuckSpringIntoRevealPill() = 0;
    virtual void updateSpringRevealHintVisibility(bool showPills) = 0;
    virtual void waitForSpringPillHandOff(int attemptsLeft, std::function<void()> completion) = 0;

    // The stack chrome.
    virtual void refreshStackChrome(NoteStack &stack, double duration, bool immediate) = 0;
    // The anchor's menu.
    virtual void showSpringMenu(FanBubbleView &view) = 0;

protected:
    ~SpringDockPeers() = default;
};
