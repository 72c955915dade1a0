/*
 * Makes and registers parts in index order as they are asked for, so a part's place in m_parts is
 * its child index and both lookups go through the ids kept there.
 */
#include "widgets/accessibility/DrawnPartsAccessible.h"

DrawnPartsAccessible::~DrawnPartsAccessible()
{
    for (QAccessible::Id id : std::as_const(m_parts))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *DrawnPartsAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Asking for child 3 first makes parts 0 to 3, because the list only grows at its end.
    while (m_parts.size() <= index)
        m_parts.append(QAccessible::registerAccessibleInterface(makePart(int(m_parts.size()))));
    return QAccessible::accessibleInterface(m_parts.at(index));
}

int DrawnPartsAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Searches just the parts already made; going through child() here would make the others.
    for (qsizetype i = 0; i < m_parts.size(); ++i) {
        if (QAccessible::accessibleInterface(m_parts.at(i)) == child)
            return int(i);
    }
    return -1;
}

QAccessibleInterface *DrawnPartsAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *found = child(i);
        if (found && found->rect().contains(x, y))
            return found;
    }
    return nullptr;
}
