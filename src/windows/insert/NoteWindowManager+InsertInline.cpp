/*
 * Does the footnote, tally, rating and calculation inserts as methods of NoteWindowManager. The
 * manager finds the text view through its own noteTextView and passes itself to the focus helper;
 * without a view nothing happens. Markers and templates go in after the focus was set. Only the
 * footnote insert goes on past the call, through a scheduled lambda that presents the popover.
 */
#include "windows/manager/NoteWindowManager.h"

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

#include <QtCore/QPointer>

namespace {

// The template carries its own caret offset and selection length, so both callers share these
// steps. A failed insertion skips the parse, and a view without a calculation controller just
// keeps the text.
void insertCalcTemplate(NoteWindowManager &manager, const QUuid &noteID,
                        const CalcTemplate &calc, const QString &actionName)
{
    MirvoTextView *textView = manager.noteTextView(noteID);
    if (!textView)
        return;
    InsertFocus::text(*textView);
    if (textView->textInsertions().insertTemplateText(calc.text, calc.caretOffset,
                                                      calc.selectionLength, actionName)) {
        // The template's lines compute at once.
        if (SmartCalcController *smartCalc = textView->smartCalcController())
            smartCalc->scheduleParse(true);
    }
}

} // namespace

void NoteWindowManager::insertFootnote(const QUuid &noteID)
{
    MirvoTextView *textView = noteTextView(noteID);
    // The null test must stay on the left, as the right side uses the view. A true answer means
    // the selection dealt with the footnote, so no marker goes into the text and no focus is moved
    // here.
    if (!textView || textView->insertOrOpenFootnoteForSelection())
        return;
    InsertFocus::bringForward(*this, noteID, *textView);
    const std::optional<QUuid> made = textView->footnoteController().insertFootnoteAtSelection();
    // No id means no marker was made, so no balloon is scheduled.
    if (!made)
        return;
    const QPointer<NoteWindowManager> self(this);
    m_scheduler.schedule(Clock::seconds(footnoteBalloonDelaySeconds), this, [self, noteID, id = *made] {
        // self is tested before noteTextView is called through it; a note without a text view by
        // then shows no balloon.
        if (MirvoTextView *view = self ? self->noteTextView(noteID) : nullptr)
            FootnotePopoverPresenter::shared().present(id, view->footnoteSource());
    });
}

void NoteWindowManager::insertTally(const QUuid &noteID)
{
    if (MirvoTextView *textView = noteTextView(noteID)) {
        InsertFocus::bringForward(*this, noteID, *textView);
        textView->inlineItems().tallyController().insertTally();
    }
}

void NoteWindowManager::insertRating(const QUuid &noteID)
{
    if (MirvoTextView *textView = noteTextView(noteID)) {
        InsertFocus::bringForward(*this, noteID, *textView);
        textView->inlineItems().ratingController().insertRating();
    }
}

void NoteWindowManager::insertSmartCalc(const QUuid &noteID)
{
    insertCalcTemplate(*this, noteID, CalcTemplate::smartCalc(), tr("Insert Smart Calc"));
}

void NoteWindowManager::insertTimeList(const QUuid &noteID)
{
    insertCalcTemplate(*this, noteID, CalcTemplate::timeList(), tr("Insert Time List"));
}
