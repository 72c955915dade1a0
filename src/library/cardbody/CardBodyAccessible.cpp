/*
 * Presents a card body to assistive technologies as a grouping with one child for each interactive
 * node. A child keeps the view and a place in its list, not a node: `node()` asks the view for the
 * current list on each query, so a replan cannot leave it with a stale pointer. Asking for that
 * list also lays the body out if needed. Whether the node has a percentage decides the rest: with
 * one it is a slider to increase and decrease, without one a button to press.
 */
#include "library/cardbody/CardBodyAccessible.h"

#include "library/cardbody/CardBodyView.h"
#include "library/cardbody/CardNode.h"
#include "widgets/accessibility/AccessibleFactory.h"
#include "widgets/accessibility/DrawnPartsAccessible.h"

#include <QtGui/QAccessible>

namespace {

// One interactive node of a body, looked up by its place each time: the nodes are rebuilt
// with every change of the body's inputs.
class CardNodeAccessible final : public DrawnPartAccessible<CardBodyView>,
                                 public QAccessibleActionInterface,
                                 public QAccessibleValueInterface
{
public:
    using DrawnPartAccessible::DrawnPartAccessible;

    bool isValid() const override { return widget() && node(); }
    QAccessible::Role role() const override
    {
        return adjustable() ? QAccessible::Slider : QAccessible::Button;
    }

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
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // `node()` is null without a widget, so testing it first keeps `isVisible()` from being
        // called on a null view.
        state.invisible = !node() || !widget()->isVisible();
        return state;
    }

    QRect rect() const override
    {
        const CardNode *found = node();
        if (!found)
            return {};
        // Rounds outwards to whole pixels, so that no edge of the node is cut off: a frame from x
        // 10.4 to 20.6 covers 10 to 21.
        const QRect local = found->rootFrame().toAlignedRect();
        return local.translated(widget()->mapToGlobal(QPoint(0, 0)));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        // Offered only while the node has a percentage, so a button does not announce a value.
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
        // The percentage is read again when the action arrives. A slider ignores the press name
        // and a button ignores increase and decrease, even if the client read the names before a
        // rebuild.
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
        // Only the standard press has a translation to fetch from Qt; other names are shown as
        // they stand.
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
        if (!widget())
            return nullptr;
        const std::vector<CardNode *> nodes = widget()->accessibleNodes();
        // The list may have become shorter since this child was made: with three nodes left, index
        // 3 gives null, and the queries above then answer empty.
        return index() < int(nodes.size()) ? nodes[index()] : nullptr;
    }
};

class CardBodyViewAccessible final : public DrawnPartsOf<CardBodyView, CardNodeAccessible>
{
public:
    explicit CardBodyViewAccessible(CardBodyView *view) : DrawnPartsOf(view, QAccessible::Grouping)
    {}

    // Counted afresh on each call, so the number follows a replan without this object being told.
    int childCount() const override { return int(drawnWidget()->accessibleNodes().size()); }
};

} // namespace

void CardBodyAccessible::install()
{
    // Called in the constructor of CardBodyView before its first plan, which may already send an
    // accessibility event.
    installAccessibleFactory<CardBodyView, CardBodyViewAccessible>();
}
