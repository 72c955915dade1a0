#pragma once

#include "widgets/accessibility/LibraryRowAction.h"

#include <QtWidgets/QAccessibleWidget>
#include <functional>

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
        bool isSelected = false;
        QString primaryActionName; // translated; empty for none
        std::function<void()> primaryAction;
        LibraryRowActions actions;
    };
    // Asked afresh each time, so the widget never has to push changes.
    using Describe = std::function<Description()>;

    NamedActionsAccessible(QWidget *widget, Describe describe);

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
