#pragma once

#include "widgets/accessibility/LibraryRowAction.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAccessibleWidget>
#include <functional>
#include <mutex>
#include <optional>

// A widget that assistive technology finds as one button with a spoken label and named actions:
// the primary action first ("Open"), then the widget's own. Its children are hidden. The
// library's rows, cards and stacks pane describe themselves through it.
// QAccessibleWidget already is the action interface; its actions are replaced here.
class NamedActionsAccessible : public QAccessibleWidget
{
public:
    struct Description
    {
        QString label;
        // Read instead of the widget's own value and description where set.
        std::optional<QString> value;
        std::optional<QString> description;
        bool isSelected = false;
        QString primaryActionName; // translated; empty for none
        std::function<void()> primaryAction;
        LibraryRowActions actions;
    };
    // Asked afresh each time, so the widget never has to push changes.
    using Describe = std::function<Description()>;

    NamedActionsAccessible(QWidget *widget, Describe describe);

    // Installs, once, the factory that gives every `Widget` this accessible, described by
    // `describe`; a widget gone has an empty description.
    template<typename Widget> static void installFor(Description (*describe)(Widget &widget));

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override;
    QString localizedActionName(const QString &name) const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    Describe m_describe;
};

template<typename Widget>
void NamedActionsAccessible::installFor(Description (*describe)(Widget &widget))
{
    static std::once_flag once;
    static Description (*describeWidget)(Widget &) = nullptr;
    std::call_once(once, [describe] {
        describeWidget = describe;
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            auto *widget = qobject_cast<Widget *>(object);
            if (!widget)
                return nullptr;
            return new NamedActionsAccessible(widget, [widget = QPointer<Widget>(widget)] {
                return widget ? describeWidget(*widget) : Description();
            });
        });
    });
}
