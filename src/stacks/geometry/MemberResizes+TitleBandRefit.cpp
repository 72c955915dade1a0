#include "stacks/geometry/MemberResizes.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/geometry/StackCompression.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

namespace {

// A pile re-laid after a refit glides there in this time.
constexpr double refitSeconds = 0.26;

} // namespace

// A pile whose second member rises less than the step it should have is laid out again; a
// compressed stack gets the frames it will expand to instead, and nothing moves now.
void MemberResizes::refitPileTitleBand(NoteStack &stack)
{
    if (stack.isCollapsed)
        return;
    const QList<QUuid> members = room.registry.stackCompression().liveCompressionMembers(stack);
    if (members.size() < 2)
        return;
    std::optional<ScreenInfo> screen =
        room.windows.screens().noteWindowScreen(members.constFirst());
    if (!screen)
        screen = room.windows.arrangeTargetScreen();
    if (!screen)
        return;
    const QHash<QUuid, Rect> frames =
        stack.isCompressed ? stack.compress.compressedRestore.value_or(QHash<QUuid, Rect>())
                           : room.registry.layout();
    const auto front = frames.constFind(members.at(0));
    const auto second = frames.constFind(members.at(1));
    if (front == frames.cend() || second == frames.cend())
        return;
    const std::optional<double> step = PileLayoutMath::titleBandRefitStep(
        int(members.size()), screen->visibleFrame, *front, *second,
        room.windows.titleBandHeight(members.constFirst()));
    if (!step)
        return;
    if (!stack.isCompressed) {
        room.registry.pileLayout().relayoutPile(stack, std::nullopt, refitSeconds, 0);
        return;
    }
    const QList<Rect> pile =
        PileLayoutMath::placePile(int(members.size()), *step, *front, screen->visibleFrame);
    QHash<QUuid, Rect> restore;
    for (qsizetype i = 0; i < members.size(); ++i)
        restore.insert(members.at(i), pile.at(i));
    stack.compress.compressedRestore = std::move(restore);
}
