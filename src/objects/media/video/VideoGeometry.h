#pragma once

#include "model/values/Geometry.h"
#include "objects/hosting/FloatingContentBand.h"

struct FloatingVideo;

// Where a video or audio object's view goes: its body (the picture or the player bar, with the
// caption band) sits `margin` inside the view's frame; an audio object's frame also holds its
// badge strip at the right. Text-view coordinates, y down.
namespace VideoGeometry {

inline constexpr double margin = 8;
inline constexpr double defaultAudioWidth = 240;
inline constexpr double defaultVideoWidth = 360;
inline constexpr double audioHeight = 42;
inline constexpr double captionedAudioHeight = 68;
inline constexpr double captionBand = 26;
inline constexpr double minimumVideoHeight = 48;
// A resize asks for at least this body width; a narrower text column holds it narrower.
inline constexpr double smallestBodyWidth = 180;

// What the frame depends on besides the record.
struct Context
{
    // The width of the text column (600 without one).
    double containerWidth = 600;
    FloatingObjectsShared::ContentBand band;
    // The caption editor is open, so the caption band shows even without a caption.
    bool editingCaption = false;
    // An enabled reminder of the note points at the object.
    bool hasReminder = false;
};

// A body width held to min(C, 180) ... C + 18 for the container width C; a width that is not
// a number takes the smallest.
double clampedBodyWidth(double width, double containerWidth);
// The body width of a record: its own, else the default of its kind, held as above.
double bodyWidth(const FloatingVideo &video, double containerWidth);
double bodyHeight(const FloatingVideo &video, double width, bool captioned);
// The room an audio object's badges take at the right of its body: none for none.
double badgeStripWidth(int badges);
// The view frame of a record, its body clamped into the band.
Rect frame(const FloatingVideo &video, const Context &context);

} // namespace VideoGeometry
