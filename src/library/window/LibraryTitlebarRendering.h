#pragma once

#include "model/appearance/OverviewChromeColors.h"
#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <optional>

struct LibraryTitlebarInfo;
struct LibraryTitlebarLayout;

// What the library's title label draws for a title: the text as runs of one font and colour
// each, and the glyph. Colours are appearance greys, resolved when painted, so a switch between
// light and dark shows at the next paint.
struct LibraryTitlebarRun
{
    QString text;
    QFont font;
    AppearanceGrey color;
    double kerning = 0;        // extra advance after the run, points
    double baselineOffset = 0; // raised by this much, points
};

struct LibraryTitlebarGlyph
{
    enum class Kind { none, emoji, symbol };

    Kind kind = Kind::none;
    QString name;         // the symbol's name or the emoji
    double pointSize = 0; // size it is drawn at
    // A symbol's tint: the info's colour, or none for the label colour.
    std::optional<Rgb> tint;
    QImage emojiImage; // square, at the device pixel ratio it was made for
};

struct LibraryTitlebarRendering
{
    QList<LibraryTitlebarRun> runs;
    LibraryTitlebarGlyph glyph;

    QString text() const;
};

namespace LibraryTitlebarRenderer {

// The title in bold at the layout's title size; then, when counts show, a space kerned so the
// gap before the count is the layout's count gap (never closer than a plain space) and the count
// in medium weight at 48 % opacity; then two spaces and the selection note in medium 14 pt,
// secondary grey, raised 6 points. The glyph: an emoji untinted, else a known symbol tinted with
// the info's colour (six hex digits, "#" dropped, else 50 % grey) or the label colour, "lock"
// 1.5 points smaller; else none.
LibraryTitlebarRendering render(const LibraryTitlebarInfo &info,
                                const LibraryTitlebarLayout &layout, double devicePixelRatio);

// The emoji drawn in the system font at `pointSize`, centred in the smallest whole-point
// square (at least 1) that holds it.
QImage emojiGlyphImage(const QString &emoji, double pointSize, double devicePixelRatio);

} // namespace LibraryTitlebarRenderer
