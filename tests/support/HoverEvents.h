#pragma once

#include <QtGui/QEnterEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

// The pointer entering `widget` at `at` (its own coordinates), or leaving it, as the window
// system reports it, without moving the real pointer.
inline void sendHover(QWidget &widget, bool inside, QPointF at = QPointF(2, 2))
{
    if (inside) {
        QEnterEvent enter(at, at, widget.mapToGlobal(at));
        QApplication::sendEvent(&widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&widget, &leave);
    }
}
