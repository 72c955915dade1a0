#pragma once

#include "model/objects/FloatingCountdown.h"
#include "objects/cards/ScaledCardView.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointF>
#include <functional>
#include <memory>

class FloatingObjectVisibility;
class Scheduler;

// A countdown card over the note's text: its body (205 × 102 pt at scale 1) inside a
// transparent margin of 6 pt. It shows the title and the time left, and reports the user's
// gestures to its hosting: a press selects it, a drag moves it, the corner handles of a
// selected card scale it, the context menu deletes it.
// It ticks only while the user can see it.
class FloatingCountdownView final : public ScaledCardView
{
    Q_OBJECT

public:
    static constexpr double margin = 6;
    // The body at scale 1, and the scales it is drawn at.
    static constexpr double baseBodyWidth = 205;
    static constexpr double baseBodyHeight = 102;
    static constexpr double minimumScale = 0.75;
    static constexpr double maximumScale = 3;

    struct Delegate
    {
        std::function<void(FloatingCountdownView &)> select;
        std::function<void(FloatingCountdownView &, QPointF proposedOrigin)> move;
        std::function<void(FloatingCountdownView &)> commitMove;
        // The end of a resize that changed the body, with its new scale.
        std::function<void(FloatingCountdownView &, double scale)> commitResize;
        std::function<void(FloatingCountdownView &)> remove;
        // The current time, for the time left.
        std::function<Date()> now;
    };

    FloatingCountdownView(const FloatingCountdown &countdown, Delegate delegate,
                          Scheduler &scheduler);
    ~FloatingCountdownView() override;

    bool isTicking() const { return m_tick.isPending(); }

    QUuid countdownID() const { return objectID(); }
    const FloatingCountdown &countdown() const { return m_countdown; }
    void setCountdown(const FloatingCountdown &countdown);

    QString accessibleLabel() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;

    // "3 days 4 hours", "12 minutes", "Finished": the time left, in words.
    static QString timeLeftText(double secondsLeft);

protected:
    void paintCard(QPainter &painter) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void gestureSelect() override;
    void gestureMove(QPointF proposedOrigin) override;
    void gestureCommitMove() override;
    void gestureCommitResize(double scale) override;
    bool event(QEvent *event) override;

private:
    void visibilityChanged();
    void armTick();

    FloatingCountdown m_countdown;
    Scheduler &m_scheduler;
    std::unique_ptr<FloatingObjectVisibility> m_visibility;
    ScheduledWork m_tick;
    Delegate m_delegate;
};
