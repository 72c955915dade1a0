#include "objects/code/search/CodeBlockSearchField.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>
#include <mutex>

namespace {

class SearchFieldAccessible final : public QAccessibleWidget
{
public:
    explicit SearchFieldAccessible(CodeBlockSearchField *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<CodeBlockSearchField *>(widget())->accessibleValue();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *makeAccessible(const QString &, QObject *object)
{
    auto *field = qobject_cast<CodeBlockSearchField *>(object);
    return field ? new SearchFieldAccessible(field) : nullptr;
}

} // namespace

CodeBlockSearchField::CodeBlockSearchField(QWidget *parent)
    : QLineEdit(parent)
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(makeAccessible); });
}

void CodeBlockSearchField::setAccessibleValue(const QString &value)
{
    if (value == m_accessibleValue)
        return;
    m_accessibleValue = value;
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
}
