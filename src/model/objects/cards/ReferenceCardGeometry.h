#pragma once

#include "model/values/Corner.h"
#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <optional>

enum class NoteFontStyle;
struct FloatingContactCard;
struct FloatingFolderShortcut;

// What one kind of reference card (link, note embed, contact, file, folder, shortcut) sets of
// the frame the six share. Frame coordinates: origin at the card frame's top left, y down. The
// body lies `bodyInset` inside the frame on the left, top and bottom; right of it the badge
// strip, below it the caption strip while a caption shows.
struct ReferenceCardFrame
{
    double bodyInset = 6;
    // The badge strip: `bareStrip` without a badge, else lead + n badges with gaps + end.
    double bareStrip = 6;
    double badgeLead = 8;
    double badgeSide = 18;
    double badgeGap = 8;
    double badgeEnd = 4;
    // Badges take presses this far beyond their square.
    double badgeHitMargin = 0;
    // The badges lie right of the frame, which reserves no strip for them (the file card's).
    bool badgesBesideFrame = false;
    // Above 0: the badges' top lies this far above the body's bottom; else they are centred on
    // the body's middle.
    double badgeRise = 0;
    // 0 for a card without a caption; the strip is a 4-point gap and a 16-point line.
    double captionStrip = 0;
    // The caption line runs across the frame between the insets rather than under the body.
    bool captionSpansFrame = false;
    // 0 for a card that never resizes.
    double cornerHandle = 12;
    // Handles take presses this far beyond their square.
    double cornerHitMargin = 8;
    Size minimumBody;
    Size maximumBody;

    // Each kind's values.
    static ReferenceCardFrame link();
    static ReferenceCardFrame noteReference();
    static ReferenceCardFrame contactCard();
    static ReferenceCardFrame fileAttachment();
    static ReferenceCardFrame folderShortcut();
    static ReferenceCardFrame shortcut();
};

// What a card shows beside its body, which moves the body's edges.
struct ReferenceCardMarks
{
    bool reminder = false;
    bool footnote = false;
    bool captioned = false;

    int badgeCount() const { return int(reminder) + int(footnote); }
    bool operator==(const ReferenceCardMarks &) const = default;
};

// The frame's rules as pure functions of the kind's values and the card's state.
namespace ReferenceCardGeometry {

inline constexpr double captionGap = 4;
inline constexpr double captionLineHeight = 16;

double badgeStripWidth(const ReferenceCardFrame &frame, int badgeCount);
double captionStripHeight(const ReferenceCardFrame &frame, bool captioned);

// The body inside a frame of that size; sizes never below 0.
Rect bodyRect(const ReferenceCardFrame &frame, Size frameSize, const ReferenceCardMarks &marks);
// The caption's line, none while no caption shows.
std::optional<Rect> captionLineRect(const ReferenceCardFrame &frame, Size frameSize,
                                    const ReferenceCardMarks &marks);
// Badges centred on the body's middle right of it, the reminder's first.
std::optional<Rect> reminderBadgeRect(const ReferenceCardFrame &frame, const Rect &body,
                                      const ReferenceCardMarks &marks);
std::optional<Rect> footnoteBadgeRect(const ReferenceCardFrame &frame, const Rect &body,
                                      const ReferenceCardMarks &marks);

// The handle square centred on a corner of the body.
Rect handleRect(const ReferenceCardFrame &frame, const Rect &body, Corner corner);
// The corner whose handle, grown by the hit margin, holds the point; none for a card that
// does not resize.
std::optional<Corner> cornerAt(const ReferenceCardFrame &frame, const Rect &body, Point point);

// The frame a corner resize gives when the pointer has moved by `offset` since the press on
// `startFrame` (in the text view): the dragged corner's edges move, the body stays within its
// limits and the opposite corner stays where it was.
Rect resizedFrame(const ReferenceCardFrame &frame, const Rect &startFrame, Corner corner,
                  Point offset, const ReferenceCardMarks &marks);

// The body held within the kind's limits; a value that is not a number takes the minimum.
Size clampedBody(const ReferenceCardFrame &frame, Size body);
// The frame of a card with that body before its badge strip: the body within its limits
// grown by the inset on both sides, and the caption strip below when captioned.
Size frameSize(const ReferenceCardFrame &frame, Size body, bool captioned);

// A note embed's natural width: its title in a 13-point semibold face of the target note's
// style, rounded up, plus 41, within 100...520.
double measuredTitleWidth(const QString &title, NoteFontStyle style);
// A folder card's natural width: its name in a 16-point medium face of the style, plus 50,
// within 132...320.
double preferredNameWidth(const QString &name, NoteFontStyle style);
// A folder card's frame size before its badge strip: the stored width and height when above
// 0, else fitted to the name and 44 high; the caption strip and the 8-point insets added.
Size folderFrameSize(const FloatingFolderShortcut &card, NoteFontStyle style);
// The smallest body that holds a contact card's pills and details: 160 wide plus 40 for each
// pill past two, 48 high plus 17 for each optional detail set.
Size contactMinimumBody(const FloatingContactCard &card);

} // namespace ReferenceCardGeometry
