#pragma once

#include <QtCore/QList>

struct StackedWindow;

// What one window at the pointer means for a hover over a stack, front to back.
enum class HoverHitStep {
    StackWindow, // a window of the stack being tested: the pointer reaches it
    PassThrough, // a window that lets the pointer through: look further down
    Blocked,     // a window that covers the stack there
    Desktop,     // nothing there, or only the desktop below every normal window
};

// The first step that does not pass through decides: a covering window keeps the pointer from
// the stack, the stack's own window or the desktop let it reach it. No step but pass-throughs,
// or none at all, reaches it too.
bool hoverStepsReachStack(const QList<HoverHitStep> &frontToBack);

// Another program's window at the pointer: the desktop covers nothing, an overlay raised above
// normal windows by an owner that `drawsPassThroughOverlays` is looked through, and any other
// window covers.
HoverHitStep classifyForeignHoverWindow(const StackedWindow &window,
                                        bool (*drawsPassThroughOverlays)(const StackedWindow &));
