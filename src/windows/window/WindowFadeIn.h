#pragma once

#include <QtCore/QList>
#include <functional>

class QObject;
class QWidget;

// Eases each top-level window's opacity from where it is to `target`, slowing at the end. The
// animation belongs to `owner`, so `finished` runs even when a window goes away on the way.
void animateWindowOpacity(QObject &owner, const QList<QWidget *> &windows, double target,
                          int durationMs, std::function<void()> finished = {});

// Up to fully opaque.
void fadeWindowIn(QWidget &window, int durationMs);
