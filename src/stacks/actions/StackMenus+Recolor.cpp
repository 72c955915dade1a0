/*
 * Runs the recolouring commands. Rows without a colour are resolved to a live stack alone; rows
 * with one go through a helper that needs both the stack and the colour before anything happens.
 * The recolouring itself is done by the registry's recolour service, and this code chooses which
 * notes, which colour or hue, and what refresh it receives.
 */
#include "stacks/actions/StackMenus.h"

#include "model/appearance/StickyColor.h"
#include "model/arrange/NoteRecolourPlan.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/StackMenusPeers.h"
#include "stacks/arrange/StackRecolour.h"

#include <QtGui/QAction>

namespace {

// The stack pointer is not owned or guarded, so a target is meant for use at once inside the
// handler that asked for it.
struct RecolorRowTarget
{
    NoteStack *stack = nullptr;
    StickyColor color{};
};

// The live stack and the colour a colour row names; none for a row that names neither.
std::optional<RecolorRowTarget> recolorRowTarget(const StackMenus &menus, const QAction &item)
{
    // The colour and the stack's ID are read from the item together. Data that is not a colour row
    // ends here, before the registry is asked for a stack.
    const std::optional<StackMenuItemData::ColorRow> row =
        StackMenuItemData::colorRowOf(item.data());
    if (!row)
        return std::nullopt;
    NoteStack *stack = menus.room.registry.liveStack(row->stackID);
    if (!stack)
        return std::nullopt;
    return RecolorRowTarget{stack, row->color};
}

} // namespace

void StackMenus::actionRecolor(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        room.registry.stackRecolour().uniqueRecolorStack(
            *stack, room.registry.stackRecolour().refreshAfterRecolor(*stack));
}

void StackMenus::actionSpectrum(const QAction &item)
{
    // No hue is passed, which sets the random row apart from the colour rows that start the
    // spectrum from a chosen hue.
    if (NoteStack *stack = stackForMenuItem(item))
        room.registry.stackRecolour().spectrumRecolorStack(*stack, std::nullopt);
}

void StackMenus::actionSpectrumColor(const QAction &item)
{
    // Both fields come from one lookup, so the colour is never applied to a stack that failed to
    // resolve.
    const std::optional<RecolorRowTarget> target = recolorRowTarget(*this, item);
    if (!target)
        return;
    // The spectrum runs in the hue of the colour's header strip.
    const QString header = StickyPalette::headerHex(target->color);
    room.registry.stackRecolour().spectrumRecolorStack(*target->stack,
                                                       NoteRecolourPlan::hueOfHexColor(header));
}

void StackMenus::actionColorAll(const QAction &item)
{
    if (const std::optional<RecolorRowTarget> target = recolorRowTarget(*this, item))
        colorAllMembers(*target->stack, target->color);
}

void StackMenus::colorAllMembers(NoteStack &stack, StickyColor color)
{
    // Members are passed in top to bottom order, and the refresh is made for this same stack, so
    // both arguments must come from the stack being coloured.
    room.registry.stackRecolour().recolorNotesWithColor(
        room.registry.stackRecolour().membersTopToBottom(stack), color,
        room.registry.stackRecolour().refreshAfterRecolor(stack));
}
