/*
 * Accepts a reopen request and does nothing with it: the parameters are unnamed and the body is
 * empty.
 */
#include "stacks/StackController.h"

void StackController::reopenLibraryStacks(const QSet<QUuid> &,
                                          const QList<StackPersistenceFile::Entry> &,
                                          const std::optional<StackPersistenceFile::SpringRecord> &,
                                          const QSet<QUuid> &)
{}
