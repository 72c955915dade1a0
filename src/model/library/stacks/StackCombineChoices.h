#pragma once

#include "model/stacks/saved/StackPersistenceFile.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>

// One stack the card's "Combine Into Stack" submenu offers to move the card's stack into.
struct StackCombineChoice
{
    QUuid targetID;
    QString label; // the target's name and its note count: "Trip (10)"
    bool enabled = false;

    bool operator==(const StackCombineChoice &) const = default;
};

// The targets for combining the stack `source` into another library stack: every other library
// stack, whatever the search hides, by name. A target is offered but disabled when the two
// together would hold more than a stack may, or when either of them is busy.
namespace StackCombineChoices {

QList<StackCombineChoice>
choices(const StackPersistenceFile::Entry &source,
        const QList<StackPersistenceFile::Entry> &libraryStacks,
        const std::function<QString(const StackPersistenceFile::Entry &)> &displayName,
        const std::function<bool(const QUuid &stackID)> &isBusy);

} // namespace StackCombineChoices
