#include "objects/code/search/CodeBlockSearchField.h"

#include "widgets/accessibility/AccessibleFactory.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>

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

} // namespace

CodeBlockSearchField::CodeBlockSearchField(QWidget *parent)
    : QLineEdit(parent)
{
    installAccessibleFactory<CodeBlockSearchField, SearchFieldAccessible>();
}

void CodeBlockSearchField::setAccessibleValue(const QString &value)
{
    if (value == m_accessibleValue)
        return;
    m_accessibleValue = value;
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
}
