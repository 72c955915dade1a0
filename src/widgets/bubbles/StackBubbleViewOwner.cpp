/*
 * Holds the two defaults that need complete return types: no menu and no member reference.
 */
#include "widgets/bubbles/StackBubbleViewOwner.h"

#include "model/stacks/SpringMemberRef.h"

#include <QtWidgets/QMenu>

std::unique_ptr<QMenu> StackBubbleViewOwner::stackBubbleMenu(QObject &)
{
    return nullptr;
}

std::optional<SpringMemberRef> StackBubbleViewOwner::springMemberRef(QObject &) const
{
    return std::nullopt;
}
