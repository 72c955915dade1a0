#pragma once

#include <QtWidgets/QAccessibleWidget>
#include <functional>
#include <utility>

// A widget's accessible interface whose value the widget words itself (a search field's match
// count, a picker row's "Selected"); the rest is the plain widget's unless a subclass says more.
class ValuedAccessible : public QAccessibleWidget
{
public:
    ValuedAccessible(QWidget *widget, QAccessible::Role role, std::function<QString()> value)
        : QAccessibleWidget(widget, role), m_value(std::move(value))
    {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? m_value() : QAccessibleWidget::text(kind);
    }

private:
    std::function<QString()> m_value;
};
