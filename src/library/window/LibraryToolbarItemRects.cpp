/*
 * Collects the rects of the widgets inside the toolbar that count as shown, judging each by its
 * whole chain of parents up to the toolbar.
 */
#include "library/window/LibraryToolbarItemRects.h"

#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QWidget>

namespace LibraryToolbarItemRects {

namespace {

bool toolbarItemIsOpaqueEnough(const QWidget &widget)
{
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(widget.graphicsEffect());
    // A widget without an effect, or with one that is switched off, counts as fully opaque.
    return !effect || !effect->isEnabled() || effect->opacity() > 0.01;
}

} // namespace

bool isShownUpTo(const QWidget &widget, const QWidget &toolbar)
{
    // Stopping at the toolbar's parent puts the toolbar itself to the test but nothing above it,
    // so a window that is not shown yet does not rule its controls out.
    const QWidget *end = toolbar.parentWidget();
    for (const QWidget *w = &widget; w && w != end; w = w->parentWidget()) {
        if (w->isHidden() || !toolbarItemIsOpaqueEnough(*w) || w->width() <= 0 || w->height() <= 0)
            return false;
    }
    return true;
}

QList<Rect> shownControlRects(const QWidget &toolbar, const QWidget &bar)
{
    QList<Rect> rects;
    // A widget is not its own ancestor in Qt, hence the separate test for equality. Mapping to the
    // bar below needs the bar as an ancestor.
    if (&toolbar != &bar && !bar.isAncestorOf(&toolbar))
        return rects;
    for (const QWidget *child : toolbar.findChildren<QWidget *>()) {
        // Popups parented to a control are windows of their own, not part of the bar.
        if (child->isWindow() || !toolbar.isAncestorOf(child) || !isShownUpTo(*child, toolbar))
            continue;
        const QPointF origin = child->mapTo(&bar, QPointF(0, 0));
        rects.append(Rect(origin.x(), origin.y(), child->width(), child->height()));
    }
    return rects;
}

} // namespace LibraryToolbarItemRects
