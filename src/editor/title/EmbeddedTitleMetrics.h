#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QTextLayout>
#include <optional>

// The measures of a note's embedded title strip, shared by the strip, the editor bridge and
// everything that reserves room for it.
namespace EmbeddedTitleMetrics {

// The 18-point semibold system font's line height, at least 24.
double titleLineHeight();
// The line plus the space above the field, the gap, the divider and the space below it.
double stripHeight();
// Most graphemes a title takes while it is typed.
constexpr qsizetype titleCharacterLimit = 40;

// Where a press counts as a press on the title: a zone at least 132 points wide around the
// title text (or, without text, at the alignment's edge of the strip), kept inside the strip.
// None for a strip that is empty or not finite.
std::optional<QRectF> titleClickZone(const QRectF &strip, const std::optional<QRectF> &text,
                                     Qt::Alignment alignment);
// The baseline's distance from the top of a line of the font.
double titleBaselineOffset(const QFont &font);
// The top of the title's line in a box of height `height` at `top`: the middle of the capital
// letters sits 1.5 points above the box's middle, idle or editing alike.
double titleLineTop(const QFont &font, double top, double height);

// How far the text's glyphs reach above the font's ascender; 0 when none do. A text the font
// cannot show, and an empty one, measure the font's own bounding box instead, which may give
// a negative rise.
double glyphRiseAboveAscender(const QFont &font, const QString &text);

// A rainbow title: each grapheme in the palette's next colour, white space keeping the colour
// of the character before it. An empty palette leaves the text uncoloured.
struct StyledTitle
{
    QString text;
    QFont font;
    Qt::Alignment alignment;
    QList<QTextLayout::FormatRange> runs;
};
QList<QColor> defaultRainbowPalette();
QList<QTextLayout::FormatRange> rainbowRuns(const QString &text, const QList<QColor> &palette);
StyledTitle makeRainbowTitle(const QString &text, const QFont &font, Qt::Alignment alignment,
                             const std::optional<QList<QColor>> &palette);

} // namespace EmbeddedTitleMetrics
