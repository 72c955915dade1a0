/*
 * Fades a group of windows with one animation whose progress runs from 0 to 1. Each window maps
 * that progress onto its own range, so windows with different starting opacities reach the target
 * together.
 */
#include "windows/window/WindowFadeIn.h"

#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>
#include <QtWidgets/QWidget>

void animateWindowOpacity(QObject &owner, const QList<QWidget *> &windows, double target,
                          int durationMs, std::function<void()> finished)
{
    // Guarded pointers, because a window may be deleted during the fade; it is then skipped.
    QList<std::pair<QPointer<QWidget>, double>> starts;
    for (QWidget *window : windows)
        starts.append({window, window->windowOpacity()});
    auto *fade = new QVariantAnimation(&owner);
    fade->setDuration(durationMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(fade, &QVariantAnimation::valueChanged, &owner,
                     [starts, target](const QVariant &progress) {
                         // From 0.4 to a target of 1.0, a progress of 0.5 gives 0.7.
                         for (const auto &[window, start] : starts) {
                             if (window)
                                 window->setWindowOpacity(start +
                                                          (target - start) * progress.toDouble());
                         }
                     });
    if (finished)
        QObject::connect(fade, &QAbstractAnimation::finished, &owner, std::move(finished));
    // The animation deletes itself at the end. If the owner is destroyed first it goes too, and
    // `finished` does not run.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void fadeWindowIn(QWidget &window, int durationMs)
{
    animateWindowOpacity(window, {&window}, 1.0, durationMs);
}
