/*
 * Presents the drawn graph to assistive tools as a group with one button per node. The nodes are
 * not widgets, so each accessible child holds only an index and asks the canvas for its node,
 * label, frame and selection whenever it is queried. Pressing or opening a child goes back into
 * the canvas, through pressAccessibleNode() or activateNode(). Because children go by position,
 * one may stand for a different node after the model changes, or for none.
 */
#include "capture/keywords/graph/KeywordGraphCanvasView.h"

#include "capture/keywords/graph/KeywordGraphCanvasDelegate.h"
#include "widgets/accessibility/AccessibleFactory.h"
#include "widgets/accessibility/DrawnPartsAccessible.h"

#include <QtGui/QAccessible>

namespace {

using Node = KeywordGraphModel::Node;

// One node of the graph, read afresh from the canvas by its place in the model: a button that
// selects when pressed and opens through its one other action.
class KeywordGraphNodeAccessible final : public DrawnPartAccessible<KeywordGraphCanvasView>,
                                         public QAccessibleActionInterface
{
public:
    using DrawnPartAccessible::DrawnPartAccessible;

    // A child whose index lies past the end of a shrunken model reports itself invalid instead of
    // showing old data.
    bool isValid() const override { return node().has_value(); }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text kind) const override
    {
        const std::optional<Node> shown = node();
        // Only the name is provided; descriptions, values and other kinds of text come back empty.
        if (!shown || kind != QAccessible::Name)
            return {};
        return KeywordGraphCanvasView::accessibleLabel(*shown);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const std::optional<Node> shown = node();
        state.selectable = true;
        state.selected = shown && widget()->selectedID() == shown->id;
        // Without a node the check stops before widget() is used, which may be null in that case.
        state.invisible = !shown || !widget()->isVisible();
        return state;
    }

    QRect rect() const override
    {
        const std::optional<Node> shown = node();
        return shown ? widget()->accessibleRect(shown->id) : QRect();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // QAccessible finds the actions only through this cast; without it the node would be a
        // button that cannot be pressed.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override
    {
        const std::optional<Node> shown = node();
        if (!shown)
            return {};
        // These names are also what doAction() compares with, so both must get them from the same
        // functions. The second depends on the node's kind: "Open Note" or "Open Keyword".
        return {pressAction(), KeywordGraphCanvasView::openActionName(*shown)};
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    void doAction(const QString &name) override
    {
        // The node is read again here, as the model may have changed since the names were handed
        // out. A name that no longer fits the node's kind does nothing.
        const std::optional<Node> shown = node();
        if (!shown)
            return;
        if (name == pressAction())
            widget()->pressAccessibleNode(shown->id);
        else if (name == KeywordGraphCanvasView::openActionName(*shown))
            widget()->activateNode(*shown);
    }

private:
    std::optional<Node> node() const
    {
        // The null check comes first because the canvas may already be gone while a tool still
        // holds this object.
        if (!widget() || index() >= widget()->model().nodes.size())
            return std::nullopt;
        return widget()->model().nodes.at(index());
    }
};

class KeywordGraphCanvasAccessible final
    : public DrawnPartsOf<KeywordGraphCanvasView, KeywordGraphNodeAccessible>
{
public:
    explicit KeywordGraphCanvasAccessible(KeywordGraphCanvasView *canvas)
        : DrawnPartsOf(canvas, QAccessible::Grouping, KeywordGraphCanvasView::tr("Keyword graph"))
    {}

    // Taken from the model at each call, so the number of children follows the graph without any
    // bookkeeping here.
    int childCount() const override { return int(drawnWidget()->model().nodes.size()); }
};

} // namespace

// The factory has to be installed before a tool first asks for the canvas's interface, as Qt keeps
// the one it has made.
void KeywordGraphCanvasView::installAccessibility()
{
    installAccessibleFactory<KeywordGraphCanvasView, KeywordGraphCanvasAccessible>();
}

QString KeywordGraphCanvasView::accessibleLabel(const Node &node)
{
    if (node.kind == Node::Kind::note)
        return tr("%1, note").arg(node.label);
    // A keyword labelled Ink with a weight of 3 reads "Ink, keyword, 3 notes".
    return tr("%1, keyword, %2 notes").arg(node.label).arg(node.weight);
}

QString KeywordGraphCanvasView::openActionName(const Node &node)
{
    return node.kind == Node::Kind::note ? tr("Open Note") : tr("Open Keyword");
}

QRect KeywordGraphCanvasView::accessibleRect(const QString &id) const
{
    const Rect frame = nodeFrame(id);
    // Assistive tools expect screen coordinates, so two opposite corners go from canvas to view to
    // screen. The result is rounded outwards to cover the whole node: edges at 10.2 and 20.6
    // become 10 and 21.
    const Point a = canvasToView(frame.origin);
    const Point b = canvasToView({frame.maxX(), frame.maxY()});
    return QRectF(mapToGlobal(a.toQPointF()), mapToGlobal(b.toQPointF())).toAlignedRect();
}

void KeywordGraphCanvasView::pressAccessibleNode(const QString &id)
{
    // An identifier that is no longer in the graph is ignored, before focus or selection is
    // touched.
    if (!node(id))
        return;
    setFocus(Qt::OtherFocusReason);
    // Goes through the user's path and not through setSelectedID(), which the host uses to hand
    // its own selection down. The node is revealed afterwards because a tool can press one that is
    // out of view.
    selectByUser(id);
    revealSelection();
}

void KeywordGraphCanvasView::announceSelection()
{
    if (!QAccessible::isActive())
        return;
    // The event names the canvas and not a single node, so a tool has to read the children's
    // selected states again to find the change.
    QAccessibleEvent event(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&event);
}
