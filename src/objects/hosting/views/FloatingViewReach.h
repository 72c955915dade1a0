#pragma once

struct Rect;
class FloatingObjectView;
class QWidget;

// What code beyond the objects asks of a view it holds only by pointer: the widget it is, and
// the frame it keeps (FloatingObjectView::frame()). Out of the class, so those callers need not
// include it; none gives none.
QWidget *floatingViewWidget(FloatingObjectView *view);
Rect floatingViewFrame(const FloatingObjectView &view);
