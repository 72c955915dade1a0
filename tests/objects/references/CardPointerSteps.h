#pragma once

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

// Pointer steps played at a note's viewport with rising timestamps, so that a test can name
// one press the window-activating click.
struct CardPointerStep
{
    QEvent::Type type;
    QPoint at;
    Qt::KeyboardModifiers modifiers = {};
};

inline CardPointerStep pressAt(QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    return {QEvent::MouseButtonPress, at, modifiers};
}
inline CardPointerStep moveTo(QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    return {QEvent::MouseMove, at, modifiers};
}
inline CardPointerStep releaseAt(QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    return {QEvent::MouseButtonRelease, at, modifiers};
}
inline CardPointerStep doubleClickAt(QPoint at)
{
    return {QEvent::MouseButtonDblClick, at};
}

inline void playSteps(QWidget &viewport, const QList<CardPointerStep> &steps, qulonglong &clock)
{
    for (const CardPointerStep &step : steps) {
        const bool down = step.type != QEvent::MouseButtonRelease;
        const Qt::MouseButton button =
            step.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(step.type, QPointF(step.at), QPointF(step.at),
                          QPointF(viewport.mapToGlobal(step.at)), button,
                          down ? Qt::LeftButton : Qt::NoButton, step.modifiers);
        event.setTimestamp(++clock);
        QCoreApplication::sendEvent(&viewport, &event);
    }
}
