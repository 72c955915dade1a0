/*
 * Gives the program's own widgets the role, value, state and actions that assistive tools see.
 * install() registers makeInterface with Qt, which calls it when an object needs an accessible
 * interface. That function tests the object's type in a fixed order and wraps it in one of the
 * adapter classes defined here. The adapters answer queries from the widget and send actions back
 * to it. Objects that match no test are left to other factories.
 */
#include "widgets/WidgetAccessibility.h"

#include "model/appearance/ColorPickerRules.h"
#include "widgets/AccessibleAdjustable.h"
#include "widgets/DragHandle.h"
#include "widgets/SelectableItemButton.h"
#include "widgets/accessibility/ValuedAccessible.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/color/ColorPreviewSwatch.h"
#include "widgets/pickers/FolderMultiPickerRow.h"
#include "widgets/pickers/MenuPickerRow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>
#include <algorithm>
#include <functional>
#include <mutex>

namespace {

// Presents a control as a slider from 0 to 1. The value passes through unconverted, so
// adjustableValue() must already be on that scale.
class AdjustableAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    AdjustableAccessible(QWidget *widget, AccessibleAdjustable &adjustable)
        : QAccessibleWidget(widget, QAccessible::Slider), m_adjustable(adjustable)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Callers reach the value interface through this untyped pointer, so it must point at the
        // QAccessibleValueInterface base, which need not lie at the start of the object.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // One element: what it is drawn from is not for assistive tools.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return m_adjustable.adjustableValueText();
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return m_adjustable.adjustableValue(); }
    void setCurrentValue(const QVariant &value) override
    {
        // Requests are held to the range: 1.7 becomes 1.0. A value that cannot be read as a number
        // converts to 0 and so asks for the minimum.
        m_adjustable.setAdjustableValue(std::clamp(value.toDouble(), 0.0, 1.0));
    }
    QVariant maximumValue() const override { return 1.0; }
    QVariant minimumValue() const override { return 0.0; }
    // Only reported; the increase and decrease actions take their step from ColorPickerRules.
    QVariant minimumStepSize() const override { return 0.01; }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + m_adjustable.extraActionNames();
    }
    // Steps from the value the control holds now, not from the last one requested. A name that is
    // neither standard action goes to performExtraAction without being compared with
    // extraActionNames(), so the control has to deal with unknown names.
    void doAction(const QString &name) override
    {
        const double value = m_adjustable.adjustableValue();
        if (name == increaseAction())
            m_adjustable.setAdjustableValue(
                ColorPickerRules::stepped(value, ColorPickerRules::Step::Increment));
        else if (name == decreaseAction())
            m_adjustable.setAdjustableValue(
                ColorPickerRules::stepped(value, ColorPickerRules::Step::Decrement));
        else
            m_adjustable.performExtraAction(name);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The same object as the widget, seen through another base, so it is valid only as long as the
    // widget is.
    AccessibleAdjustable &m_adjustable;
};

// A button whose press acts at once, as a click does, and whose value is its own text.
class ValuedButtonAccessible : public ValuedAccessible
{
public:
    ValuedButtonAccessible(QAbstractButton *button, std::function<QString()> value)
        : ValuedAccessible(button, QAccessible::Button, std::move(value))
    {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // Other action names are ignored. click() emits the button's usual signals, so handlers
        // connected for the mouse run here too.
        if (name == pressAction() && widget()->isEnabled())
            static_cast<QAbstractButton *>(widget())->click();
    }
};

// Adds a checkable state to the button. The value text and the checked flag both come from
// isChecked(), so they agree.
class OnOffToggleAccessible : public ValuedButtonAccessible
{
public:
    explicit OnOffToggleAccessible(QAbstractButton *button)
        : ValuedButtonAccessible(button, [button] {
              return button->isChecked() ? QCoreApplication::translate("WidgetAccessibility", "On")
                                         : QCoreApplication::translate("WidgetAccessibility", "Off");
          })
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = ValuedButtonAccessible::state();
        state.checkable = true;
        state.checked = static_cast<QAbstractButton *>(widget())->isChecked();
        return state;
    }
};

class PopUpAccessible : public ValuedAccessible
{
public:
    // The lambda keeps the address of the control's AccessibleValueText base, not a copy of the
    // text, so a later choice is read too. It must not be called after the control is gone.
    PopUpAccessible(QAbstractButton *button, const AccessibleValueText &value)
        : ValuedAccessible(button, QAccessible::ButtonMenu,
                           [value = &value] { return value->accessibleValueText(); })
    {}

    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString &name) override
    {
        // click() does nothing on a disabled button, so no separate check is needed.
        if (name == showMenuAction())
            static_cast<QAbstractButton *>(widget())->click();
    }
};

// Flags the widget as invisible to assistive tools even while it is drawn on screen; the rest of
// its state is passed through.
class DecorationAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// A labelled group for the handle's own label, else nothing assistive tools show.
class DragHandleAccessible : public QAccessibleWidget
{
public:
    explicit DragHandleAccessible(DragHandle *handle)
        : QAccessibleWidget(handle, QAccessible::Grouping)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Worked out at each query, so a handle that gains a label later starts to show, and one
        // that loses it is hidden again.
        state.invisible = handle()->accessibilityLabel().isEmpty();
        return state;
    }

