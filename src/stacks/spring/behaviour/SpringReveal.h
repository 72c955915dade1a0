#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <functional>
#include <optional>

class ClockChangeMonitor;
class Date;
class SpringRevealHintPanel;
class StackRoom;
class SystemSleepMonitor;
struct ScreenInfo;
struct SpringRevealSpot;

// The Spring's edge reveal and its timed hide, and the fan bubble's edge reveal: the pills at
// the screen edges, the pointer poll that reveals what waits behind them, the snooze and its
// alarm, dragging the anchor with the column trailing, auto-hide, idle dimming and what the
// preferences change. Reaches the stacks and the features beside it through StackRegistry.
// Main thread only.
class SpringReveal final : public QObject
{
    Q_OBJECT

public:
    explicit SpringReveal(const StackRoom &room);
    ~SpringReveal() override;
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // Hiding the Spring for a time (+Snooze.cpp). A snooze
    // lasts until `snoozedUntil`, a wall-clock date kept in the stacks file; an alarm that also
    // looks again after sleep and clock changes ends it. Docking a new bubble ends it early. Hides
    // the Spring for 10 minutes, 1, 3 or 24 hours (option 0 to 3).
    void snoozeSpring(int option);

    // True while a snooze is recorded, even past its end until the alarm has run.
    bool isSpringSnoozed() const;
    void endSpringSnooze();

    // The saved end at launch: true when the Spring stays hidden.
    bool restoreSpringSnooze(const std::optional<Date> &until);

    // Every Spring window off screen and every pending Spring step stale; windows are left
    // opaque and taking clicks, so a later show only places and orders them front.
    void hideSpringWindows();
    void armSpringSnoozeTimer();
    void springSnoozeTimerFired();

    // Back folded to its anchor, or behind its pills when it reveals on hover.
    void showSpringAfterSnooze();

    // The application's sleep and clock-change monitors; either may be null.
    void followSpringSnoozeTimeSources(SystemSleepMonitor *sleep, ClockChangeMonitor *clockChanges);

    // The reveal pills (+RevealPills.cpp): one pill per
    // reveal spot at the screen edges, tinted in the Spring's colour, faded in when the pill phase
    // shows them.
    SpringRevealSpot springRevealSpot(bool rightEdge, const ScreenInfo &screen,
                                      double verticalFraction, double lengthFactor) const;
    void rebuildSpringRevealSpots();
    void syncSpringRevealHintPanels();
    void updateSpringRevealHintVisibility(bool showPills);
    void removeSpringRevealHintPanels();
    void springPillSizePreferenceDidChange();

    // The hover reveal switched on and off, showing and hiding
    // (+Reveal.cpp).
    void setSpringRevealedByHover(bool show, double delay = 0);
    void scheduleSpringRevealHide();
    void enableSpringRevealOnHover();
    void adoptSpringRevealOnHoverPreference();
    void disableSpringRevealOnHover();
    void placeSpringForRevealOnHover();

    // The hover reveal: where an anchor at `anchorOrigin` waits on `screen`, keeping its side and
    // its height within the usable area; none when no display holds the anchor's centre.
    std::optional<Point> springRevealTarget(const ScreenInfo &screen, Point anchorOrigin) const;

    // The reveal side (+RevealSide.cpp): the menu's side
    // switch folds the Spring into the other side's corner.
    void actionMoveSpringRevealSide();
    void moveSpringRevealCorner(Point origin);

    // The reveal poll (+RevealPoll.cpp): a pointer tick while
    // the Spring waits behind its pills, a display observer, and the reveals it starts.
    void startSpringRevealMonitoring();
    void stopSpringRevealMonitoring();
    std::optional<Rect> activeSpringRevealScreenFrame() const;
    void springRevealTick();
    void revealSpringAtSpot(const SpringRevealSpot &spot);
    void moveRevealedSpring(const SpringRevealSpot &spot);
    void revealSpringFromPill(SpringRevealHintPanel &pill);
    void waitForSpringPillHandOff(int attemptsLeft, std::function<void()> completion);

    // Dragging the anchor (+Drag.cpp) with the column
    // trailing and the snap to a corner at the end (+Trail.cpp).
    Point clampSpringAnchor(Point proposed) const;
    void dragSpring(std::optional<Point> previous);
    void endSpringDrag();
    void cancelSpringDragSettle();
    void stopSpringDragTimers();
    std::pair<Point, Point> springAnchorCorners(const ScreenInfo &screen) const;
    void springColumnFollow(bool rigid);
    void springTrailStep(double dt);
    void snapSpringAfterDrag();
    void settleSpringColumn();

    // Auto-hide, idle dimming and the settings' reactions
    // (+AutoHide.cpp, +IdleDim.cpp,
    // +SettingsReactions.cpp).
    void startSpringAutoHideTimer();
    void springAutoHideTick();
    void scheduleSpringIdleDim();
    void springSidePreferenceDidChange();
    void springAutoHidePreferenceDidChange();

    // The fan edge reveal (+FanReveal.cpp, +FanRevealTick.cpp): while the
    // Spring preference is on and no Spring is formed the fan bubble waits at its corner, and
    // pointing with intent at a display's edge pill reveals it there.
    void syncFanRevealWithPreferences();
    void enableFanReveal();
    void disableFanReveal();
    void resetFanReveal();
    void startFanRevealMonitoring();
    void stopFanRevealMonitoring();
    void fanBubbleCornerDidChange();
    void fanRevealScreensDidChange();
    void fanRevealCornerMoved(Point origin);
    void rebuildFanRevealSpots();
    void fanPillSizePreferenceDidChange();
    std::optional<Rect> fanRevealCurrentScreenFrame() const;
    void fanRevealTick();
    void setFanRevealedByHover(bool revealed);
    void revealFanAtSpot(const SpringRevealSpot &spot);
    void moveRevealedFanToSpot(const SpringRevealSpot &spot);
    void finishFanHandOffToPill(quint64 generation);

    // The pills (+FanRevealPills.cpp).
    void syncFanRevealHintPanels();
    void updateFanRevealPillVisibility(bool showPills);
    void refreshFanRevealPillColors();
    void removeFanRevealHintPanels();
    void fanRevealPillAccessibilityPress(SpringRevealHintPanel &pill);
};
