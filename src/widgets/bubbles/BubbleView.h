#pragma once

#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"
#include "widgets/WidgetAccessibility.h"
#include "widgets/bubbles/BubbleDragGesture.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtWidgets/QWidget>

class GlobalPointer;
class Scheduler;
class ScheduledTween;

// What the desktop bubbles' drawn views share: a left press on the bubble is followed to its
// release and becomes a drag of the panel past the gesture's threshold, the right button and
// the accessibility show-menu action open the bubble's menu, a press on its tooltip shows it
// pressed for a moment, and the bubble's alpha eases to where it rests. Each view says where the
// bubble is hit, what its press, drag and release do and how it looks pressed. Main thread.
class BubbleView : public QWidget, public BubbleTipPressTarget, public AccessibleActionable
{
    Q_OBJECT

public:
    static constexpr double tipPressSeconds = 0.12;

    ~BubbleView() override;

    // Where presses and drags read the pointer on screen; the window system's by default.
    void setPointer(GlobalPointer &pointer) { m_pointer = &pointer; }
    bool isDragging() const { return m_drag.hasBegun(); }
    double alpha() const { return m_alpha; }

    virtual bool hitsBubble(const QPointF &point) const = 0;
    // The bubble's menu; false where it has none.
    virtual bool accessibilityShowMenu() = 0;
    void performAccessibleNamedAction(const QString &name) override;
    // A press on the tooltip: the bubble looks pressed for tipPressSeconds.
    void bubbleTipPressed() override;

protected:
    BubbleView(double dragThreshold, Scheduler &scheduler, QWidget *parent = nullptr);

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    // The gesture's steps, each in view coordinates and on screen; the release comes after the
    // press stopped being followed.
    virtual void press(const QPointF &point, Point pointer) = 0;
    virtual void dragTo(const QPointF &point, Point pointer) = 0;
    virtual void release(const QPointF &point, Point pointer) = 0;
    // The pointer moved over the window while no press is followed.
    virtual void trackPointer(const QPointF &point) = 0;
    // The gesture ends without its release.
    virtual void abandonPress() = 0;
    // The view was taken out of its window.
    virtual void leftWindow() = 0;
    // Whether eases can show; outside it they land at once.
    virtual bool isInWindow() const = 0;
    // The whole pressed look on or off.
    virtual void showPressed(bool pressed) = 0;

    Scheduler &scheduler() const { return m_scheduler; }
    const GlobalPointer &pointer() const { return *m_pointer; }
    BubbleDragGesture &drag() { return m_drag; }
    const BubbleDragGesture &drag() const { return m_drag; }
    // True when a press was being followed.
    bool stopTrackingPress();

    void setAlphaAtOnce(double alpha);
    // Nothing when already heading within 0.001 of the target; at once under Reduce Motion or
    // outside a window.
    void easeAlphaTo(double target, double seconds);

private:
    Scheduler &m_scheduler;
    GlobalPointer *m_pointer;
    // A left press on the bubble is followed from its press to its release.
    bool m_tracksPress = false;
    BubbleDragGesture m_drag;
    double m_alpha = 1;
    // Where the alpha is heading, so that an ease reversed before its first frame turns back.
    double m_alphaTarget = 1;
    ScheduledTween *m_alphaTween;
    ScheduledWork m_tipPressEnd;
};
