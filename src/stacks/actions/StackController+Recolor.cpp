/*
 * Handles the recolouring rows of the stack menus by resolving the item to a live stack and
 * handing the work to stackRecolour(). Plain rows carry a stack id, while colour rows carry a
 * stack id and a colour, which recolorRowTarget unpacks. An item whose stack has gone does
 * nothing.
 */
#include "stacks/StackController.h"

#include "model/appearance/StickyColor.h"
#include "model/arrange/NoteRecolourPlan.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
#include "stacks/arrange/StackRecolour.h"

#include <QtGui/QAction>

namespace {

// The stack is borrowed, not owned, and is non-null in a target returned by recolorRowTarget. Use
// it at once rather than keeping it.
struct RecolorRowTarget
{
    NoteStack *stack = nullptr;
    StickyColor color{};
};

// The live stack and the colour a colour row names; none for a row that names neither.
std::optional<RecolorRowTarget> recolorRowTarget(const StackController &controller,
                                                 const QAction &item)
{
    // Two lookups can fail: the item's data may not describe a colour row, or its stack may have
    // gone since the menu was built.
    const std::optional<StackMenuItemData::ColorRow> row =
        StackMenuItemData::colorRowOf(item.data());
    if (!row)
        return std::nullopt;
    NoteStack *stack = controller.liveStack(row->stackID);
    if (!stack)
        return std::nullopt;
    return RecolorRowTarget{stack, row->color};
}

} // namespace

void StackController::actionRecolor(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        stackRecolour().uniqueRecolorStack(*stack, stackRecolour().refreshAfterRecolor(*stack));
}

void StackController::actionSpectrum(const QAction &item)
{
    // No hue is given here, whereas actionSpectrumColor passes one taken from the chosen colour.
    if (NoteStack *stack = stackForMenuItem(item))
        stackRecolour().spectrumRecolorStack(*stack, std::nullopt);
}

void StackController::actionSpectrumColor(const QAction &item)
{
    const std::optional<RecolorRowTarget> target = recolorRowTarget(*this, item);
    if (!target)
        return;
    // The spectrum runs in the hue of the colour's header strip.
    const QString header = StickyPalette::headerHex(target->color);
    // The hue is worked out from the header's hex string, so two colours with the same header
    // would give the same spectrum.
    stackRecolour().spectrumRecolorStack(*target->stack, NoteRecolourPlan::hueOfHexColor(header));
}

void StackController::actionColorAll(const QAction &item)
{
    if (const std::optional<RecolorRowTarget> target = recolorRowTarget(*this, item))
        colorAllMembers(*target->stack, target->color);
}

void StackController::colorAllMembers(NoteStack &stack, StickyColor color)
{
    // The notes go in from top to bottom, along with the refresh made for this stack.
    stackRecolour().recolorNotesWithColor(stackRecolour().membersTopToBottom(stack), color,
                                          stackRecolour().refreshAfterRecolor(stack));
}
