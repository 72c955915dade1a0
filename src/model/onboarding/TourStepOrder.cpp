/*
 * Decides visibility in one switch that both the index moves and the counter consult, so a step
 * hidden there drops out of all of them. Indices stay positions in the full step list; hiding a
 * step never renumbers the others.
 */
#include "model/onboarding/TourStepOrder.h"

namespace TourStepOrder {

bool isHidden(OnboardingStep step, bool springEnabled)
{
    switch (step) {
    case OnboardingStep::Preferences:
    case OnboardingStep::Shortcuts:
    case OnboardingStep::Jot: return true;
    case OnboardingStep::SpringBubbles:
    case OnboardingStep::SpringMouseover: return !springEnabled;
    default: return false;
    }
}

std::optional<int> nextIndex(int index, bool springEnabled)
{
    int next = index + 1;
    if (next >= OnboardingSteps::count)
        return std::nullopt;
    // The bound at Done ends the search even when the steps before it are hidden, so the result is
    // a real step.
    while (next < int(OnboardingStep::Done) && isHidden(OnboardingStep(next), springEnabled))
        ++next;
    return next;
}

std::optional<int> previousVisibleIndex(int index, bool springEnabled)
{
    for (int candidate = index - 1; candidate >= 0; --candidate) {
        // An index past the end walks down to the real steps before anything is cast.
        if (candidate >= OnboardingSteps::count)
            continue;
        if (!isHidden(OnboardingStep(candidate), springEnabled))
            return candidate;
    }
    return std::nullopt;
}

int stepCount(bool springEnabled)
{
    int shown = 0;
    for (const OnboardingStep step : OnboardingSteps::all())
        shown += isHidden(step, springEnabled) ? 0 : 1;
    return shown;
}

int stepNumber(int index, bool springEnabled)
{
    int hiddenBefore = 0;
    for (const OnboardingStep step : OnboardingSteps::all())
        hiddenBefore += int(step) < index && isHidden(step, springEnabled) ? 1 : 0;
    // With two hidden steps before it, index 9 has place 7.
    return index - hiddenBefore;
}

} // namespace TourStepOrder
