#pragma once

#include <QtCore/QEasingCurve>
#include <functional>

class QWidget;
class Scheduler;

// Eases a window's opacity, replacing a fade under way; the tween goes with the window.
void tweenWindowOpacity(Scheduler &scheduler, QWidget &window, double to, double seconds,
                        QEasingCurve::Type easing, std::function<void()> finished);
