/*
 * Looks up the checklist's view state by its object's id.
 */
#include "library/minis/checklist/ChecklistMiniBuild.h"

#include "library/cardbody/CardBodyContext.h"

MiniViewState &ChecklistMiniBuild::state() const
{
    return context.miniState(mini.preview.objectID);
}
