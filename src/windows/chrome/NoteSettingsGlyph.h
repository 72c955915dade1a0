#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

// The settings button's glyph: three slider lines with a round knob on each, drawn from its
// outline. Its 21 animation frames slide the knobs to the far ends of their lines and back;
// frame 10 is the open state. Frames are alpha masks, drawn once per pixel size and kept.
// Main thread only.
namespace NoteSettingsGlyph {

inline constexpr int frameCount = 21;
inline constexpr int openFrame = frameCount / 2;

// "note-settings-hover-00" … "note-settings-hover-20".
QString frameName(int index);
// The knobs' x on the 32-unit grid, top row first.
struct KnobPositions
{
    double top;
    double middle;
    double bottom;
};
KnobPositions knobPositions(int index);
// The frame as an alpha mask of `pixelSide` square; the index is clamped.
QImage frame(int index, int pixelSide);

} // namespace NoteSettingsGlyph
