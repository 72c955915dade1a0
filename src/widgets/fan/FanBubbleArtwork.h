#pragma once

class QColor;
class QImage;

// The fan bubble's own artwork, drawn in code as template images: black shapes on clear
// pixels, sized in points (device-independent size) at twice the pixel density, to be tinted
// with the bubble's accent. The fan glyph is a hand fan of five blades around a pivot below
// its middle; the hover frames open it wider as their index grows.
namespace FanBubbleArtwork {

// The resting glyph, 34 x 24.5 points.
QImage fanIcon();
// A hover frame, 48 x 48 points, from the closest fan at openness 0 to the widest at 1.
QImage hoverFrame(double openness);
// The caret of a given shape value (FanCaretShape), 26 x 26 points.
QImage caret(double value);
// The template's coverage in `color`.
QImage tinted(const QImage &templateImage, const QColor &color);

} // namespace FanBubbleArtwork
