/*
 * Finds the spot for a callout panel near a note, with the y axis pointing up, so maxY is a top
 * edge. The public function settles the screen frame and passes it with the inputs to a helper
 * chosen by step. The helpers work out a wanted origin and move it inside the frame. Where there
 * is an arrow, it is measured last, from the final origin, so it keeps its aim when the panel is
 * pushed.
 */
#include "model/onboarding/NoteCalloutPlacement.h"

#include <algorithm>

namespace NoteCalloutPlacement {

namespace {

using Edge = OnboardingCalloutArrow::Edge;

constexpr double gap = 3;
constexpr double titleBarDrop = 16;
constexpr double resizeCornerInset = 14;
constexpr double springMargin = 12;
constexpr double springGap = 7;
constexpr double fanMargin = 8;

// Beside the note's title bar, on the side chosen, the arrow level with the title bar.
Placement besideTitleBar(const Inputs &in, const Rect &v, bool left)
{
    const double panelWidth = in.callout.width + arrowSpan;
    const double h = in.callout.height;
    const double aim = in.note.maxY() - titleBarDrop;
    double x = left ? in.note.minX() - gap - panelWidth : in.note.maxX() + gap;
    double y = aim - h / 2;
    x = clampHighWins(x, v.minX(), v.maxX() - panelWidth);
    y = clampHighWins(y, v.minY(), v.maxY() - h);
    // The arrow's distance from the panel's top follows the clamped y. In a frame 900 high with a
    // 168 high callout, a note top at 890 gives aim 874, y 790 cut to 732, and an arrow at 900 -
    // 874 = 26 instead of 84.
    return {{panelWidth, h}, {x, y},
            OnboardingCalloutArrow{left ? Edge::Trailing : Edge::Leading, (y + h) - aim}};
}

// Takes the left side when the whole panel fits there, otherwise the right without testing it; the
// clamp then pulls the panel in.
Placement moveOrPeek(const Inputs &in, const Rect &v)
{
    const double panelWidth = in.callout.width + arrowSpan;
    return besideTitleBar(in, v, in.note.minX() - gap - panelWidth >= v.minX());
}

Placement resize(const Inputs &in, const Rect &v)
{
    const double w = in.callout.width;
    const double panelHeight = in.callout.height + arrowSpan;
    double y = in.note.minY() - gap - panelHeight;
    Edge edge = Edge::Top;
    if (y < v.minY()) {
        y = in.note.maxY() + gap;
        edge = Edge::Bottom;
    }
    const double x = clampHighWins(in.note.maxX() - w, v.minX(), v.maxX() - w);
    y = clampHighWins(y, v.minY(), v.maxY() - panelHeight);
    // With a 326 wide callout and no clamping the arrow sits at 312, 14 in from the note's right
    // edge.
    return {{w, panelHeight}, {x, y},
            OnboardingCalloutArrow{edge, (in.note.maxX() - resizeCornerInset) - x}};
}

Placement noteSettings(const Inputs &in, const Rect &v)
{
    const double panelWidth = in.callout.width + arrowSpan;
    const bool leftFits = in.note.minX() - gap - panelWidth >= v.minX();
    const bool rightFits = in.note.maxX() + gap + panelWidth <= v.maxX();
    bool left = false;
    // With the badges on the left, that side wins whenever it fits, and also when neither does.
    // Otherwise the right side wins in those two cases.
    if (in.chromeBadgesOnLeft.value_or(false))
        left = leftFits || !rightFits;
    else
        left = !rightFits && leftFits;
    return besideTitleBar(in, v, left);
}

Placement springBubbles(const Inputs &in, const Rect &v)
{
    // Without a control frame, a 44 point square is used, centred on the note's left edge 32
    // points below its top.
    const Rect anchor = in.collapseControlFrame.value_or(
        Rect(in.note.minX() - 22, in.note.maxY() - 54, 44, 44));
    const double w = in.callout.width;
    const double h = in.callout.height;
    const double panelWidth = w + arrowSpan;
    const auto besideAt = [&](double x, Edge edge, bool lowerWins) {
        double y = anchor.midY() - h / 2;
        const double lo = v.minY() + springMargin;
        const double hi = v.maxY() - h - springMargin;
        // The two modes differ only when the callout is too tall: with lo 12 and hi 0, lowerWins
        // gives 12 and the other gives 0.
        y = lowerWins ? std::min(std::max(lo, hi), std::max(y, lo)) : clampHighWins(y, lo, hi);
        return Placement{{panelWidth, h}, {x, y},
                         OnboardingCalloutArrow{edge, (y + h) - anchor.midY()}};
    };

    // First choice is the side of the control that leads away from the note's middle.
    const bool preferLeft = in.note.midX() > anchor.midX();
    const double preferredX =
        preferLeft ? anchor.minX() - gap - panelWidth : anchor.maxX() + gap;
    if (preferredX >= v.minX() + springMargin &&
        preferredX + panelWidth <= v.maxX() - springMargin)
        return besideAt(preferredX, preferLeft ? Edge::Trailing : Edge::Leading, false);

    // The second try uses the wider gap and starts with the side facing the middle of the screen.
    const double rightX = anchor.maxX() + springGap;
    const double leftX = anchor.minX() - springGap - panelWidth;
    const bool rightFits = rightX + panelWidth <= v.maxX() - springMargin;
    const bool leftFits = leftX >= v.minX() + springMargin;
    const bool rightFirst = v.midX() >= anchor.midX();
    if (rightFirst && rightFits)
        return besideAt(rightX, Edge::Leading, true);
    if (leftFits)
        return besideAt(leftX, Edge::Trailing, true);
    if (!rightFirst && rightFits)
        return besideAt(rightX, Edge::Leading, true);

    // Neither side has room, so the arrow's 7 points move from the width to the height.
    const double panelHeight = h + arrowSpan;
    const double aboveY = anchor.maxY() + springGap;
    const double belowY = anchor.minY() - springGap - panelHeight;
    const bool aboveFits = aboveY + panelHeight <= v.maxY() - springMargin;
    const bool belowFits = belowY >= v.minY() + springMargin;
    const bool above = aboveFits || !belowFits;
    const double lowerX = v.minX() + springMargin;
    const double lowerY = v.minY() + springMargin;
    const double x =
        clampHighWins(anchor.midX() - w / 2, lowerX, std::max(lowerX, v.maxX() - w - springMargin));
    const double y = clampHighWins(above ? aboveY : belowY, lowerY,
                                   std::max(lowerY, v.maxY() - panelHeight - springMargin));
    return {{w, panelHeight}, {x, y},
            OnboardingCalloutArrow{above ? Edge::Bottom : Edge::Top, anchor.midX() - x}};
}

Placement fan(const Inputs &in, const Rect &v)
{
    const double w = in.callout.width;
    const double h = in.callout.height;
    if (in.fullPictureFrame) {
        const Rect &f = *in.fullPictureFrame;
        const double lift = in.fanPhase == OnboardingFanLessonPhase::QuickJot ? 14 : 10;
        const double x =
            clampHighWins(f.midX() - w / 2, v.minX() + fanMargin, v.maxX() - w - fanMargin);
        const double y = clampHighWins(f.midY() + 183.32999999999998 + lift, v.minY() + fanMargin,
                                       v.maxY() - h - fanMargin);
        return {{w, h}, {x, y}, std::nullopt};
    }
    const double x = clampHighWins(v.midX() - w / 2, v.minX() + 20, v.maxX() - w - 20);
    return {{w, h}, {x, v.maxY() - h - fanMargin}, std::nullopt};
}

} // namespace

std::optional<Placement> place(const Inputs &in)
{
    const Rect v = in.visibleFrame.value_or(screenlessFrame);
    switch (in.step) {
    case OnboardingStep::MoveNote:
    case OnboardingStep::Peek: return moveOrPeek(in, v);
    case OnboardingStep::ResizeNote: return resize(in, v);
    case OnboardingStep::RightClickNote: return noteSettings(in, v);
    case OnboardingStep::SpringBubbles: return springBubbles(in, v);
    case OnboardingStep::FanMode: return fan(in, v);
    // NoteToolbar and InsertObjects end here too, although isNoteCentred accepts them.
    default: return std::nullopt;
    }
}

} // namespace NoteCalloutPlacement
