/*
 * Adds up the sideways wheel movement on a widget and calls onSwipe once per gesture when the sum
 * reaches the threshold. The sum, the fired flag and the last time stamp carry over between
 * events; a begin or end phase, or a pause on devices without phases, starts afresh.
 */
#include "widgets/input/HorizontalSwipeCatcher.h"

#include <QtCore/QPointer>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QWidget>
#include <cmath>

HorizontalSwipeCatcher &HorizontalSwipeCatcher::install(QWidget &widget,
                                                        std::function<void(int)> onSwipe)
{
    auto *catcher = new HorizontalSwipeCatcher(widget);
    catcher->onSwipe = std::move(onSwipe);
    return *catcher;
}

HorizontalSwipeCatcher::HorizontalSwipeCatcher(QWidget &widget) : QObject(&widget)
{
    widget.installEventFilter(this);
}

bool HorizontalSwipeCatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel)
        return handleWheel(*static_cast<QWheelEvent *>(event));
    return QObject::eventFilter(watched, event);
}

void HorizontalSwipeCatcher::resetGesture()
{
    m_accumulatedDeltaX = 0;
    m_hasFiredForCurrentGesture = false;
}

bool HorizontalSwipeCatcher::handleWheel(const QWheelEvent &event)
{
    const bool precise = !event.pixelDelta().isNull();
    // Without pixel deltas, 120 angle units, one usual wheel notch, count as pointsPerLine.
    const QPointF delta = precise ? QPointF(event.pixelDelta())
                                  : QPointF(event.angleDelta()) / 120.0 * pointsPerLine;
    // Mainly vertical movement goes on to the widget, as does an event with no movement at all.
    if (std::abs(delta.x()) <= dominance * std::abs(delta.y()))
        return false;
    const Qt::ScrollPhase phase = event.phase();
    // Momentum after the fingers lift is swallowed uncounted, so one flick cannot step again.
    if (phase == Qt::ScrollMomentum)
        return true;
    const quint64 timestamp = event.timestamp();
    // Time stamps are in milliseconds.
    const bool pausedBefore =
        !m_hasSeenWheel || timestamp - m_lastWheelTimestamp > quint64(gestureGapSeconds * 1000);
    if (phase == Qt::ScrollBegin || (phase == Qt::NoScrollPhase && pausedBefore))
        resetGesture();
    m_lastWheelTimestamp = timestamp;
    m_hasSeenWheel = true;
    const bool ends = phase == Qt::ScrollEnd;
    // The rest of a gesture that has fired is swallowed.
    if (m_hasFiredForCurrentGesture) {
        if (ends)
            resetGesture();
        return true;
    }
    m_accumulatedDeltaX += delta.x();
    if (std::abs(m_accumulatedDeltaX) >= threshold) {
        m_hasFiredForCurrentGesture = true;
        const QPointer<HorizontalSwipeCatcher> self(this);
        // A negative sum gives 1, a positive one -1.
        if (onSwipe)
            onSwipe(m_accumulatedDeltaX < 0 ? 1 : -1);
        // The step may have taken the widget, and this catcher with it.
        if (!self)
            return true;
    }
    if (ends)
        resetGesture();
    return true;
}
