/*
 * Puts footnote markers, tallies, ratings and calculation templates into a note's text. Every
 * insert starts from the note's live text view and does nothing without one, then sets the focus
 * before the text is changed. The calculation inserts share one helper and differ only in template
 * and action name. The footnote insert alone has a second half on a timer, which finds the text
 * view afresh by note id.
 */
#include "windows/insert/NoteInserts.h"

#include "editor/floating/FloatingSelection.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/RatingController.h"
#include "editor/inline/TallyController.h"
#include "editor/smartcalc/SmartCalcController.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextInsertions.h"
#include "model/inline/CalcTemplates.h"
#include "objects/footnotes/FootnotePopoverPresenter.h"
#include "platform/time/Scheduler.h"
#include "windows/insert/InsertFocus.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <QtCore/QPointer>

namespace {

void insertCalcTemplate(NoteWindowRegistry &windows, const QUuid &noteID, const CalcTemplate &calc,
                        const QString &actionName)
{
    MirvoTextView *textView = windows.liveTextView(noteID);
    if (!textView)
        return;
    InsertFocus::text(*textView);
    // The parse is asked for only when the text went in, and only if the view has a calculation
    // controller.
    if (textView->textInsertions().insertTemplateText(calc.text, calc.caretOffset,
                                                      calc.selectionLength, actionName)) {
        // The template's lines compute at once.
        if (SmartCalcController *smartCalc = textView->smartCalcController())
            smartCalc->scheduleParse(true);
    }
}

} // namespace

void NoteInserts::insertFootnote(const QUuid &noteID)
{
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    // Asked before any focus change: when a selected object takes the footnote, the method ends
    // here and does not bring the window forward.
    if (!textView || textView->floatingSelection().insertOrOpenFootnoteForSelection())
        return;
    InsertFocus::bringForward(m_windows, noteID, *textView);
    const std::optional<QUuid> made = textView->footnoteController().insertFootnoteAtSelection();
    if (!made)
        return;
    // The note may close, or this object go, before the 0.2 s are up, so the lambda keeps the ids
    // by value and a guarded pointer rather than the text view found above.
    const QPointer<NoteInserts> self(this);
    m_scheduler.schedule(
        Clock::seconds(footnoteBalloonDelaySeconds), this, [self, noteID, id = *made] {
            if (MirvoTextView *view = self ? self->m_windows.liveTextView(noteID) : nullptr)
                FootnotePopoverPresenter::shared().present(id, view->footnoteSource());
        });
}

void NoteInserts::insertTally(const QUuid &noteID)
{
    if (MirvoTextView *textView = m_windows.liveTextView(noteID)) {
        InsertFocus::bringForward(m_windows, noteID, *textView);
        textView->inlineItems().tallyController().insertTally();
    }
}

void NoteInserts::insertRating(const QUuid &noteID)
{
    if (MirvoTextView *textView = m_windows.liveTextView(noteID)) {
        InsertFocus::bringForward(m_windows, noteID, *textView);
        textView->inlineItems().ratingController().insertRating();
    }
}

void NoteInserts::insertSmartCalc(const QUuid &noteID)
{
    insertCalcTemplate(m_windows, noteID, CalcTemplate::smartCalc(), tr("Insert Smart Calc"));
}

void NoteInserts::insertTimeList(const QUuid &noteID)
{
    insertCalcTemplate(m_windows, noteID, CalcTemplate::timeList(), tr("Insert Time List"));
}
