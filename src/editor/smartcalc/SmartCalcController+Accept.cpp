/*
 * Turns an offered result into note text. The offer is checked against the present text, then
 * inserted at the end of its line, with the result part carrying a LiveCalc mark if the offer has
 * an expression. The remaining offers, the undo name, the caret and the typing state are updated
 * before the change is announced; the animation and a new parse follow.
 */
#include "editor/smartcalc/SmartCalcController.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/smartcalc/SmartCalcEdits.h"
#include "editor/smartcalc/SmartCalcOverlay.h"
#include "editor/smartcalc/SmartCalcResultAnimator.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"
#include "model/smartcalc/CaretSuggestion.h"

#include <QtCore/QLocale>

using SmartCalc::Suggestion;

bool SmartCalcController::accept(const Suggestion &suggestion)
{
    MirvoTextView *view = m_view;
    if (!view || !(view->textInteractionFlags() & Qt::TextEditable) || view->hasMarkedText() ||
        suggestion.isSoftError)
        return false;
    const qsizetype point = suggestion.lineRange.end();
    const QString text = view->string();
    // The offer must still be what the note gives now.
    if (!SmartCalc::mergeCaretSuggestion(text, point, m_suggestionPass.suggestions(text), *m_rosters)
             .contains(suggestion)) {
        scheduleParse(true);
        return false;
    }
    if (text.isEmpty() || text.size() < point)
        return false;

    // Takes the format of the character before the insertion point, so point 6 reads index 5; the
    // bounds keep the index valid when the point is 0.
    QTextCharFormat format =
        TextFormats::formatAt(*view->document(), std::min(text.size() - 1, std::max<qsizetype>(point - 1, 0)));
    TextFormats::remove(format, TextAttribute::Link);
    TextFormats::remove(format, TextAttribute::CleanLinksOriginalDisplay);
    TextFormats::remove(format, TextAttribute::LiveCalc);
    const QString &accepted = suggestion.acceptText;
    const qsizetype resultLength = suggestion.liveResultLength;
    QList<std::pair<QString, QTextCharFormat>> pieces;
    // An acceptText of " 12" with a result length of 2 becomes a plain space and a marked "12", so
    // the mark covers just the result.
    if (suggestion.liveExpression && resultLength > 0 && accepted.size() >= resultLength) {
        const QString snapshot = accepted.right(resultLength);
        QTextCharFormat live = format;
        TextFormats::set(live, TextAttribute::LiveCalc,
                         SmartCalc::LiveCalcValue::encode(suggestion.liveKind, QLocale().name(),
                                                          *suggestion.liveExpression, snapshot));
        if (accepted.size() > resultLength)
            pieces.append({accepted.left(accepted.size() - resultLength), format});
        pieces.append({snapshot, live});
    } else {
        pieces.append({accepted, format});
    }
    // Both checks come before the edit, so a refusal leaves the text as it was.
    if (!view->smartCalcEdits().smartCalcFitsLengthLimit(accepted, {point, 0}) ||
        !view->shouldChangeText({point, 0}, accepted.size()))
        return false;
    if (!view->smartCalcEdits().replaceAsEdit({point, 0}, pieces, false))
        return false;

    QList<Suggestion> remaining = m_overlay->lastSuggestions();
    remaining.removeAll(suggestion);
    offer(remaining);
    view->mirvoUndoManager()->setActionName(tr("Accept Smart Calc Result"));
    const qsizetype caret = point + accepted.size();
    // The caret moves before didChangeText, so whatever reacts to the change finds it behind the
    // inserted text.
    view->setSelectedRangeQuietly({caret, 0});
    view->rememberedSelection().forget();
    view->typingAttributes().releaseKeywordException({caret, 0});
    view->didChangeText();
    if (resultLength >= 1) {
        // With point 10, three units inserted and a result length of 2, the caret is at 13 and the
        // result covers 11 to 13.
        const TextRange result{caret - resultLength, resultLength};
        m_animator->animateAcceptedResult(
            {result, view->string(result),
             resultColor(TextFormats::formatAt(*view->document(), result.location))});
    }
    scheduleParse(true);
    return true;
}
