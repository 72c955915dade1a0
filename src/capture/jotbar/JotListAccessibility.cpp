/*
 * Presents a list's highlighted row to screen readers through the list widget's own accessible
 * name and description.
 */
#include "capture/jotbar/JotListAccessibility.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QWidget>

void JotListAccessibility::describeHighlightedRow(QWidget &list, const QString &label,
                                                  const QString &hint)
{
    list.setAccessibleDescription(hint);
    // An empty label keeps the previous name; the hint has been updated by then.
    if (label.isEmpty() || label == list.accessibleName())
        return;
    list.setAccessibleName(label);
    if (QAccessible::isActive()) {
        QAccessibleEvent named(&list, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}
