#pragma once

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>

// Sends the press to the window and tells whether the application's filters, which see it
// first, swallowed it: one that does keeps it from the window, which would otherwise take it.
inline bool sendAndReportSwallowed(QWindow &window, QMouseEvent &event)
{
    bool delivered = false;
    struct Witness : QObject
    {
        bool *seen;
        explicit Witness(bool *seen) : seen(seen) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonPress)
                *seen = true;
            return false;
        }
    } witness(&delivered);
    window.installEventFilter(&witness);
    QCoreApplication::sendEvent(&window, &event);
    window.removeEventFilter(&witness);
    return !delivered;
}
