#include "objects/hosting/FloatingObjectAccessible.h"

#include "model/values/Logging.h"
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
        case QAccessible::Help:
        case QAccessible::Description:
            return view()->accessibleHelp();
        case QAccessible::Value:
            return view()->accessibleValue();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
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
            if (action.name == name && action.trigger) {
                action.trigger();
                return;
            }
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The child widgets first, then the elements the view gives of its own.
    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(view()->accessibleChildren().size());
    }

    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const QList<QAccessibleInterface *> own = view()->accessibleChildren();
        return index - widgets < own.size() ? own[index - widgets] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int index = QAccessibleWidget::indexOfChild(child);
        if (index >= 0)
            return index;
        const qsizetype own = view()->accessibleChildren().indexOf(child);
        return own < 0 ? -1 : QAccessibleWidget::childCount() + int(own);
    }

private:
    FloatingObjectView *view() const { return static_cast<FloatingObjectView *>(widget()); }
};

QAccessibleInterface *makeAccessible(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<FloatingObjectView *>(object))
        return new FloatingObjectAccessible(view);
    return nullptr;
}

} // namespace

void installFloatingObjectAccessibleFactory()
{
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
    return QCryptographicHash::hash(view.accessibleLabel().toUtf8(), QCryptographicHash::Sha256)
        .toHex()
        .left(12);
}

} // namespace

void announceFloatingObject(FloatingObjectView &view)
{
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
    QAccessibleValueChangeEvent changed(&view, view.accessibleValue());
    QAccessible::updateAccessibility(&changed);
}
