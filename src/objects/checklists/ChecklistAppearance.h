#pragma once

// What a floating checklist's view does when the note's font or colours change: its row
// editors take the note's font again, and its caption editor the note's colours. A view
// without row or caption editors has nothing to do.
class ChecklistAppearance
{
public:
    virtual ~ChecklistAppearance() = default;

    virtual void syncItemTextViews() {}
    virtual void restyleCaptionEditor() {}
};
