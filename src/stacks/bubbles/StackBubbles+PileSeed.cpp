/*
 * Gives the members of a stack their frames around an anchor rectangle and stores them in the
 * registry's layout, without moving a window. Nothing is stored for an empty stack or when no
 * display is known.
 */
#include "stacks/bubbles/StackBubbles.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

// Stacks built while collapsed and stacks restored at launch: the front member's window, when
// it has one, gives the screen and the title band.
void StackBubbles::seedPileLayout(const NoteStack &stack, const Rect &anchor)
{
    const QList<QUuid> &members = stack.orderedNoteIDs;
    if (members.isEmpty())
        return;
    const QUuid &reference = members.constFirst();
    const bool hasWindow = room.windows.hasNoteWindow(reference);
    std::optional<ScreenInfo> screen =
        hasWindow ? room.windows.screens().noteWindowScreen(reference) : std::nullopt;
    if (!screen)
        screen = room.windows.screens().mainScreen();
    if (!screen)
        return;
    // Without a window for the front member there is no title band to measure, so none is passed.
    // Frame i belongs to member i.
    const QList<Rect> frames = PileLayoutMath::layoutPileAroundFrame(
        int(members.size()), anchor, screen->visibleFrame,
        hasWindow ? room.windows.titleBandHeight(reference) : std::nullopt);
    // Starts from a copy of the current layout, so the entries of other stacks survive; a member's
    // old frame is overwritten.
    QHash<QUuid, Rect> seeded = room.registry.layout();
    for (qsizetype i = 0; i < members.size(); ++i)
        seeded.insert(members.at(i), frames.at(i));
    room.registry.setLayout(std::move(seeded));
}
