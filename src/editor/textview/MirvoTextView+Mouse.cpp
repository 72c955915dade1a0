/*
 * Sorts presses and releases in the text into redaction reveals, keyword pill clicks, checklist
 * toggles and link activation. A press tries redaction first and pills next, and returns early
 * when one of them takes it; otherwise it may remember a checklist marker for the release and goes
 * on to QTextEdit. The scroll guard's mouse flag is raised on press and lowered on release or at
 * an early return.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/floating/FloatingSelection.h"
#include "editor/formatting/ListEditing.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/formatting/TextFormats.h"
#include "editor/inline/KeywordPills.h"
#include "editor/links/TextLinks.h"
#include "editor/textview/layout/TextGeometry.h"
#include "editor/textview/TextScrollGuard.h"

#include <QtGui/QMouseEvent>

void MirvoTextView::mousePressEvent(QMouseEvent *event)
{
    scrollGuard().setInUserMouseEvent(true);
    m_pressedChecklistLine.reset();
    // A click in the text ends every floating selection, Select All too, even where the caret
    // stays put: the next Backspace must edit the text, not delete an object.
    floatingSelection().deselectAllFloatingObjects();
    const bool singlePlainClick = event->button() == Qt::LeftButton &&
                                  event->modifiers() == Qt::NoModifier &&
                                  event->type() == QEvent::MouseButtonPress;
    if (singlePlainClick) {
        if (const auto index = textGeometry().characterIndexAt(event->position())) {
            const auto revealed = redactionReveal().currentRevealedBlackoutRange();
            // A press inside the shown run only restarts its countdown and then goes on as an
            // ordinary click, so the caret can be placed there. The end is exclusive: a run at 10
            // of length 5 covers 10 to 14.
            if (revealed && *index >= revealed->location && *index < revealed->end()) {
                redactionReveal().restartBlackoutRehideCountdown();
            } else if (redactionReveal().blackoutRange(*index)) {
                // A click on a redacted run shows it and goes no further: no caret moves.
                redactionReveal().revealBlackout(*index);
                scrollGuard().setInUserMouseEvent(false);
                event->accept();
                return;
            }
        }
        // A pill may decline the click; the press then goes on as usual.
        if (const auto pill = keywordPills().keywordHit(event->position());
            pill && keywordPills().clickKeywordPill(*pill)) {
            scrollGuard().setInUserMouseEvent(false);
            event->accept();
            return;
        }
    }
    if (event->button() == Qt::LeftButton && !disableChecklistToggle)
        m_pressedChecklistLine = listEditing().checklistMarkerHit(event->position());
    QTextEdit::mousePressEvent(event);
}

void MirvoTextView::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    // The exchange empties the remembered line, so one press toggles at most once.
    if (const auto line = std::exchange(m_pressedChecklistLine, std::nullopt)) {
        const TextRange selection = selectedRange();
        // Dragging out a longer selection from the marker does not toggle the line; selecting just
        // the marker character still does.
        if (selection.length == 0 || selection == TextRange{*line, 1})
            listEditing().toggleChecklistLine(*line);
    }
    if (event->button() == Qt::LeftButton && selectedRange().length == 0) {
        if (const auto link = textLinks().linkAt(event->position()))
            textLinks().activateLink(*link);
    }
    scrollGuard().setInUserMouseEvent(false);
}
