#include "capture/keywords/graph/KeywordGraphCanvasView.h"

#include "capture/keywords/graph/KeywordGraphCanvasDelegate.h"
#include "widgets/accessibility/DrawnPartsAccessible.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <mutex>

namespace {

using Node = KeywordGraphModel::Node;

// One node of the graph, read afresh from the canvas by its place in the model: a button that
// selects when pressed and opens through its one other action.
class KeywordGraphNodeAccessible final : public QAccessibleInterface,
                                         public QAccessibleActionInterface
{
public:
    KeywordGraphNodeAccessible(KeywordGraphCanvasView *canvas, QAccessibleInterface *parent,
                               int index)
        : m_canvas(canvas), m_parent(parent), m_index(index)
    {}

    bool isValid() const override { return node().has_value(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_parent->window(); }
    QAccessibleInterface *parent() const override { return m_parent; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text kind) const override
    {
        const std::optional<Node> shown = node();
        if (!shown || kind != QAccessible::Name)
            return {};
        return KeywordGraphCanvasView::accessibleLabel(*shown);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const std::optional<Node> shown = node();
        state.selectable = true;
        state.selected = shown && m_canvas->selectedID() == shown->id;
        state.invisible = !shown || !m_canvas->isVisible();
        return state;
    }

    QRect rect() const override
    {
        const std::optional<Node> shown = node();
        return shown ? m_canvas->accessibleRect(shown->id) : QRect();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override
    {
        const std::optional<Node> shown = node();
        if (!shown)
            return {};
        return {pressAction(), KeywordGraphCanvasView::openActionName(*shown)};
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    void doAction(const QString &name) override
    {
        const std::optional<Node> shown = node();
        if (!shown)
            return;
        if (name == pressAction())
            m_canvas->pressAccessibleNode(shown->id);
        else if (name == KeywordGraphCanvasView::openActionName(*shown))
            m_canvas->activateNode(*shown);
    }

private:
    std::optional<Node> node() const
    {
        if (!m_canvas || m_index >= m_canvas->model().nodes.size())
            return std::nullopt;
        return m_canvas->model().nodes.at(m_index);
    }

    QPointer<KeywordGraphCanvasView> m_canvas;
    QAccessibleInterface *m_parent;
    int m_index;
};

class KeywordGraphCanvasAccessible final : public DrawnPartsAccessible
{
public:
    explicit KeywordGraphCanvasAccessible(KeywordGraphCanvasView *canvas)
        : DrawnPartsAccessible(canvas, QAccessible::Grouping, KeywordGraphCanvasView::tr("Keyword graph"))
    {}

    int childCount() const override { return int(canvas()->model().nodes.size()); }

protected:
    QAccessibleInterface *makePart(int index) const override
    {
        return new KeywordGraphNodeAccessible(canvas(),
                                              const_cast<KeywordGraphCanvasAccessible *>(this),
                                              index);
    }

private:
    KeywordGraphCanvasView *canvas() const
    {
        return static_cast<KeywordGraphCanvasView *>(widget());
    }
};

QAccessibleInterface *makeCanvasAccessible(const QString &, QObject *object)
{
    auto *canvas = qobject_cast<KeywordGraphCanvasView *>(object);
    return canvas ? new KeywordGraphCanvasAccessible(canvas) : nullptr;
}

} // namespace

void KeywordGraphCanvasView::installAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(makeCanvasAccessible); });
}

QString KeywordGraphCanvasView::accessibleLabel(const Node &node)
{
    if (node.kind == Node::Kind::note)
        return tr("%1, note").arg(node.label);
    return tr("%1, keyword, %2 notes").arg(node.label).arg(node.weight);
}

QString KeywordGraphCanvasView::openActionName(const Node &node)
{
    return node.kind == Node::Kind::note ? tr("Open Note") : tr("Open Keyword");
}

QRect KeywordGraphCanvasView::accessibleRect(const QString &id) const
{
    const Rect frame = nodeFrame(id);
    const Point a = canvasToView(frame.origin);
    const Point b = canvasToView({frame.maxX(), frame.maxY()});
    return QRectF(mapToGlobal(a.toQPointF()), mapToGlobal(b.toQPointF())).toAlignedRect();
}

void KeywordGraphCanvasView::pressAccessibleNode(const QString &id)
{
    if (!node(id))
        return;
    setFocus(Qt::OtherFocusReason);
    selectByUser(id);
    revealSelection();
}

void KeywordGraphCanvasView::announceSelection()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&event);
}
