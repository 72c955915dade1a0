/*
 * Lets the text view reach the views of its floating objects: list them, fade them, offer them to
 * assistive tools and keep them in step with the embedded title. Views come from two places: the
 * object host, which groups live views by kind, and the viewport's child list, which follows the
 * widgets themselves. Title handling is driven by events on single object views and ends in the
 * title strip.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/title/TitleStripForObjects.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"

namespace {

// The order a note lists all its views in, for export and the text-opacity redraw.
constexpr FloatingKind listingOrder[] = {
    FloatingKind::image,          FloatingKind::file,        FloatingKind::noteReference,
    FloatingKind::folderShortcut, FloatingKind::linkPreview, FloatingKind::contactCard,
    FloatingKind::video,          FloatingKind::codeBlock,   FloatingKind::textBox,
    FloatingKind::checklist,      FloatingKind::table,       FloatingKind::divider,
    FloatingKind::shape,          FloatingKind::clicker,     FloatingKind::progress,
    FloatingKind::mindMap,        FloatingKind::focusTimer,  FloatingKind::countdown,
    FloatingKind::shortcut,
};
// Checks the count only: a new kind must be added above, but a kind listed twice in place of
// another would still compile.
static_assert(std::size(listingOrder) == floatingKindCount);

} // namespace

QList<FloatingObjectView *> MirvoTextView::allFloatingObjectViews() const
{
    QList<FloatingObjectView *> views;
    // Views come out grouped by kind, not by stacking or position; a kind with no installed slot
    // adds nothing.
    for (const FloatingKind kind : listingOrder)
        if (const FloatingKindSlotBase *slot = floatingObjectHost().installedSlot(kind))
            views.append(slot->liveViews());
    return views;
}

void MirvoTextView::applyFloatingObjectAlpha(double alpha)
{
    for (const FloatingKindSlotBase *slot : floatingObjectHost().installedSlots()) {
        if (!slot->takesObjectAlpha())
            continue;
        for (FloatingObjectView *view : slot->liveViews())
            view->setObjectAlpha(alpha);
    }
}

QList<QWidget *> MirvoTextView::accessibilityChildren() const
{
    QList<QWidget *> children;
    const QList<FloatingObjectView *> objects = m_floatingObjectHost->liveViews();
    // What else the text area holds, then the objects a user can see, each once.
    for (QObject *child : viewport()->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // isHidden() tells the widget's own state and not its ancestors', so a note that is itself
        // off screen still lists its children.
        if (widget && !widget->isWindow() && !widget->isHidden() &&
            !qobject_cast<FloatingObjectView *>(widget))
            children.append(widget);
    }
    for (FloatingObjectView *view : objects) {
        // A view faded to zero is not hidden to Qt, so the alpha is tested as well.
        if (!view->isHidden() && view->objectAlpha() > 0 && !children.contains(view))
            children.append(view);
    }
    return children;
}

QList<QWidget *> MirvoTextView::floatingObjectBodyViews() const
{
    QList<QWidget *> views;
    // Qt moves a child within this list when it is raised or lowered, so the result runs from
    // bottom to top.
    for (QObject *child : viewport()->children()) {
        if (auto *view = qobject_cast<FloatingObjectView *>(child))
            views.append(view);
    }
    return views;
}

void MirvoTextView::followFloatingViewUnderTitle(QObject *watched, QEvent::Type type)
{
    auto *view = qobject_cast<FloatingObjectView *>(watched);
    if (!view || view->parentWidget() != viewport())
        return;
    // By this event the child is fully constructed, so the cast above can recognise it. Installing
    // the same filter again does not make it run twice.
    if (type == QEvent::ChildPolished) {
        view->installEventFilter(this);
        return;
    }
    // Events that arrive while the title strip is laying out are dropped, so one layout cannot
    // start another inside itself.
    if (!m_embeddedTitleAlwaysShown || titleStripForObjects().isPerformingLayout())
        return;
    // A change of stacking moves nothing, so raising the title's views again is enough; other
    // events take a full title layout.
    if (type == QEvent::ZOrderChange)
        titleStripForObjects().raiseEmbeddedTitleViews();
    else
        titleStripForObjects().layoutEmbeddedTitle(visibleTop());
}

void MirvoTextView::relayoutFloatingObjectsForWidthChange()
{
    // The host skips widths within half a point and objects under a live move or resize.
    m_floatingObjectHost->layoutWidthMayHaveChanged();
}
