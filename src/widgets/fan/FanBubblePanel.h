#pragma once

#include "model/fan/FanBubbleDisplayHome.h"
#include "widgets/bubbles/DesktopBubblePanel.h"

#include <functional>

class FanBubbleView;
class Scheduler;
class VirtualDesktops;

// The small borderless window that carries a FanBubbleView: the fan bubble, the Spring's anchor
// bubble and the Spring's mirror bubbles on other displays. 67.2 points square, on top of the
// floating windows, on every desktop, never taking the keyboard; only the disc, the badge and
// the shown buttons take clicks (the window's input region), the rest reaches the windows below.
// It remembers a per-display
// home (where it sat on which display) so its owner can put it back after displays change;
// where and when it shows is its owner's. Main thread.
class FanBubblePanel final : public DesktopBubblePanel
{
    Q_OBJECT

public:
    // Tests lend their own scheduler and desktops; by default the application's.
    FanBubblePanel(std::function<void()> onTap, std::function<void(Point)> onMoved);
    FanBubblePanel(std::function<void()> onTap, std::function<void(Point)> onMoved,
                   Scheduler &scheduler, VirtualDesktops &desktops);
    ~FanBubblePanel() override;

    FanBubbleView &bubbleView() const { return *m_view; }

    bool isOrderedIn() const { return isVisible(); }
    // Every click passes through while set (a parked bubble waiting for its reveal).
    void setIgnoresMouseEvents(bool ignores);
    bool ignoresMouseEvents() const { return m_ignoresMouseEvents; }

    // The display home.
    const FanBubbleDisplayHome &displayHome() const { return m_home; }
    void recordDisplayHome(const QList<ScreenInfo> &screens);
    bool displayHomeScreenIsMissing(const QList<ScreenInfo> &screens) const;
    std::optional<Point> translatedDisplayHomeOrigin(const QHash<QString, Rect> &framesByNumber);
    // Records the home once, then again after every move of the panel, except while
    // `suppressed` answers true (displays are changing). A second call does nothing.
    void installDisplayHomeObserver(std::function<bool()> suppressed,
                                    std::function<QList<ScreenInfo>()> screens);
    bool hasDisplayHomeObserver() const { return bool(m_homeScreens); }

protected:
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void originChanged() override;
    void fadedOutChanged() override;

private:
    void updateInputRegion();
    bool takesClicks() const;
    void recordHomeAfterMove();

    FanBubbleView *m_view;
    bool m_ignoresMouseEvents = false;
    FanBubbleDisplayHome m_home;
    std::function<bool()> m_homeSuppressed;
    std::function<QList<ScreenInfo>()> m_homeScreens;
};
