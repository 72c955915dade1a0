#include "library/cardbody/CardBodyAccessible.h"

#include "library/cardbody/CardBodyView.h"
#include "library/cardbody/CardNode.h"
#include "widgets/accessibility/DrawnPartsAccessible.h"

#include <QtGui/QAccessible>
#include <mutex>

namespace {

// One interactive node of a body, looked up by its place each time: the nodes are rebuilt
// with every change of the body's inputs.
class CardNodeAccessible final : public QAccessibleInterface,
                                 public QAccessibleActionInterface,
                                 public QAccessibleValueInterface
{
public:
    CardNodeAccessible(CardBodyView *view, QAccessibleInterface *parent, int index)
        : m_view(view), m_parent(parent), m_index(index)
    {}

    bool isValid() const override { return m_view && node(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_parent->window(); }
    QAccessibleInterface *parent() const override { return m_parent; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override
    {
        return adjustable() ? QAccessible::Slider : QAccessible::Button;
    }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        const CardNode *found = node();
        if (!found)
            return {};
        if (kind == QAccessible::Name)
            return found->accessibleName();
        if (kind == QAccessible::Value)
            return found->accessibleValue();
        if (kind == QAccessible::Description || kind == QAccessible::Help)
            return found->accessibleHint();
        if (kind == QAccessible::Value)
            return found->accessibleValue();
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !node() || !m_view->isVisible();
        return state;
    }

    QRect rect() const override
    {
        const CardNode *found = node();
        if (!found)
            return {};
        const QRect local = found->rootFrame().toAlignedRect();
        return local.translated(m_view->mapToGlobal(QPoint(0, 0)));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        if (type == QAccessible::ValueInterface && adjustable())
            return static_cast<QAccessibleValueInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        if (adjustable())
            return {increaseAction(), decreaseAction()};
        return {activation()};
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        CardNode *found = node();
        if (!found)
            return;
        if (found->accessiblePercent()) {
            if (name == increaseAction())
                found->accessibleIncrement();
            else if (name == decreaseAction())
                found->accessibleDecrement();
        } else if (name == activation()) {
            found->accessibleActivate();
        }
    }
    QString localizedActionName(const QString &name) const override
    {
        return name == pressAction() ? QAccessibleActionInterface::localizedActionName(name) : name;
    }

    // The value moves only through the increase and decrease actions, which the owner applies.
    QVariant currentValue() const override
    {
        const CardNode *found = node();
        const std::optional<double> percent = found ? found->accessiblePercent() : std::nullopt;
        return percent ? QVariant(*percent) : QVariant();
    }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    // The node's own action name, else a press.
    QString activation() const
    {
        const CardNode *found = node();
        const QString named = found ? found->accessibleActionName() : QString();
        return named.isEmpty() ? pressAction() : named;
    }

    bool adjustable() const
    {
        const CardNode *found = node();
        return found && found->accessiblePercent().has_value();
    }

    CardNode *node() const
    {
        if (!m_view)
            return nullptr;
        const std::vector<CardNode *> nodes = m_view->accessibleNodes();
        return m_index < int(nodes.size()) ? nodes[m_index] : nullptr;
    }

    QPointer<CardBodyView> m_view;
    QAccessibleInterface *m_parent;
    int m_index;
};

class CardBodyViewAccessible final : public DrawnPartsAccessible
{
public:
    explicit CardBodyViewAccessible(CardBodyView *view)
        : DrawnPartsAccessible(view, QAccessible::Grouping)
    {}

    int childCount() const override { return int(view()->accessibleNodes().size()); }

protected:
    QAccessibleInterface *makePart(int index) const override
    {
        return new CardNodeAccessible(view(), const_cast<CardBodyViewAccessible *>(this), index);
    }

private:
    CardBodyView *view() const { return static_cast<CardBodyView *>(widget()); }
};

} // namespace

void CardBodyAccessible::install()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(make); });
}

QAccessibleInterface *CardBodyAccessible::make(const QString &, QObject *object)
{
    auto *view = qobject_cast<CardBodyView *>(object);
    return view ? new CardBodyViewAccessible(view) : nullptr;
}
