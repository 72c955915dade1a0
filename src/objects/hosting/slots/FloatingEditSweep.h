#pragma once

// Ending or storing what a kind's views hold in progress (typing, a resize, a held count)
// before the note closes, hides or is read for export or sync. Ending closes the editors;
// storing keeps them open. Apart from the slot, so the passes that run it need not know it.
struct FloatingEditSweep
{
    bool ending = true;
    // Ending only: also end shape labels and text-box titles being typed.
    bool endLabelEditors = false;
};
