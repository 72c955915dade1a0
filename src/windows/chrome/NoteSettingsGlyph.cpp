/*
 * Draws the slider glyph's frames as white shapes on transparent ground. A frame index becomes an
 * eased knob position per row, and drawSettingsGlyph scales the 32-unit grid to the requested
 * pixel side. frame() keeps each drawing in a static cache, while knobPositions() gives the same
 * geometry without drawing.
 */
#include "windows/chrome/NoteSettingsGlyph.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

namespace NoteSettingsGlyph {

namespace {

struct SettingsGlyphRow
{
    // All three values are in grid units: the line's height, then the knob's x in the first and in
    // the open frame.
    double y;
    double restKnob;
    double openKnob;
};

// At rest the knobs stand where the outline has them; open, mirrored about the grid's middle.
constexpr SettingsGlyphRow settingsGlyphRows[] = {{9, 21, 11}, {16, 11, 21}, {23, 20, 12}};
constexpr double settingsGlyphLineStart = 5;
constexpr double settingsGlyphLineEnd = 27;
// The line stops this far on each side of its knob's centre.
constexpr double settingsGlyphKnobGap = 3.4;

double settingsGlyphKnob(const SettingsGlyphRow &row, int index)
{
    const int clamped = std::clamp(index, 0, frameCount - 1);
    // Out to the open frame, then back.
    const double phase = clamped <= openFrame ? double(clamped) / openFrame
                                              : double(frameCount - 1 - clamped) / openFrame;
    // Smoothstep eases both ends of each slide. Index 3 has phase 0.3 and eases to 0.216, putting
    // the top knob at 21 - 10 * 0.216 = 18.84; index 17 gives the same position on the way back.
    const double eased = phase * phase * (3 - 2 * phase);
    return row.restKnob + (row.openKnob - row.restKnob) * eased;
}

QImage drawSettingsGlyph(int index, int pixelSide)
{
    QImage image(pixelSide, pixelSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // One grid unit is 1/32 of the side, so 16 units are half of it and the origin comes out at 0.
    const double u = pixelSide * 0.03125;
    const double origin = pixelSide / 2.0 - 16 * u;
    const auto at = [&](double x, double y) { return QPointF(origin + x * u, origin + y * u); };
    // The floor of 1.1 pixels takes over below a 16-pixel side, keeping small glyphs from thinning
    // out.
    QPen pen(Qt::white, std::max(2.2 * u, 1.1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath lines;
    for (const SettingsGlyphRow &row : settingsGlyphRows) {
        const double knob = settingsGlyphKnob(row, index);
        // Knobs travel between 11 and 21, so both pieces are drawn: at 11 they run from 5 to 7.6
        // and from 14.4 to 27.
        if (knob - settingsGlyphKnobGap > settingsGlyphLineStart) {
            lines.moveTo(at(settingsGlyphLineStart, row.y));
            lines.lineTo(at(knob - settingsGlyphKnobGap, row.y));
        }
        if (knob + settingsGlyphKnobGap < settingsGlyphLineEnd) {
            lines.moveTo(at(knob + settingsGlyphKnobGap, row.y));
            lines.lineTo(at(settingsGlyphLineEnd, row.y));
        }
    }
    painter.drawPath(lines);
    // With no brush set the knobs are rings. The lines' round caps reach back into the ring's
    // stroke, so line and knob join.
    const double radius = std::max(2.6 * u, 1.3);
    for (const SettingsGlyphRow &row : settingsGlyphRows)
        painter.drawEllipse(at(settingsGlyphKnob(row, index), row.y), radius, radius);
    return image;
}

} // namespace

QString frameName(int index)
{
    // The index is padded to two digits but not clamped, unlike in frame().
    return QStringLiteral("note-settings-hover-%1").arg(index, 2, 10, QLatin1Char('0'));
}

KnobPositions knobPositions(int index)
{
    return {settingsGlyphKnob(settingsGlyphRows[0], index),
            settingsGlyphKnob(settingsGlyphRows[1], index),
            settingsGlyphKnob(settingsGlyphRows[2], index)};
}

QImage frame(int index, int pixelSide)
{
    static QHash<std::pair<int, int>, QImage> cache;
    // Clamping before the lookup lets out-of-range indexes share the end frames' entries, and a
    // side below 1 still yields a one-pixel image.
    const std::pair key(std::clamp(index, 0, frameCount - 1), std::max(pixelSide, 1));
    auto found = cache.constFind(key);
    if (found == cache.cend())
        found = cache.insert(key, drawSettingsGlyph(key.first, key.second));
    return *found;
}

} // namespace NoteSettingsGlyph
