/*
 * Answers assistive technology's questions about a floating object by asking its view again on
 * every call, so nothing read here goes stale. Qt reaches the interface through the installed
 * factory, which wraps floating-object views and leaves other objects alone. Focus and value
 * changes travel the other way, as events sent only while accessibility is active. The value text
 * and the value event share one function, so a query and an announcement word the value alike.
 */
#include "objects/hosting/FloatingObjectAccessible.h"

#include "model/values/Logging.h"
#include "objects/hosting/FloatingObjectReminders.h"
#include "objects/hosting/FloatingObjectView.h"

#include <QtCore/QCryptographicHash>
#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>

namespace {

// QAccessibleWidget is already the action interface; the view's actions replace its own.
class FloatingObjectAccessible final : public QAccessibleWidget
{
public:
    explicit FloatingObjectAccessible(FloatingObjectView *view)
        : QAccessibleWidget(view, QAccessible::Graphic)
    {}

    // An image leaves the switch and takes the final return, which also serves as the answer for a
    // value outside the three cases.
    QAccessible::Role role() const override
    {
        switch (view()->accessibleRole()) {
        case FloatingObjectView::AccessibleRole::group:
            return QAccessible::Grouping;
        case FloatingObjectView::AccessibleRole::button:
            return QAccessible::Button;
        case FloatingObjectView::AccessibleRole::image:
            break;
        }
        return QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return view()->accessibleLabel();
        // Help and description give the same text, so a client that asks for just one of them
        // still gets it.
        case QAccessible::Help:
        case QAccessible::Description:
            return view()->accessibleHelp();
        case QAccessible::Value:
            return floatingObjectSpokenValue(*view());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        // The base state is the starting point, so what Qt reports for any widget is kept and only
        // the selection flags are added.
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = view()->isSelected();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        for (const auto &action : view()->accessibleActions())
            names << action.name;
        return names;
    }

    void doAction(const QString &name) override
    {
        for (const auto &action : view()->accessibleActions()) {
            // An action whose trigger is empty is passed over, and an unknown name does nothing.
            // The method returns straight after the first match, so a second action of the same
            // name is not run.
            if (action.name == name && action.trigger) {
                action.trigger();
                return;
            }
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The child widgets the view offers first, then the elements it gives of its own.
    int childCount() const override
    {
        return int(view()->accessibleChildWidgets().size() + view()->accessibleChildren().size());
    }

    // Both lists share one index range. With 2 child widgets and 3 own elements, index 1 is the
    // second widget, index 3 is own[1], and index 5 gives null.
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        const QList<QWidget *> widgets = view()->accessibleChildWidgets();
        if (index < widgets.size())
            return QAccessible::queryAccessibleInterface(widgets[index]);
        const QList<QAccessibleInterface *> own = view()->accessibleChildren();
        const qsizetype at = index - widgets.size();
        return at < own.size() ? own[at] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        const QList<QWidget *> widgets = view()->accessibleChildWidgets();
        // This is the inverse of child() and must keep its order. An interface may have no object,
        // and the widget check has to come before the static cast. Own elements are offset by the
        // widget count: own[1] after 2 widgets is 3.
        const qsizetype widget = child->object() && child->object()->isWidgetType()
                                     ? widgets.indexOf(static_cast<QWidget *>(child->object()))
                                     : -1;
        if (widget >= 0)
            return int(widget);
        const qsizetype own = view()->accessibleChildren().indexOf(child);
        return own < 0 ? -1 : int(widgets.size() + own);
    }

private:
    FloatingObjectView *view() const { return static_cast<FloatingObjectView *>(widget()); }
};

QAccessibleInterface *makeAccessible(const QString &, QObject *object)
{
    // Returning null tells Qt that this factory does not handle the object, so it can go on to
    // others.
    if (auto *view = qobject_cast<FloatingObjectView *>(object))
        return new FloatingObjectAccessible(view);
    return nullptr;
}

} // namespace

QString floatingObjectSpokenValue(const FloatingObjectView &view)
{
    QString value = view.accessibleValue();
    // The separator is added only after a non-empty value: "3" and "Today" become "3, Today",
    // while an empty value leaves the reminder text alone.
    if (const std::optional<QString> reminder = floatingObjectReminderTooltip(view))
        value += (value.isEmpty() ? QString() : QStringLiteral(", ")) + *reminder;
    return value;
}

void installFloatingObjectAccessibleFactory()
{
    // A function-local static is initialised once, so later calls skip the lambda.
    static const bool installed = [] {
        QAccessible::installFactory(makeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

namespace {

// The label may carry note content: only its hash reaches the log.
QByteArray hashedLabel(const FloatingObjectView &view)
{
    // Equal labels give equal hashes, so log lines about one label can still be matched by these
    // 12 hex digits.
    return QCryptographicHash::hash(view.accessibleLabel().toUtf8(), QCryptographicHash::Sha256)
        .toHex()
        .left(12);
}

} // namespace

void announceFloatingObject(FloatingObjectView &view)
{
    // The log line comes before the activity check, so it is written even when no assistive
    // technology is listening.
    qCInfo(lcEditor) << "focused floating object" << hashedLabel(view);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(&view, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void announceFloatingObjectValue(FloatingObjectView &view)
{
    qCInfo(lcEditor) << "floating object value changed" << hashedLabel(view);
    if (!QAccessible::isActive())
        return;
    // The event carries the value read now, so the view must already hold its new value when this
    // is called.
    QAccessibleValueChangeEvent changed(&view, floatingObjectSpokenValue(view));
    QAccessible::updateAccessibility(&changed);
}
