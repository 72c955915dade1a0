/*
 * Finds the first note scroll view inside a window's content and puts its caret and scroll back to
 * the start several times: at once, through a posted call, and at three later moments. The posted
 * and timed calls hold guarded pointers to the text and the scroll view, which are tested
 * separately because either may be gone by then.
 */
#include "windows/window/NoteEditorFlightReset.h"

#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/values/text/TextRange.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>
#include <QtGui/QTextCursor>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

namespace {

constexpr double flightSeconds = 0.48;
// 1.08 seconds, which outlasts the last recheck below at 0.93.
constexpr double caretScrollHoldSeconds = flightSeconds + 0.6;
constexpr double scrollerMuteSeconds = 0.8;
// At 0.05, 0.58 and 0.93 seconds: one early in the flight and two after its 0.48 seconds.
constexpr double recheckSeconds[] = {0.05, flightSeconds + 0.1, flightSeconds + 0.45};

// Depth first, starting with the view itself. Children that are not widgets, such as layouts, are
// skipped along with whatever they hold.
MirvoScrollView *firstMirvoScrollView(QObject &view)
{
    if (auto *scroll = qobject_cast<MirvoScrollView *>(&view))
        return scroll;
    for (QObject *child : view.children()) {
        if (auto *found = child->isWidgetType() ? firstMirvoScrollView(*child) : nullptr)
            return found;
    }
    return nullptr;
}

bool isScrolled(const QScrollArea &scroll)
{
    const QScrollBar *h = scroll.horizontalScrollBar();
    const QScrollBar *v = scroll.verticalScrollBar();
    // Compared with the minimum rather than 0, matching where the reset puts the bars.
    return h->value() != h->minimum() || v->value() != v->minimum();
}

// `text` guards `view`: the two are one widget.
void resetNoteEditorToTop(const MirvoTextView *view, const QPointer<QTextEdit> &text,
                          const QPointer<MirvoScrollView> &scroll)
{
    if (text) {
        QTextCursor start(text->document());
        start.setPosition(0);
        // The text view's own selection rules would remember the old range.
        text->setTextCursor(start);
        RememberedSelection::of(*view).forget();
        TypingAttributes::of(*view).releaseKeywordException(TextRange{0, 0});
        if (auto *layout = qobject_cast<NoteDocumentLayout *>(text->document()->documentLayout()))
            layout->finishLayout();
    }
    if (scroll) {
        // Muted ahead of the two jumps below, so that they fall within the muted time.
        scroll->muteScrollersTransiently(scrollerMuteSeconds);
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->minimum());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->minimum());
    }
}

} // namespace

void resetNoteEditorAfterFlight(QWidget &content, Scheduler &scheduler)
{
    MirvoScrollView *found = firstMirvoScrollView(content);
    if (!found)
        return;
    const QPointer<MirvoScrollView> scroll = found;
    MirvoTextView *view = asNoteTextView(found->widget());
    // Null when the scroll view holds no note text view; the resets then move only the scroll
    // bars.
    const QPointer<QTextEdit> text = view ? &asTextEdit(*view) : nullptr;
    // Set ahead of the first reset, so the hold is already in force when the caret is moved.
    if (view)
        TextScrollGuard::of(*view).setSuppressScrollToVisibleUntil(systemUptime(*view) +
                                                                   caretScrollHoldSeconds);
    resetNoteEditorToTop(view, text, scroll);
    scheduler.post(found, [view, text, scroll] { resetNoteEditorToTop(view, text, scroll); });
    for (const double seconds : recheckSeconds) {
        scheduler.schedule(Clock::seconds(seconds), found, [view, text, scroll] {
            // A view still at the top is left alone, so a caret moved there since the flight stays
            // put. If it has scrolled, the caret goes back along with the bars.
            if (scroll && isScrolled(*scroll))
                resetNoteEditorToTop(view, text, scroll);
        });
    }
}
