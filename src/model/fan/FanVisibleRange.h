#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

struct NotePreview;

// Which of the shown notes the fan draws around its selected card, and whose thumbnails stay
// decoded: the selected card and three on each side get a card, five on each side keep their
// pictures. A selected index outside the list is clamped first, so a list that shrank under the
// selection still shows its end.
namespace FanVisibleRange {

// From `lower` up to, not including, `upper`.
struct Range
{
    qsizetype lower = 0;
    qsizetype upper = 0;

    bool operator==(const Range &) const = default;
};

inline constexpr qsizetype cardsEachSide = 3;
inline constexpr qsizetype warmEachSide = 5;

// 0 for an empty list, else `selectedIndex` clamped into it.
qsizetype effectiveIndex(qsizetype count, qsizetype selectedIndex);
// (0, 0) for an empty list.
Range visibleRange(qsizetype count, qsizetype selectedIndex);
Range keepWarmRange(qsizetype count, qsizetype selectedIndex);
// The cache keys of the floaters' and top objects' thumbnails of the notes in the keep-warm
// range.
QSet<QString> thumbnailKeysToKeepWarm(const QList<NotePreview> &notes, qsizetype selectedIndex);

} // namespace FanVisibleRange
