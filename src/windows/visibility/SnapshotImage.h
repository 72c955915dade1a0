#pragma once

class QImage;

// The still picture a note window shows while its editor is unloaded: the window's content
// scaled down, smoothly, until its longer side is at most `limit` pixels (never below 120, and
// never enlarged). A null image for a null bitmap, or when none could be made.
QImage makeSnapshotImage(const QImage &bitmap, double limit);
