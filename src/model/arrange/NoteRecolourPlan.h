#pragma once

#include "model/appearance/StickyColor.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class QRandomGenerator;

// The colours of a recolouring sweep and its timing: unique colours from the basic palette and
// a run of extra hues after it, a spectrum of shades of one hue, and the order notes are taken
// in (highest top edge first). Colours are six upper-case hex digits without "#".
namespace NoteRecolourPlan {

// One note's new colour: a palette colour clears the custom one; a custom colour alone leaves
// the palette colour as it is.
struct NoteRecolour
{
    std::optional<StickyColor> color;
    std::optional<QString> customColorHex;
    bool operator==(const NoteRecolour &) const = default;
};

// One note changes every this often; the first at once.
constexpr double staggerSeconds = 0.045;
double staggerDelay(qsizetype index);

// yellow, blue, pink, green, gray, lavender, cream.
QList<StickyColor> basicPalette();

// Position `index` of `count` shaded from pale to deep (light) or from near black up (dark).
QString spectrumColorHex(qsizetype index, qsizetype count, bool dark, double hue);
// The shades of `count` notes, in order; the palette colours stay.
QList<NoteRecolour> spectrumRecolours(qsizetype count, bool dark, double hue);
// The hues after the palette runs out: 20°, 50°, ... 350°, then 20° again.
QString extraColorHex(qsizetype n, bool dark);
// The HSB hue, 0 up to 1, of six hex digits with any "#" dropped; anything else is grey, hue 0.
double hueOfHexColor(QStringView hex);

// The unique colours of `count` notes: the shuffled palette first, then extra hues starting
// `offset` along.
QList<NoteRecolour> paletteRecolours(qsizetype count, const QList<StickyColor> &shuffledPalette,
                                     int offset, bool dark);
QList<StickyColor> shuffledPalette(QRandomGenerator &random);
// 0 to 11: where the extra hues of a unique-colour sweep start.
int randomExtraOffset(QRandomGenerator &random);
// 0 up to 1.
double randomHue(QRandomGenerator &random);

struct Placed
{
    QUuid id;
    // The top edge (maxY) of its frame; none without one, which sorts after every frame.
    std::optional<double> top;
};
// Highest top edge first; equal tops keep the listed order.
QList<QUuid> topToBottom(const QList<Placed> &notes);
// The members column by column, each highest first.
QList<QUuid> columnsTopToBottom(const QList<QList<std::pair<QUuid, Rect>>> &columns);
// The spectrum's order with the front member, whose colour the stack's chrome shows, last.
QList<QUuid> frontMemberLast(QList<QUuid> order, const std::optional<QUuid> &frontMemberID);

} // namespace NoteRecolourPlan
