#pragma once

class QWidget;

// Eases a top-level window's opacity from where it is up to fully opaque, slowing at the end.
void fadeWindowIn(QWidget &window, int durationMs);
