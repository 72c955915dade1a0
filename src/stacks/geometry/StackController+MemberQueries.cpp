#include "stacks/StackController.h"

QList<quint64> StackController::noteWindowNumbers() const
{
    return {};
}

void StackController::forceTitlesVisible(const QList<QUuid> &) {}

void StackController::forceTitlesVisibleInSet(const QSet<QUuid> &) {}

bool StackController::memberSitsRightOfPile(const QUuid &) const
{
    return false;
}
