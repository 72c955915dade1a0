#pragma once

#include "model/onboarding/OnboardingCalloutGeometry.h"
#include "model/onboarding/OnboardingStep.h"

#include <optional>

// Where the tour's callouts stand beside what the tour does not own: the tray menu, the
// context popover, the Spring, the Fan and the preferences window. Frames are in the design's
// screen space (y upward); every origin is kept inside the visible frame given.
namespace TourPanelPlacement {

// The tray menu step: left of the open menu, its arrow on the right edge pointing at the
// menu's items. The callout given is without its arrow; the panel is 7 points wider.
// A tray at the bottom of the screen mirrors the vertical offsets. A menu known to reach
// further left than the item keeps the callout clear of it, so that its Next stays reachable.
OnboardingAnchoredCalloutLayout besideTrayItem(const Size &callout, const Rect &item,
                                               const Rect &visible,
                                               const std::optional<Rect> &menu = std::nullopt);
// The same when the tray does not say where its item is: 8 points left of the open menu.
OnboardingAnchoredCalloutLayout besideMenu(const Size &callout, const Rect &menu,
                                           const Rect &visible);

// Beside the note's context popover, on its right unless that runs off the screen, pointing at
// its toolbar (32 points below its top) or, on the insert step, at the middle of its grid of
// objects, as far below its top as the popover reported (238 points before it has).
OnboardingAnchoredCalloutLayout besidePopover(const Size &callout, const Rect &popover,
                                              const Rect &visible, OnboardingStep step,
                                              std::optional<double> insertGridMidY = std::nullopt);

// Under the jot bar, its arrow on the top edge pointing up at the bar's field; without a bar,
// at the middle of the visible frame, 28% of its height and 70 points below its top. The
// callout given is without its arrow; the panel is 7 points taller. 12 inside the visible frame.
OnboardingAnchoredCalloutLayout underJotBar(const Size &callout, const std::optional<Rect> &bar,
                                            const Rect &visible);

// Beside what stands for the Spring (`anchor`), keeping clear of `coverage` (the column it
// heads): on the side of the screen away from the middle, else the other side, else above or
// below it. 14 points from a Spring bubble, 6 from a reveal hint; 12 inside the visible frame.
OnboardingAnchoredCalloutLayout besideSpring(const Size &callout, const Rect &anchor,
                                             const Rect &coverage, bool pointsAtSpring,
                                             const Rect &visible);

// Centred in the visible frame, 12 points inside it where it fits: the Spring lesson's callout
// while nothing stands for the Spring.
Point centredIn(const Size &panel, const Rect &visible);

// Above the Fan's middle on the Fan step, else at its left side; without a Fan frame the
// visible frame stands in for it. No arrow.
Point fanCallout(const Size &callout, const std::optional<Rect> &fan, const Rect &visible,
                 OnboardingStep step, OnboardingFanLessonPhase phase);

// At the preferences window's right edge (the Note Design step: inside its left part, by the
// sample note); without a window, at the visible frame's top right. No arrow.
Point prefsCallout(const Size &callout, const std::optional<Rect> &window, const Rect &visible,
                   OnboardingStep step);

} // namespace TourPanelPlacement
