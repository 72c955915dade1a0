/*
 * Finds where a reminder points inside a note and lays a highlight over it.
 * highlightReminderAnchor chooses between the anchor and the whole note; pulseReminderAnchor
 * scrolls to the anchor, measures it and covers it, and falls back to flashWholeNote when there is
 * nothing to measure. A pulse key turns the one-shot into a continuous pulse, which is registered
 * through startContinuousReminderPulse. Anchor rectangles are in the text viewport's coordinates
 * and go stale as soon as it scrolls.
 */
#include "windows/surfacing/ReminderSurfacing.h"

#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/layout/TextGeometry.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderPulseRules.h"
#include "model/values/Logging.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/surfacing/ReminderHighlightLayer.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <algorithm>
#include <cmath>

namespace {

// Peak strengths: the layer's current opacity multiplies them, so an anchor at half opacity is
// painted at 0.18.
constexpr double anchorAlpha = 0.36;
constexpr double wholeNoteAlpha = 0.3;
constexpr double scrollMargin = 16;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// Brings the rectangle (in the viewport) into view, its top first where it is taller.
void scrollIntoView(MirvoTextView &view, const QRectF &rect)
{
    QScrollBar *bar = asTextEdit(view).verticalScrollBar();
    const double height = asTextEdit(view).viewport()->height();
    // Rounding goes away from zero, so no fraction of a pixel stays hidden: a top at -40.3 scrolls
    // up by 41. Downwards, the move is capped at the rectangle's top. In a viewport 500 high, a
    // rectangle from 100 to 700 sticks out by 200 but moves by 100, which puts its top at the edge
    // and leaves the last 100 below. A rectangle already in view moves nothing.
    if (rect.top() < 0)
        bar->setValue(bar->value() + int(std::floor(rect.top())));
    else if (rect.bottom() > height)
        bar->setValue(bar->value() + int(std::ceil(std::min(rect.bottom() - height, rect.top()))));
}

// The object's frame as its highlight covers it: a file card inside its shadow, a code block
// inside its margins.
QRectF objectBody(const ReminderAnchor &anchor, QRectF frame)
{
    // The insets come off both sides: a code block frame of 200 by 100 leaves a body of 140 by 40.
    // A frame of 60 or less in either direction leaves nothing, which reminderAnchorRect turns
    // into no result.
    switch (anchor.kind) {
    case ReminderAnchor::Kind::floatingFile:
        return frame.adjusted(3, 3, -3, -3);
    case ReminderAnchor::Kind::floatingCodeBlock:
        return frame.adjusted(30, 30, -30, -30);
    default:
        return frame;
    }
}

} // namespace

// Gives the anchor's bounding box in viewport coordinates, or nothing when its text range is gone,
// its object is missing or hidden, or the box is empty. Callers take an empty result as the sign
// to fall back.
std::optional<QRectF> ReminderSurfacing::reminderAnchorRect(const MirvoTextView &view,
                                                            const ReminderAnchor &anchor)
{
    if (anchor.kind == ReminderAnchor::Kind::textRange) {
        const std::optional<TextRange> range =
            ReminderAnchorMarks::of(view).reminderAnchorRange(anchor.id);
        if (!range)
            return std::nullopt;
        // One box around the lines, gaps included: lines at (10, 0) sized 200 by 20 and (0, 20)
        // sized 50 by 20 give (0, 0) sized 210 by 40. It serves for scrolling; the highlight is
        // drawn line by line instead.
        QRectF united;
        for (const QRectF &line : TextGeometry::of(view).trimmedLineRects(*range))
            united = united.united(line);
        return united.isEmpty() ? std::nullopt : std::optional(united);
    }
    const QWidget *object =
        floatingViewWidget(liveFloatingView(floatingObjectHost(view), anchor.id));
    if (!object || !object->isVisible())
        return std::nullopt;
    // Goes through global coordinates, so the object need not be a child of the viewport.
    const QPoint origin =
        asTextEdit(view).viewport()->mapFromGlobal(object->mapToGlobal(QPoint(0, 0)));
    const QRectF body = objectBody(anchor, QRectF(origin, object->size()));
    return body.width() > 0 && body.height() > 0 ? std::optional(body) : std::nullopt;
}

// True means the anchor was found, not that the view moved: the scroll guard may hold the scroll
// back and the result is the same.
bool ReminderSurfacing::scrollToReminderAnchor(const QUuid &noteID, const ReminderAnchor &anchor)
{
    MirvoTextView *textView = m_windows.shownTextView(noteID);
    if (!textView)
        return false;
    const std::optional<QRectF> found = reminderAnchorRect(*textView, anchor);
    if (!found || found->width() <= 0 || found->height() <= 0)
        return false;
    // The user scrolling the note just now keeps the place they chose.
    if (TextScrollGuard::of(*textView).scrollGuardAllowsScrolling())
        scrollIntoView(*textView,
                       found->adjusted(-scrollMargin, -scrollMargin, scrollMargin, scrollMargin));
    return true;
}

