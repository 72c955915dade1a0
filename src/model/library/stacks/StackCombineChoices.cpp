/*
 * Lists the other library stacks a stack can be combined into, sorted by the catalogue's name
 * order, and marks which ones can be chosen now.
 */
#include "model/library/stacks/StackCombineChoices.h"

#include "model/library/stacks/LibraryStackCatalog.h"
#include "model/stacks/StackLimits.h"

namespace StackCombineChoices {

QList<StackCombineChoice>
choices(const StackPersistenceFile::Entry &source,
        const QList<StackPersistenceFile::Entry> &libraryStacks,
        const std::function<QString(const StackPersistenceFile::Entry &)> &displayName,
        const std::function<bool(const QUuid &stackID)> &isBusy)
{
    QList<StackPersistenceFile::Entry> targets = libraryStacks;
    targets.removeIf(
        [&](const StackPersistenceFile::Entry &entry) { return entry.id == source.id; });
    LibraryStackCatalog::sortEntries(targets, u"name", displayName);
    // Asked once, since a busy source disables every target.
    const bool sourceBusy = isBusy(source.id);
    QList<StackCombineChoice> choices;
    for (const StackPersistenceFile::Entry &target : targets) {
        // Member counts are simply added, so a note in both stacks counts twice towards the limit.
        const qsizetype together = source.orderedNoteIDs.size() + target.orderedNoteIDs.size();
        // Both values go into one arg call, so a "%2" inside a stack's name is not replaced.
        choices.append({target.id,
                        QStringLiteral("%1 (%2)").arg(
                            displayName(target), QString::number(target.orderedNoteIDs.size())),
                        together <= stackMemberLimit && !sourceBusy && !isBusy(target.id)});
    }
    return choices;
}

} // namespace StackCombineChoices
