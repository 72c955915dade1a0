#include "widgets/stackbar/StackBarViewOwner.h"

#include <QtWidgets/QMenu>

StackBarViewOwner::~StackBarViewOwner() = default;

std::unique_ptr<QMenu> StackBarViewOwner::stackMenu()
{
    return nullptr;
}

std::unique_ptr<QMenu> StackBarViewOwner::closeMenu()
{
    return nullptr;
}
