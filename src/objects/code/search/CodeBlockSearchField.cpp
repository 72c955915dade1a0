/*
 * Gives the field an accessible whose value is read from the widget when asked, and announces
 * changes of that value.
 */
#include "objects/code/search/CodeBlockSearchField.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/accessibility/AccessibleFactory.h"
#include "widgets/accessibility/ValuedAccessible.h"

#include <QtGui/QAccessible>

namespace {

class SearchFieldAccessible final : public ValuedAccessible
{
public:
    explicit SearchFieldAccessible(CodeBlockSearchField *field)
        : ValuedAccessible(field, QAccessible::EditableText,
                           [field] { return field->accessibleValue(); })
    {}
};

} // namespace

CodeBlockSearchField::CodeBlockSearchField(QWidget *parent)
    : QLineEdit(parent)
{
    installAccessibleFactory<CodeBlockSearchField, SearchFieldAccessible>();
}

void CodeBlockSearchField::setAccessibleValue(const QString &value)
{
    // An unchanged value is not announced again. The new one is stored before the event goes out,
    // because a screen reader may respond by asking the field for it.
    if (!assignIfChanged(m_accessibleValue, value))
        return;
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
}