private:
    DragHandle *handle() const { return static_cast<DragHandle *>(widget()); }
};

class ActionChipAccessible : public QAccessibleWidget
{
public:
    explicit ActionChipAccessible(StackPeekActionChipView *chip)
        : QAccessibleWidget(chip, QAccessible::Button)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Help)
            return chip()->accessibleHelp();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The chip's own flag replaces the one taken from the widget: an enabled widget whose
        // action is off still reads as disabled.
        state.disabled = !chip()->isActionEnabled();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            chip()->accessibilityPress();
    }

private:
    StackPeekActionChipView *chip() const
    {
        return static_cast<StackPeekActionChipView *>(widget());
    }
};

// Reads as a checkbox with the value "1" or "0". Value and checked flag both follow isOn(), and
// toggling goes through the row's own press.
class FolderRowAccessible : public ValuedAccessible
{
public:
    explicit FolderRowAccessible(FolderMultiPickerRow *row)
        : ValuedAccessible(row, QAccessible::CheckBox, [row] {
              return row->isOn() ? QStringLiteral("1") : QStringLiteral("0");
          })
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = ValuedAccessible::state();
        state.checkable = true;
        state.checked = row()->isOn();
        return state;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &name) override
    {
        if (name == toggleAction())
            row()->accessibilityPress();
    }

private:
    FolderMultiPickerRow *row() const { return static_cast<FolderMultiPickerRow *>(widget()); }
};

class ActionableAccessible : public QAccessibleWidget
{
public:
    ActionableAccessible(QWidget *widget, AccessibleActionable &actionable)
        : QAccessibleWidget(widget, QAccessible::Button), m_actionable(actionable)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return m_actionable.accessibleValueText();
        if (kind == QAccessible::Help)
            return m_actionable.accessibleHelpText();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + m_actionable.accessibleNamedActions();
    }
    void doAction(const QString &name) override
    {
        // The press is compared first, so a named action with the same name would not be reached.
        // Names absent from accessibleNamedActions() are dropped.
        if (name == pressAction())
            m_actionable.accessibilityPress();
        else if (m_actionable.accessibleNamedActions().contains(name))
            m_actionable.performAccessibleNamedAction(name);
    }

private:
    AccessibleActionable &m_actionable;
};

// The first matching test wins, so order decides for objects that fit several. A SectionSegment is
// caught as a SelectableItemButton and reads "Selected" or "Not selected"; a MenuPickerRow that is
// also an AccessibleValueText becomes a button, not a pop-up. Place a new test before any broader
// one that would also match.
QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    // The type check is also what makes the static_cast below valid.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (auto *adjustable = dynamic_cast<AccessibleAdjustable *>(object))
        return new AdjustableAccessible(widget, *adjustable);
    if (auto *button = qobject_cast<SelectableItemButton *>(object))
        return new ValuedButtonAccessible(button, [button] {
            return button->isSelectedItem()
                       ? QCoreApplication::translate("SelectableItemButton", "Selected")
                       : QCoreApplication::translate("SelectableItemButton", "Not selected");
        });
    // A picker row in a menu acts on the press and leaves the menu open.
    if (auto *row = qobject_cast<MenuPickerRow *>(object))
        return new ValuedButtonAccessible(row, [row] { return row->accessibleValueText(); });
    // AccessibleButtonValue is a plain C++ class outside Qt's meta-object system, so dynamic_cast
    // has to find it. The qobject_cast then confirms that the object is a button as well, which
    // the static_cast relies on.
    if (auto *valued = dynamic_cast<AccessibleButtonValue *>(object);
        valued && qobject_cast<QAbstractButton *>(object))
        return new ValuedButtonAccessible(static_cast<QAbstractButton *>(object),
                                          [valued] { return valued->accessibleButtonValue(); });
    if (dynamic_cast<AccessibleOnOffToggle *>(object) && qobject_cast<QAbstractButton *>(object))
        return new OnOffToggleAccessible(static_cast<QAbstractButton *>(object));
    if (auto *popUp = dynamic_cast<AccessibleValueText *>(object);
        popUp && qobject_cast<QAbstractButton *>(object))
        return new PopUpAccessible(static_cast<QAbstractButton *>(object), *popUp);
    if (qobject_cast<ColorPreviewSwatch *>(object) || dynamic_cast<AccessiblyHidden *>(object))
        return new DecorationAccessible(widget);
    if (auto *handle = qobject_cast<DragHandle *>(object))
        return new DragHandleAccessible(handle);
    if (auto *chip = qobject_cast<StackPeekActionChipView *>(object))
        return new ActionChipAccessible(chip);
    if (auto *row = qobject_cast<FolderMultiPickerRow *>(object))
        return new FolderRowAccessible(row);
    if (auto *actionable = dynamic_cast<AccessibleActionable *>(object))
        return new ActionableAccessible(widget, *actionable);
    return nullptr;
}

} // namespace

namespace WidgetAccessibility {

void install()
{
    static std::once_flag once;
    // If several threads make the first call together, call_once holds the others until the
    // registration is finished.
    std::call_once(once, [] { QAccessible::installFactory(makeInterface); });
}

} // namespace WidgetAccessibility
