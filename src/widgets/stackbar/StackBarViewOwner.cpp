/*
 * Gives both menu requests an empty default, so an owner without menus ignores them.
 */
#include "widgets/stackbar/StackBarViewOwner.h"

StackBarViewOwner::~StackBarViewOwner() = default;

void StackBarViewOwner::showStackMenu(QWidget &, const QPoint &) {}

void StackBarViewOwner::showCloseMenu(QWidget &, const QPoint &) {}
