#include "library/minis/MiniViewState.h"

bool MiniViewState::atRest() const
{
    return !editingChecklistItem && !addingChecklistItem && checklistDraft.isEmpty() &&
           !checklistTextFocused && checklistWaveRows.isEmpty() && !hoveredControl &&
           controlHoverAmounts.isEmpty() && !heldControl && heldActionCount == 0 &&
           !fanVideoPlaying && !fanVideoControlsShown && !scrubbingProgress &&
           !committedProgress && !progressTrackHovered;
}
