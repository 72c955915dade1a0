/*
 * Builds, from four flags and no stored state, the ordered steps that bring one window forward.
 */
#include "windows/manager/TargetedWindowActivationPolicy.h"

namespace TargetedWindowActivationPolicy {

QList<Action> actions(bool activate, bool applicationActive, bool applicationHidden,
                      bool targetIsNonActivatingNoteWindow)
{
    QList<Action> steps;
    if (!activate) {
        if (applicationHidden)
            steps.append(Action::unhideWithoutActivation);
        steps.append(Action::orderTargetFront);
        return steps;
    }
    // Unhiding is a step of its own for a note window, which gets no activation. A hidden,
    // inactive application with an ordinary target gets orderTargetFront, makeTargetKey,
    // activateApplication, orderTargetFront.
    if (applicationHidden && targetIsNonActivatingNoteWindow)
        steps.append(Action::unhideWithoutActivation);
    steps.append(Action::orderTargetFront);
    steps.append(Action::makeTargetKey);
    if (!applicationActive && !targetIsNonActivatingNoteWindow)
        steps.append(Action::activateApplication);
    // A second front order: activating may have brought other windows of the program forward.
    steps.append(Action::orderTargetFront);
    return steps;
}

} // namespace TargetedWindowActivationPolicy
