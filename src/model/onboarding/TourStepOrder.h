#pragma once

#include "model/onboarding/OnboardingStep.h"

#include <optional>

// Which steps a run of the tour shows, and how its index moves over the others. Settings,
// Keyboard Shortcuts and Jot are never shown; the two Spring steps only while the Spring is on.
namespace TourStepOrder {

bool isHidden(OnboardingStep step, bool springEnabled);
// The index after `index`, passing over hidden steps; `Done` (15) is never passed over. None
// past the last step.
std::optional<int> nextIndex(int index, bool springEnabled);
// The nearest earlier shown index; none on the first shown step.
std::optional<int> previousVisibleIndex(int index, bool springEnabled);
// The callout's counter: 13 steps with the Spring, 11 without, and the current step's place
// among them from 0.
int stepCount(bool springEnabled);
int stepNumber(int index, bool springEnabled);

} // namespace TourStepOrder
