/*
 * Turns one pointer sample into a verdict. Samples of a shown rail or a drag reveal are settled by
 * their flags alone; the others go to the gate, the only state carried between calls.
 */
#include "model/stacks/hover/ActionRailRevealDecision.h"

#include "model/chrome/ActionRailHoverIntentGate.h"

namespace ActionRailRevealDecision {

Verdict decide(const Sample &sample, ActionRailHoverIntentGate &gate)
{
    const bool interested = sample.engaged || sample.memberGiven;
    // `dragReveal` takes this branch even with the rail hidden, so the gate is neither fed nor
    // emptied meanwhile.
    if (sample.railShown || sample.dragReveal) {
        if (!sample.applicationPresent || !interested)
            return Verdict::scheduleHide;
        return Verdict::keepShown;
    }
    const bool candidate =
        sample.applicationPresent && interested && !sample.busy && !sample.buttonHeld;
    if (!candidate) {
        gate.reset();
        return Verdict::scheduleHide;
    }
    return gate.sample(sample.point, sample.now, maxSpeed, settleSeconds) ? Verdict::reveal
                                                                          : Verdict::scheduleHide;
}

} // namespace ActionRailRevealDecision
