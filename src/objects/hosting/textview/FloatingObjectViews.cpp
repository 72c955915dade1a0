/*
 * Gives the text view's other code one place to ask about the floating objects over a note. Most
 * questions go straight to the object host; the rest walk either the installed kind slots or the
 * viewport's child widgets. It also keeps the embedded title in step with objects that move or
 * change their stacking. It holds no state but the reference to its text view.
 */
#include "editor/floating/FloatingObjectViews.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/TitleStripForObjects.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "objects/media/images/ImageHostingReach.h"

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
// A kind added without a place in the list stops the build here; otherwise its views would be
// missing from the listing without notice.
static_assert(std::size(listingOrder) == floatingKindCount);

} // namespace

// Just a reference is kept, so the text view must outlive this object.
FloatingObjectViews::FloatingObjectViews(MirvoTextView &view) : m_view(view) {}

FloatingObjectViews &FloatingObjectViews::of(const MirvoTextView &view)
{
    return view.floatingObjectViews();
}

// Views come grouped by kind in listingOrder, not by position or stacking. A kind with no slot
// installed on this note adds nothing, and asking for it does not install one.
QList<FloatingObjectView *> FloatingObjectViews::allFloatingObjectViews() const
{
    QList<FloatingObjectView *> views;
    for (const FloatingKind kind : listingOrder)
        if (const FloatingKindSlotBase *slot = m_view.floatingObjectHost().installedSlot(kind))
            views.append(slot->liveViews());
    return views;
}

// Applies to the views alive now, and only for kinds whose traits ask for it; the value is not
// stored here for views made later.
void FloatingObjectViews::applyFloatingObjectAlpha(double alpha)
{
    for (const FloatingKindSlotBase *slot : m_view.floatingObjectHost().installedSlots()) {
        if (!slot->takesObjectAlpha())
            continue;
        for (FloatingObjectView *view : slot->liveViews())
            setFloatingViewAlpha(*view, alpha);
    }
}

// Two passes build the list: the first takes the viewport's other visible child widgets and leaves
// floating views out, the second adds those in the host's order. An object faded to an alpha of 0
// is left out, though its widget is not hidden.
QList<QWidget *> FloatingObjectViews::accessibilityChildren() const
{
    QList<QWidget *> children;
    const QList<FloatingObjectView *> objects = m_view.floatingObjectHost().liveViews();
    // What else the text area holds, then the objects a user can see, each once.
    for (QObject *child : m_view.viewport()->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && !widget->isHidden() && !asFloatingView(widget))
            children.append(widget);
    }
    for (FloatingObjectView *view : objects) {
        QWidget *widget = floatingViewWidget(view);
        if (!widget->isHidden() && floatingViewAlpha(*view) > 0 && !children.contains(widget))
            children.append(widget);
    }
    return children;
}

double FloatingObjectViews::floatingObjectsMaxX() const
{
    return m_view.floatingObjectHost().floatingObjectsRightEdge();
}

double FloatingObjectViews::floatingObjectsMaxY() const
{
    return m_view.floatingObjectHost().lowestFloatingObjectBottom();
}

std::optional<Rect> FloatingObjectViews::floatingImageExportRect() const
{
    return imageExportRect(m_view.floatingObjectHost());
}

// Views are brought up to date only when the setter reports true.
void FloatingObjectViews::setFloatingImageExportRect(const std::optional<Rect> &rect)
{
    if (setImageExportRect(m_view.floatingObjectHost(), rect))
        syncFloatingImageViews();
}

// The reconcile runs inside a layout batch, and begin and end must stay paired around it. With no
// image slot, or an empty one, no batch is opened at all.
void FloatingObjectViews::syncFloatingImageViews()
{
    FloatingObjectHost &host = m_view.floatingObjectHost();
    FloatingKindSlotBase *images = imageSlot(host);
    if (!images || images->isEmpty())
        return;
    host.beginLayoutBatch();
    images->reconcile();
    host.endLayoutBatch();
}

int FloatingObjectViews::blankLinesBelowFloatingObjects(const QFont &font) const
{
    return m_view.floatingObjectHost().blankLinesBelowFloatingObjects(font);
}

// Found through the viewport's children, so the order is Qt's child order, which follows raising
// and lowering, and not listingOrder.
QList<QWidget *> FloatingObjectViews::floatingObjectBodyViews() const
{
    QList<QWidget *> views;
    for (QObject *child : m_view.viewport()->children()) {
        if (FloatingObjectView *view = asFloatingView(child))
            views.append(floatingViewWidget(view));
    }
    return views;
}

void FloatingObjectViews::followFloatingViewUnderTitle(QObject *watched, QEvent::Type type)
{
    FloatingObjectView *object = asFloatingView(watched);
    QWidget *view = floatingViewWidget(object);
    // Only direct children of this viewport count; an object hosted elsewhere has no bearing on
    // this title.
    if (!view || view->parentWidget() != m_view.viewport())
        return;
    // Polishing is the moment to start watching a view: the text view becomes its event filter,
    // and later events can reach this method. This stands before the title checks so that views
    // are watched even while the title is not always shown.
    if (type == QEvent::ChildPolished) {
        view->installEventFilter(&m_view);
        return;
    }
    // Laying out the title can itself cause events on the objects, so events during a layout are
    // ignored and do not start another one.
    if (!m_view.embeddedTitleBand().alwaysShown() ||
        m_view.titleStripForObjects().isPerformingLayout())
        return;
    // A change of stacking needs just the title raised again; other event types lay it out anew at
    // the current visible top.
    if (type == QEvent::ZOrderChange)
        m_view.titleStripForObjects().raiseEmbeddedTitleViews();
    else
        m_view.titleStripForObjects().layoutEmbeddedTitle(m_view.visibleTop());
}

void FloatingObjectViews::relayoutFloatingObjectsForWidthChange()
{
    // The host skips widths within half a point and objects under a live move or resize.
    m_view.floatingObjectHost().layoutWidthMayHaveChanged();
}
