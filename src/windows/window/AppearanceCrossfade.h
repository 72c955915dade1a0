#pragma once

#include <QtCore/QList>

class QWidget;

// Lays a picture of each window as it looks now over it and fades the picture out, so that a
// change of appearance made right after eases in instead of snapping. Nothing under Reduce
// Motion.
void crossfadeAppearance(const QList<QWidget *> &windows, int durationMs);
