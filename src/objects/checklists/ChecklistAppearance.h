#pragma once

// What a floating checklist's view does when the note's font or colours change: its rows are
// measured again in the note's font, and its row, title and caption editors take the note's
// font and colours. A view without rows or editors has nothing to do.
class ChecklistAppearance
{
public:
    virtual ~ChecklistAppearance() = default;

    virtual void noteAppearanceDidChange() {}
};