void ReminderSurfacing::highlightReminderAnchor(const QUuid &noteID,
                                                const std::optional<NoteReminder> &reminder,
                                                const std::optional<QUuid> &pulseKey)
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    // A note without a record counts as not locked here. A locked one that has not been unlocked
    // gets the whole-note flash, and its anchor is neither scrolled to nor outlined.
    const bool locked = note && note->isLocked && !m_windows.isNoteUnlocked(noteID);
    qCInfo(lcReminders) << "reminder highlight:" << (pulseKey ? "pulse" : "one-shot")
                        << (reminder && reminder->anchor && !locked ? "anchor" : "whole note");
    if (reminder && reminder->anchor && !locked) {
        pulseReminderAnchor(noteID, pulseKey, *reminder->anchor);
        return;
    }
    // The text colour keeps the flash in contrast with the note's paper; white stands in when no
    // text view is shown.
    const MirvoTextView *textView = m_windows.shownTextView(noteID);
    flashWholeNote(noteID, pulseKey,
                   textView ? asTextEdit(*textView).palette().color(QPalette::Text)
                            : QColor(Qt::white));
}

// Scrolls without asking the scroll guard, unlike scrollToReminderAnchor. Each case that yields no
// shape ends in flashWholeNote with the same key, so a pulse stays a pulse.
void ReminderSurfacing::pulseReminderAnchor(const QUuid &noteID,
                                            const std::optional<QUuid> &pulseKey,
                                            const ReminderAnchor &anchor)
{
    MirvoTextView *textView = m_windows.shownTextView(noteID);
    if (!textView) {
        flashWholeNote(noteID, pulseKey, Qt::white);
        return;
    }
    const QColor ink = asTextEdit(*textView).palette().color(QPalette::Text);
    const std::optional<QRectF> found = reminderAnchorRect(*textView, anchor);
    if (!found) {
        flashWholeNote(noteID, pulseKey, ink);
        return;
    }
    // The margin is added for the scroll alone, so that the anchor does not end up flush with the
    // viewport's edge.
    scrollIntoView(*textView,
                   found->adjusted(-scrollMargin, -scrollMargin, scrollMargin, scrollMargin));
    // Measured again: the scroll moved it.
    QList<ReminderHighlightLayer::Shape> shapes;
    if (anchor.kind == ReminderAnchor::Kind::textRange) {
        const std::optional<TextRange> range =
            ReminderAnchorMarks::of(*textView).reminderAnchorRange(anchor.id);
        for (const QRectF &line :
             TextGeometry::of(*textView).trimmedLineRects(range.value_or(TextRange{})))
            shapes.append({line.adjusted(-4, -2, 4, 2), (line.height() + 4) / 2});
    } else if (const auto rect = reminderAnchorRect(*textView, anchor)) {
        shapes.append({*rect, ReminderPulseRules::cornerRadius(anchor.kind)});
    }
    // Reached when the second measurement finds nothing, though the first one did.
    if (shapes.isEmpty()) {
        flashWholeNote(noteID, pulseKey, ink);
        return;
    }
    // The viewport is the parent because the shapes are in its coordinates, and it owns the layer.
    // A one-shot is not kept track of here, as it removes itself.
    auto *layer = new ReminderHighlightLayer(
        *asTextEdit(*textView).viewport(), shapes, withAlpha(ink, anchorAlpha),
        pulseKey ? ReminderHighlightLayer::Run::pulse : ReminderHighlightLayer::Run::oneShot,
        m_scheduler);
    // The anchor goes along with the layer; a whole-note pulse passes none.
    if (pulseKey)
        startContinuousReminderPulse(noteID, *pulseKey, layer, anchor);
}

void ReminderSurfacing::flashWholeNote(const QUuid &noteID, const std::optional<QUuid> &pulseKey,
                                       const QColor &color)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    // The empty shape list makes the layer cover the whole window and follow its size, so nothing
    // has to be measured or scrolled.
    auto *layer = new ReminderHighlightLayer(
        *asWidget(noteWindow), {}, withAlpha(color, wholeNoteAlpha),
        pulseKey ? ReminderHighlightLayer::Run::pulse : ReminderHighlightLayer::Run::oneShot,
        m_scheduler);
    if (pulseKey)
        startContinuousReminderPulse(noteID, *pulseKey, layer, std::nullopt);
}
