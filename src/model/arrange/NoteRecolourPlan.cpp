/*
 * Builds the colours of a sweep and the order of its notes as separate lists. paletteRecolours and
 * spectrumRecolours give one colour per position, from a palette and offset or from a single hue;
 * topToBottom, columnsTopToBottom and frontMemberLast give the ids. Chance enters only through the
 * generator passed to the random functions, so the same palette, offset and hue give the same
 * colours again.
 */
#include "model/arrange/NoteRecolourPlan.h"

#include "model/appearance/ColorMath.h"

#include <QtCore/QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <limits>

namespace NoteRecolourPlan {

double staggerDelay(qsizetype index)
{
    // A negative index counts as the first note and waits 0 seconds; index 2 waits 0.09.
    return staggerSeconds * double(std::max<qsizetype>(index, 0));
}

QList<StickyColor> basicPalette()
{
    return {StickyColor::Yellow, StickyColor::Blue,     StickyColor::Pink, StickyColor::Green,
            StickyColor::Gray,   StickyColor::Lavender, StickyColor::Cream};
}

QString spectrumColorHex(qsizetype index, qsizetype count, bool dark, double hue)
{
    // Runs from 0 at the first note to 1 at the last; a single note takes the middle, which also
    // avoids dividing by zero. Three light notes get saturations 0.12, 0.35 and 0.58 with
    // brightness 0.98, 0.85 and 0.72.
    const double t = count < 2 ? 0.5 : double(index) / double(count - 1);
    if (dark)
        return ColorMath::hexFromHsv(hue, 0.42 + 0.34 * t, 0.06 + 0.2 * t);
    return ColorMath::hexFromHsv(hue, 0.12 + 0.46 * t, 0.98 - 0.26 * t);
}

QList<NoteRecolour> spectrumRecolours(qsizetype count, bool dark, double hue)
{
    QList<NoteRecolour> recolours;
    recolours.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        recolours.append({std::nullopt, spectrumColorHex(i, count, dark, hue)});
    return recolours;
}

QString extraColorHex(qsizetype n, bool dark)
{
    // A negative n is raised to 0 first, since the remainder of a negative number would be
    // negative.
    const qsizetype degrees = ((std::max<qsizetype>(n, 0) % 12) * 30 + 20) % 360;
    return ColorMath::hexFromHsv(double(degrees) / 360, dark ? 0.62 : 0.4, dark ? 0.11 : 0.94);
}

double hueOfHexColor(QStringView hex)
{
    const Rgb color = ColorMath::colorFromHex(hex);
    return ColorMath::hsvFromRgb(color.red, color.green, color.blue).hue;
}

QList<NoteRecolour> paletteRecolours(qsizetype count, const QList<StickyColor> &shuffledPalette,
                                     int offset, bool dark)
{
    QList<NoteRecolour> recolours;
    recolours.reserve(count);
    // After seven palette colours with offset 4, position 7 takes extra hue 4, which is 4 * 30 +
    // 20 = 140 degrees. The twelve extra hues last through 19 notes; the twentieth repeats the
    // first of them.
    for (qsizetype i = 0; i < count; ++i) {
        if (i < shuffledPalette.size())
            recolours.append({shuffledPalette.at(i), std::nullopt});
        else
            recolours.append({std::nullopt, extraColorHex(i - shuffledPalette.size() + offset, dark)});
    }
    return recolours;
}

QList<StickyColor> shuffledPalette(QRandomGenerator &random)
{
    // The bound i + 1 below is exclusive, so an item may also stay where it is; a bound of i would
    // rule out some orders.
    QList<StickyColor> palette = basicPalette();
    // Fisher-Yates: every order equally likely.
    for (qsizetype i = palette.size() - 1; i > 0; --i)
        palette.swapItemsAt(i, qsizetype(random.bounded(quint64(i + 1))));
    return palette;
}

int randomExtraOffset(QRandomGenerator &random)
{
    return int(random.bounded(12));
}

double randomHue(QRandomGenerator &random)
{
    return random.generateDouble();
}

QList<QUuid> topToBottom(const QList<Placed> &notes)
{
    QList<Placed> sorted = notes;
    // Notes without a usable top share the lowest key, so the stable sort leaves them at the end
    // in their listed order.
    const auto key = [](const Placed &placed) {
        // A frame that is not finite would break the ordering: it sorts with the unplaced.
        return placed.top && std::isfinite(*placed.top) ? *placed.top
                                                        : -std::numeric_limits<double>::max();
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&key](const Placed &a, const Placed &b) { return key(a) > key(b); });
    QList<QUuid> ids;
    ids.reserve(sorted.size());
    for (const Placed &placed : std::as_const(sorted))
        ids.append(placed.id);
    return ids;
}

QList<QUuid> columnsTopToBottom(const QList<QList<std::pair<QUuid, Rect>>> &columns)
{
    QList<QUuid> ids;
    for (const QList<std::pair<QUuid, Rect>> &column : columns) {
        QList<Placed> placed;
        placed.reserve(column.size());
        for (const auto &[id, frame] : column)
            placed.append({id, frame.maxY()});
        // Sorted within the column only: a note of a later column comes after this one's even when
        // it stands higher.
        ids.append(topToBottom(placed));
    }
    return ids;
}

QList<QUuid> frontMemberLast(QList<QUuid> order, const std::optional<QUuid> &frontMemberID)
{
    // removeOne is false for an id that is not in the order, so a front member from elsewhere is
    // not added.
    if (frontMemberID && order.removeOne(*frontMemberID))
        order.append(*frontMemberID);
    return order;
}

} // namespace NoteRecolourPlan
