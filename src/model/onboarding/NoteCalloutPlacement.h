#pragma once

#include "model/onboarding/OnboardingCalloutGeometry.h"
#include "model/onboarding/OnboardingStep.h"

#include <optional>

// Where the note-centred callout stands beside its note and where its arrow points, for the
// steps that place it there (move, resize, peek, settings, Spring bubbles, Fan). The callout's
// panel is 7 points larger on the arrow's axis; it is kept inside the screen's visible frame.
namespace NoteCalloutPlacement {

inline constexpr double arrowSpan = 7;
// The frame placement uses when there is no screen at all.
inline constexpr Rect screenlessFrame{0, 0, 1440, 900};

struct Inputs
{
    OnboardingStep step = OnboardingStep::MoveNote;
    OnboardingFanLessonPhase fanPhase = OnboardingFanLessonPhase::Overview;
    Rect note;
    // None without a screen.
    std::optional<Rect> visibleFrame;
    // The callout without its arrow.
    Size callout;
    std::optional<Rect> collapseControlFrame;
    // None without the window manager: the badges count as on the right.
    std::optional<bool> chromeBadgesOnLeft;
    std::optional<Rect> fullPictureFrame;
};

struct Placement
{
    Size panelSize;
    Point origin;
    std::optional<OnboardingCalloutArrow> arrow;

    bool operator==(const Placement &) const = default;
};

// None for a step the callout is not placed beside the note on.
std::optional<Placement> place(const Inputs &inputs);

} // namespace NoteCalloutPlacement
