#include "stacks/StackController.h"

// Skeleton: until the Spring is rebuilt from it, the record is written back as read.
void StackController::restoreSpring(const StackPersistenceFile::SpringRecord &record)
{
    persistence.keptSpring = record;
}
