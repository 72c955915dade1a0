#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <optional>

class FanBubblePanel;
class NoteStore;
class NoteWindowRegistry;
class Scheduler;
class SystemSleepMonitor;
struct FanBubbleColor;
struct NoteWindowRoomContext;

// The fan bubble: the round button over the desktop that opens and closes the fan, its
// read-only mirrors on the other displays, its colour (a random one drawn anew after each
// wake, every bubble repainted when the appearance changes), and the Full Picture's hooks on
// it. Main thread only.
class FanBubbleHost : public QObject
{
    Q_OBJECT

public:
    explicit FanBubbleHost(const NoteWindowRoomContext &context);

    FanBubblePanel *fanBubblePanel() const;
    const QList<FanBubblePanel *> &fanMirrorPanels() const { return m_fanMirrorPanels; }
    void updateFanBubble(bool force);
    void hideFanBubble();
    void layoutFanBubble();
    void placeFanBubble(FanBubblePanel &panel);
    // The Spring's anchor (stacks/spring) keeps its display home as the fan bubble does.
    void trackFanBubbleDisplayHome(FanBubblePanel &panel);
    // Eases the panel's alpha over 0.22 s; at once under Reduce Motion. The completion runs
    // also without a panel.
    static constexpr double fanBubbleFadeSeconds = 0.22;
    void fadeFanBubble(double alpha, std::function<void()> completion = {});
    QString fanBubbleTintColor();
    FanBubbleColor fanBubbleColor();
    void applyFanBubbleColor();
    void storeFanBubbleOrigin(Point origin);
    // The bubble's callbacks.
    void fanBubbleTapped();
    void fanBubbleMoved(Point origin);
    Point clampFanBubbleDrag(Point proposed) const;

    // The Full Picture's hooks.
    static constexpr double fullPictureCollapseFadeSeconds = 0.3;
    void collapseFullPictureToFanBubble();
    void fullPictureWillDismiss();
    void fanBubbleClosedAfterFullPicture();
    void fadeOutFanBubbleForFullPicture();
    bool fanBubbleHeldByCollapse() const { return m_fanBubbleHeldByCollapse; }
    void setFanBubbleHeldByCollapse(bool held) { m_fanBubbleHeldByCollapse = held; }

    void clearCachedRandomFanBubbleHex() { m_cachedRandomFanBubbleHex.reset(); }
    // Where wakes from sleep are heard; a random bubble colour is drawn anew after each.
    void setFanBubbleWakeMonitor(SystemSleepMonitor *monitor);
    void installDarkModeBubbleRepaint();
    // The manager goes: the panels with it, once its windows are gone.
    void discardFanBubblePanels();

private:
    void installFanBubbleWakeObserver();
    FanBubblePanel *makeFanBubblePanel();
    FanBubblePanel *makeFanMirrorPanel();
    void takeDownFanMirror(FanBubblePanel *mirror);
    void takeDownFanMirrors();
    // "Always Show Bubble", the Full Picture's collapse or the Spring holds the bubble.
    bool fanBubbleIsWanted();
    // The panel's view takes the bubble's colour in the current appearance.
    void applyFanBubbleTheme(FanBubblePanel &panel, const FanBubbleColor &colour) const;
    // The Full Picture closes: the bubble no longer shows the fan as open.
    void resetFanBubbleOpenState();

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    QPointer<FanBubblePanel> m_fanBubblePanel;
    QList<FanBubblePanel *> m_fanMirrorPanels;
    bool m_fanBubbleHeldByCollapse = false;
    std::optional<QString> m_cachedRandomFanBubbleHex;
    bool m_fanBubbleWakeObserverInstalled = false;
    QPointer<SystemSleepMonitor> m_fanBubbleWakeMonitor;
    bool m_darkModeBubbleRepaintInstalled = false;
    std::optional<bool> m_lastRepaintedDarkMode;
};
