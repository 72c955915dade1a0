#pragma once

#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <functional>
#include <optional>

class BubbleTipPanel;
class QColor;
class QWidget;
class Scheduler;
class ScheduledTween;

// Adopted by a bubble that reacts itself when its tooltip is clicked.
class BubbleTipPressTarget
{
public:
    virtual ~BubbleTipPressTarget() = default;
    virtual void bubbleTipPressed() = 0;
};

// The one tooltip of the desktop bubbles (fan, stacks, Spring): a small borderless window
// beside the bubble the pointer rests on, wiped and faded in, following the bubble while it is
// dragged, and hiding on its own when the pointer leaves both the bubble and the tooltip or the
// bubble's window goes away. A click on it counts as a press on the bubble. A bubble calls
// hide(), sets its action, then show(); every call naming an owner other than the current one
// does nothing. Delays and animations run on the Scheduler. Main thread.
class BubbleTooltipController final : public QObject
{
    Q_OBJECT

public:
    static constexpr double gap = 8;
    static constexpr double screenMargin = 4;
    static constexpr double tooltipSlopX = 14;
    static constexpr double tooltipSlopY = 10;
    static constexpr double discSlop = 3;
    static constexpr double watchdogInterval = 0.1;
    static constexpr double dragRestoreDelay = 0.32;

    explicit BubbleTooltipController(Scheduler &scheduler, QObject *parent = nullptr);
    ~BubbleTooltipController() override;

    // The process's controller, on the main scheduler; it lives as long as the process.
    static BubbleTooltipController &shared();

    // Run after a click on the tooltip, once it is hidden. Cleared by hide().
    void setAction(std::function<void()> action) { m_action = std::move(action); }

    // `disc` is the part of `owner` the tooltip points at, in the owner's coordinates; `owner`
    // becomes the tooltip's owner.
    void show(const QString &text, QWidget *owner, const QRectF &disc, const QColor &background,
              const QColor &textColor);
    void updateText(QWidget *owner, const QString &text);
    void hide();
    // Without an owner it applies to whichever bubble holds the tooltip.
    void hideUnlessHovered(QWidget *owner = nullptr);
    void reposition(QWidget *owner);
    void beginDragSuppression(QWidget *owner);
    void endDragSuppression(QWidget *owner);
    void animatePress(QWidget *owner, bool pressed);

    QWidget *owner() const;
    // None until the first show.
    BubbleTipPanel *panel() const;
    double panelAlpha() const { return m_alpha; }
    bool isDragSuppressed() const { return m_isDragSuppressed; }

    // Placement in the design's screen space: right of the bubble when the bubble's centre lies
    // left of the visible frame's centre, never closer than 4 points to the frame's edges.
    static bool standsRightOfBubble(const Rect &disc, const Rect &visibleFrame);
    static Rect placedFrame(const Rect &disc, Size size, const Rect &visibleFrame,
                            bool rightOfBubble);

private:
    void ensurePanel();
    // Places the panel beside the owner's disc, on the given side or the one it chooses;
    // false without a screen.
    bool place(std::optional<bool> rightOfBubble = std::nullopt);
    void startWipe(bool rightOfBubble);
    void removeWipe();
    void setPanelAlpha(double alpha);
    void fadePanel(double to, double seconds, bool easeIn, std::function<void()> finished = {});
    void scheduleWatchdog();
    void watchdogTick();
    bool ownerWindowShows(double minimumAlpha) const;
    bool pointerOverTooltip() const;
    bool pointerOverDisc() const;
    void restoreAfterDrag();
    void tipPressed();

    Scheduler &m_scheduler;
    QPointer<BubbleTipPanel> m_panel;
    ScheduledTween *m_fade;
    ScheduledTween *m_wipe;
    ScheduledTween *m_press;
    ScheduledWork m_watchdog;
    ScheduledWork m_dragRestoreTimer;
    ScheduledWork m_wipeRemoval;
    bool m_isDragSuppressed = false;
    QPointer<QWidget> m_owner;
    QRectF m_presentedDisc;
    std::function<void()> m_action;
    bool m_presentedOnLeftHalf = false;
    double m_alpha = 0;
};
