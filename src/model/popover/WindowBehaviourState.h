#pragma once

#include <optional>

// What the popover's window toggles show for one note. A stacked note follows its stack's
// member flags, any other its record's; a glue choice made in the popover and not applied yet
// wins over both. Glue and float exclude each other: a glued note never shows as floating,
// whatever its record or stack still says. Used by the popover's window behaviour section and
// by the commit of a pending glue choice.
struct StackWindowFlags
{
    bool membersFloatOnTop = false;
    bool membersGluedToDesktop = false;
    bool membersShowOnAllSpaces = false;
};

struct RecordWindowFlags
{
    bool isFloating = false;
    bool isGluedToDesktop = false;
    bool showsOnAllSpaces = false;
};

struct WindowBehaviourState
{
    bool glued = false;
    bool floating = false;
    bool allDesktops = false;

    // A missing record (the note was deleted while the popover was open) shows all off.
    static WindowBehaviourState resolve(std::optional<bool> pendingGlue,
                                        const std::optional<StackWindowFlags> &stack,
                                        const std::optional<RecordWindowFlags> &record);
};

// The glue a pending choice must write: none when there is no choice or it equals what is
// stored (toggled twice, nothing is written).
std::optional<bool> pendingGlueToCommit(std::optional<bool> pendingGlue, bool storedGlued);
