#pragma once

struct Rect;
class FloatingObjectView;
class QObject;
class QRectF;
class QWidget;

// What code beyond the objects asks of a view it holds only by pointer: the widget it is, and
// the frame it keeps (FloatingObjectView::frame()). Out of the class, so those callers need not
// include it; none gives none.
QWidget *floatingViewWidget(FloatingObjectView *view);
const QWidget *floatingViewWidget(const FloatingObjectView *view);
// The object as an object's view; none for any other object.
FloatingObjectView *asFloatingView(QObject *object);
Rect floatingViewFrame(const FloatingObjectView &view);
// The drawn object without its margin, in the widget's own coordinates
// (FloatingObjectView::bodyRect()).
QRectF floatingViewBodyRect(const FloatingObjectView &view);
bool isFloatingViewSelected(const FloatingObjectView &view);
void setFloatingViewSelected(FloatingObjectView &view, bool selected);
void setFloatingViewFrame(FloatingObjectView &view, const Rect &frame);
// The opacity the whole object is drawn with (FloatingObjectView::objectAlpha()).
double floatingViewAlpha(const FloatingObjectView &view);
void setFloatingViewAlpha(FloatingObjectView &view, double alpha);
