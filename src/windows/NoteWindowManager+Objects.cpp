/*
 * Finds room for a new floating object and puts dividers there. A text view's
 * insertDividerRequested signal leads to insertDivider, which asks insertionOrigin for a place,
 * appends to a copy of the cached list and applies that list as a whole. Existing dividers are the
 * obstacles the search steps around.
 */
#include "windows/NoteWindowManager.h"

#include "editor/MirvoTextView.h"
#include "objects/dividers/DividerHosting.h"
#include "objects/dividers/FloatingDividerView.h"
#include "windows/NoteWindow.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps run from 0 to 39, so the last spot tried lies 39 * 24 = 936 right of and below the start,
// before clamping.
constexpr double freeSpotStep = 24;
constexpr int freeSpotTries = 40;

// The frames of the objects a new one should not land on.
QList<Rect> floatingObjectFrames(const MirvoTextView &textView)
{
    QList<Rect> frames;
    // A text view may have no divider hosting yet; the list then stays empty and the first spot is
    // free.
    if (const DividerHosting *dividers = DividerHosting::existing(textView))
        for (const FloatingDividerView *view : dividers->views())
            frames.append(view->frame());
    return frames;
}

bool overlapsAny(const Rect &candidate, const QList<Rect> &frames)
{
    return std::ranges::any_of(frames,
                               [&](const Rect &frame) { return frame.intersects(candidate); });
}

MirvoTextView *noteTextView(const NoteWindow *noteWindow)
{
    return noteWindow ? qobject_cast<MirvoTextView *>(noteWindow->textView()) : nullptr;
}

} // namespace

Point NoteWindowManager::insertionOrigin(const MirvoTextView &textView, const Size &size)
{
    const double width = std::max(size.width, 0.0);
    const double height = std::max(size.height, 0.0);
    const DividerGeometry::TextSpan span = DividerHosting::textSpanOf(textView);
    const auto clamped = [&](const Point &origin) {
        return DividerGeometry::clampedOrigin(origin, width, span);
    };
    // The top of the visible text, then steps right and down past the objects already there.
    const Point start =
        clamped({span.inset, textView.visibleTop() + textView.textContainerInset().height()});
    const QList<Rect> frames = floatingObjectFrames(textView);
    for (int step = 0; step < freeSpotTries; ++step) {
        // Counted from the start, not from the previous candidate: a start at (20, 10) is followed
        // by (44, 34) and (68, 58), each then clamped to the text span.
        const Point candidate =
            clamped({start.x + step * freeSpotStep, start.y + step * freeSpotStep});
        if (!overlapsAny({candidate.x, candidate.y, width, height}, frames))
            return candidate;
    }
    // With every spot taken, the new object overlaps at the start rather than being refused.
    return start;
}

void NoteWindowManager::insertDivider(const QUuid &noteID)
{
    MirvoTextView *textView = noteTextView(window(noteID));
    if (!textView)
        return;
    DividerHosting &dividers = DividerHosting::of(*textView);
    const Point origin =
        insertionOrigin(*textView, {double(textView->width()), DividerGeometry::viewHeight});
    FloatingDivider divider;
    divider.id = QUuid::createUuid();
    // The finite check comes first because clamping would let NaN through. Otherwise -5 becomes 0
    // and 2,000,000 becomes 1,000,000. Of the origin only y is used.
    divider.y = std::isfinite(origin.y) ? std::clamp(origin.y, 0.0, 1'000'000.0) : 0;
    QList<FloatingDivider> list = dividers.cachedFloatingDividers();
    list.append(divider);
    dividers.applyFloatingDividers(list, tr("Insert Divider"));
}

void NoteWindowManager::connectObjectCommands(NoteWindow &noteWindow)
{
    MirvoTextView *textView = noteTextView(&noteWindow);
    if (!textView || !noteWindow.noteID)
        return;
    // The id is copied, so the handler does not hold on to the window reference; insertDivider
    // looks the window up again and does nothing if it has gone.
    connect(textView, &MirvoTextView::insertDividerRequested, this,
            [this, noteID = *noteWindow.noteID] { insertDivider(noteID); });
}
