#pragma once

#include "model/previews/StructuredCardPreview.h"
#include "model/values/Geometry.h"

#include <optional>

// How wide a mini stands in a card body and where it starts, so that it keeps the width and
// place it has in the note, scaled to the card.
namespace MiniFrame {

// Links, contacts, clickers, progress bars, focus timers, countdowns and shortcuts: the minis
// that keep their width and horizontal place from the note.
bool isPlacedWidgetKind(StructuredCardPreview::Kind kind);

struct PlacedFrame
{
    double width = 0;
    double leadingInset = 0;

    bool operator==(const PlacedFrame &) const = default;
};

// The frame of a placed widget against a note `referenceWidth` wide, inside `availableWidth`;
// none for another kind, for an available width that is not a positive number, or for a
// preview without a finite positive width fraction and a finite left fraction.
std::optional<PlacedFrame> placedMiniFrame(const StructuredCardPreview &preview,
                                           double referenceWidth, double availableWidth);

// The fixed frame of a video or image narrower than its note, for an aspect of width over
// height: at least 56 wide and at most 130 high. None for media without a finite width
// fraction or at least 0.92 of the note wide; an aspect that is not finite counts as square.
std::optional<Size> mediaFrameSize(const StructuredCardPreview &preview, double referenceWidth,
                                   double aspect);

} // namespace MiniFrame

// The size of a media thumbnail: exactly `width` × `height` when both are known, else the
// largest size of ratio `aspect` no higher than `cap` that fits the offered space. The media is
// centred in what it is offered.
struct MediaSizing
{
    std::optional<double> width;
    std::optional<double> height;
    double aspect = 1;
    double cap = 0;

    // The fixed frame's size when there is one, else the aspect fitted under the cap.
    static MediaSizing forFrame(const std::optional<Size> &frame, double aspect, double cap);

    // An unbounded side of `offered` is infinite.
    Size displayedSize(Size offered) const;
};
