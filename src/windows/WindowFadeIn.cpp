/*
 * Runs a QVariantAnimation on the window's opacity; the window owns the animation, which deletes
 * itself when it stops, so a caller has nothing to keep or free.
 */
#include "windows/WindowFadeIn.h"

#include <QtCore/QVariantAnimation>
#include <QtWidgets/QWidget>

void fadeWindowIn(QWidget &window, int durationMs)
{
    auto *fade = new QVariantAnimation(&window);
    fade->setDuration(durationMs);
    fade->setStartValue(window.windowOpacity());
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(
        fade, &QVariantAnimation::valueChanged, &window,
        [target = &window](const QVariant &alpha) { target->setWindowOpacity(alpha.toDouble()); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
