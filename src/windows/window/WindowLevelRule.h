#pragma once

#include <QtCore/QtGlobal>
#include <optional>

struct NoteRecord;
struct StackMemberPlacement;

// Where one note window stands: above other windows or among them, on every desktop or one, and
// whether it goes behind the others. A note in a stack follows its stack's flags, not its own;
// a glued note is never floating.
namespace WindowLevelRule {

struct Placement
{
    bool floating = false;
    bool onAllDesktops = false;
    bool sendToBack = false;
    bool operator==(const Placement &) const = default;
};

Placement placement(const NoteRecord &record, const std::optional<StackMemberPlacement> &member);

// The window's collection bits once it joins every desktop or leaves them. A window that a due
// reminder surfaces keeps the fullscreen bits the surfacing gave it.
quint64 collectionBehavior(quint64 current, bool onAllDesktops, bool reminderSurfacingActive);
// A note's popover takes the note's desktop and fullscreen bits.
quint64 popoverCollectionBehavior(quint64 popover, quint64 noteWindow);

} // namespace WindowLevelRule
