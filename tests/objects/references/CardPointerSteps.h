#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

// Pointer steps played on a note's viewport as the window would send them, for the tables of
// the reference card tests.
namespace CardPointerSteps {

struct Step
{
    QEvent::Type type;
    QPoint at;
    Qt::KeyboardModifiers modifiers = {};
};

inline Step press(QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    return {QEvent::MouseButtonPress, at, modifiers};
}
inline Step move(QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    return {QEvent::MouseMove, at, modifiers};
}
inline Step release(QPoint at)
{
    return {QEvent::MouseButtonRelease, at};
}

// Each step gets the next timestamp after `clock`.
inline void play(QWidget &viewport, const QList<Step> &steps, qulonglong &clock)
{
    for (const Step &step : steps) {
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

} // namespace CardPointerSteps
