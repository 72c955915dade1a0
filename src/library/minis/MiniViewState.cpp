/*
 * Tells whether a mini is free of passing moments: a single one still set, even a committed amount
 * after its drag, makes it false.
 */
#include "library/minis/MiniViewState.h"

bool MiniViewState::atRest() const
{
    return !hoveredControl && !heldControl && checklistDraft.isEmpty() &&
           checklistWaveRows.isEmpty() && controlHoverAmounts.isEmpty() &&
           !editingChecklistItem && heldActionCount == 0 && !scrubbingProgress &&
           !committedProgress && !addingChecklistItem && !checklistTextFocused &&
           !fanVideoPlaying && !fanVideoControlsShown && !progressTrackHovered;
}
