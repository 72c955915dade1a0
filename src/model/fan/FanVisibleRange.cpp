/*
 * Computes index windows around the selected card and collects the thumbnail keys inside the wider
 * one. Both windows share one helper and differ only in their reach, so the warm range always
 * contains the visible one.
 */
#include "model/fan/FanVisibleRange.h"

#include "model/previews/NotePreview.h"

#include <algorithm>

namespace FanVisibleRange {

namespace {

Range fanRangeAround(qsizetype count, qsizetype selectedIndex, qsizetype eachSide)
{
    if (count <= 0)
        return {};
    const qsizetype centre = effectiveIndex(count, selectedIndex);
    // The window is cut at the ends, not shifted to keep its size: with 10 notes, index 8 and
    // three per side it is 5 up to 10, five cards instead of seven.
    return {std::max<qsizetype>(0, centre - eachSide), std::min(count, centre + eachSide + 1)};
}

} // namespace

qsizetype effectiveIndex(qsizetype count, qsizetype selectedIndex)
{
    return count <= 0 ? 0 : std::clamp<qsizetype>(selectedIndex, 0, count - 1);
}

Range visibleRange(qsizetype count, qsizetype selectedIndex)
{
    return fanRangeAround(count, selectedIndex, cardsEachSide);
}

Range keepWarmRange(qsizetype count, qsizetype selectedIndex)
{
    return fanRangeAround(count, selectedIndex, warmEachSide);
}

QSet<QString> thumbnailKeysToKeepWarm(const QList<NotePreview> &notes, qsizetype selectedIndex)
{
    // A set, so a key shared by several notes or objects is kept once.
    QSet<QString> keys;
    const Range range = keepWarmRange(notes.size(), selectedIndex);
    for (qsizetype index = range.lower; index < range.upper; ++index) {
        const NotePreview &note = notes.at(index);
        for (const FloaterThumb &floater : note.floaters) {
            if (floater.thumbnailSource)
                keys.insert(floater.thumbnailSource->key);
        }
        for (const StructuredCardPreview &structured : note.topStructureds) {
            if (structured.thumbnailSource)
                keys.insert(structured.thumbnailSource->key);
        }
    }
    return keys;
}

} // namespace FanVisibleRange
