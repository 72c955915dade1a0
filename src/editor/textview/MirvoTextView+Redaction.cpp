/*
 * Redacts text, takes redaction off again, and shows a clicked run for a while before hiding it.
 * One run is revealed at a time, and its state lives in m_reveal: revealBlackout starts the
 * opening animation, the ticks carry it to its end, the countdown then waits, and a fade driven by
 * the same ticks leads to endBlackoutReveal. Blackout is a character attribute, so the runs are
 * worked out from the document whenever they are needed.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/formatting/TextFormats.h"
#include "model/richtext/RedactionStoredForm.h"
#include "model/values/Rgb.h"
#include "model/values/text/TextCharacters.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

// Seconds from the start of the countdown to the start of the fade.
constexpr double revealedFor = 3.5;
constexpr auto frameInterval = std::chrono::microseconds(1000000 / 60);

bool isBlackoutColour(const QBrush &brush)
{
    // A brush without a style still reports black as its colour, so the style is checked first;
    // otherwise text with no background would pass for redacted.
    return brush.style() != Qt::NoBrush &&
           RedactionStoredForm::isBlackoutColor(Rgb::fromQColor(brush.color()));
}

// The redacted runs of the range: neighbouring redacted pieces are one run.
QList<TextRange> blackoutRuns(const QTextDocument &document, const TextRange &range)
{
    QList<TextRange> runs;
    TextFormats::forEachRun(document, range,
                            [&runs](const TextRange &piece, const QTextCharFormat &format) {
                                if (!TextFormats::has(format, TextAttribute::Blackout))
                                    return;
                                // Pieces split by other attributes are joined: {4, 3} followed by
                                // {7, 2} becomes {4, 5}. A gap between them starts a new run.
                                if (!runs.isEmpty() && runs.last().end() == piece.location)
                                    runs.last().length += piece.length;
                                else
                                    runs.append(piece);
                            });
    return runs;
}

} // namespace

void MirvoTextView::applyBlackout(const TextRange &range)
{
    if (!isUsableRange(range))
        return;
    {
        // The inner block closes the change scope before the undo action is named and the observer
        // is told.
        const CommandChange change(*this);
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        restyleRuns(cursor, range, [](QTextCharFormat &format) {
            TextFormats::set(format, TextAttribute::Blackout, qint64(1));
        });
        cursor.endEditBlock();
    }
    mirvoUndoManager()->setActionName(tr("Redact"));
    setSelectedRange(TextRange{range.end(), 0});
    viewport()->update();
    notifyMutationObserver();
}

void MirvoTextView::removeBlackout(const TextRange &range)
{
    if (!isUsableRange(range))
        return;
    // The reveal is dropped here without endBlackoutReveal, which would put the redaction back.
    // With 10 to 20 revealed and 13 to 15 cleared, two runs remain, and ending the reveal would
    // join them again across the gap.
    if (m_reveal.range && m_reveal.range->location < range.end() &&
        range.location < m_reveal.range->end())
        clearBlackoutRevealState();
    {
        const CommandChange change(*this);
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        restyleRuns(cursor, range, [](QTextCharFormat &format) {
            TextFormats::remove(format, TextAttribute::Blackout);
            // Only the black that stands for redaction goes; the user's highlights stay.
            if (isBlackoutColour(format.background()))
                TextFormats::remove(format, TextAttribute::BackgroundColor);
            if (isBlackoutColour(format.foreground()))
                TextFormats::remove(format, TextAttribute::ForegroundColor);
        });
        cursor.endEditBlock();
    }
    mirvoUndoManager()->setActionName(tr("Remove Redaction"));
    notifyMutationObserver();
    viewport()->update();
}

std::optional<TextRange> MirvoTextView::blackoutRange(qsizetype index) const
{
    // The text length itself is no valid index, so a position after the last character, or in an
    // empty note, has no run.
    if (index < 0 || index >= textLength())
        return std::nullopt;
    // The whole document is walked on each call, which gives the complete joined run rather than
    // the piece under the index.
    for (const TextRange &run : blackoutRuns(*document(), TextRange{0, textLength()})) {
        if (index >= run.location && index < run.end())
            return run;
    }
    return std::nullopt;
}

bool MirvoTextView::revealBlackout(qsizetype index)
{
    const auto run = blackoutRange(index);
    if (!run)
        return false;
    // The earlier reveal is ended in full, so gaps in its run are closed and its timers stopped
    // before the state is reused.
    if (m_reveal.range)
        endBlackoutReveal();
    m_reveal.range = *run;
    m_reveal.revealStart = systemUptime();
    m_reveal.fadeStart.reset();
    scheduleRevealTick();
    viewport()->update();
    notifyMutationObserver();
    return true;
}

void MirvoTextView::scheduleRevealTick()
{
    // Cancelling the pending tick keeps a single chain of frames going, however often this is
    // called.
    m_reveal.tick.cancel();
    m_reveal.tick = m_scheduler->schedule(frameInterval, this, [this] {
        const double now = systemUptime();
        viewport()->update();
        if (m_reveal.revealStart) {
            // Progress is elapsed time over duration. At 1 the opening phase ends and the
            // countdown takes over; no further tick is scheduled, so no frames run while the text
            // is simply shown.
            if ((now - *m_reveal.revealStart) / RevealState::revealDuration >= 1) {
                m_reveal.revealStart.reset();
                restartBlackoutRehideCountdown();
            } else {
                scheduleRevealTick();
            }
        } else if (m_reveal.fadeStart) {
            if ((now - *m_reveal.fadeStart) / RevealState::fadeDuration >= 1)
                endBlackoutReveal();
            else
                scheduleRevealTick();
        }
    });
}

void MirvoTextView::restartBlackoutRehideCountdown()
{
    // The wait starts afresh on each call: a click 3 seconds into the countdown keeps the text
    // shown until 6.5 seconds.
    m_reveal.countdown.cancel();
    // A click during the fade calls the fade off, and the run is shown again.
    if (m_reveal.fadeStart) {
        m_reveal.fadeStart.reset();
        // The reveal animation keeps its own ticks; the fade's stop here.
        if (!m_reveal.revealStart)
            m_reveal.tick.cancel();
    }
    viewport()->update();
    m_reveal.countdown = m_scheduler->schedule(Clock::seconds(revealedFor), this, [this] {
        if (!m_reveal.range)
            return;
        m_reveal.fadeStart = systemUptime();
        scheduleRevealTick();
        viewport()->update();
    });
}

void MirvoTextView::endBlackoutReveal()
{
    // The text may have become shorter during the reveal, so the span is cut to what is left: {10,
    // 8} in a text of 15 characters becomes {10, 5}.
    if (const auto revealed = m_reveal.range;
        revealed && revealed->length > 0 && revealed->location < textLength()) {
        // Text typed between redacted characters of the revealed run is redacted with them.
        const TextRange span{revealed->location,
                             std::min(textLength() - revealed->location, revealed->length)};
        const QList<TextRange> runs = blackoutRuns(*document(), span);
        // More than one run means that unredacted text lies between them. Runs {10, 3} and {15, 2}
        // lead to one merge over 10 to 17, and text beyond the outer runs is left alone.
        if (runs.size() > 1) {
            const ProgrammaticChange change(*this);
            QTextCursor cursor(document());
            cursor.setPosition(int(runs.first().location));
            cursor.setPosition(int(runs.last().end()), QTextCursor::KeepAnchor);
            QTextCharFormat redacted;
            TextFormats::set(redacted, TextAttribute::Blackout, qint64(1));
            cursor.mergeCharFormat(redacted);
        }
    }
    clearBlackoutRevealState();
    viewport()->update();
}

void MirvoTextView::clearBlackoutRevealState()
{
    // Both timers are cancelled together with the state, so no late tick or countdown acts on a
    // run that is no longer revealed.
    m_reveal.range.reset();
    m_reveal.revealStart.reset();
    m_reveal.fadeStart.reset();
    m_reveal.tick.cancel();
    m_reveal.countdown.cancel();
}

void MirvoTextView::dropWhitespaceOnlyBlackout()
{
    // Runs after every edit: a note without redactions is not walked.
    if (!TextFormats::mayHoldCharFormat(*document(), [](const QTextCharFormat &format) {
            return TextFormats::has(format, TextAttribute::Blackout);
        }))
        return;
    const QString text = string();
    // The blank runs are collected before anything is edited, so the walk never meets its own
    // changes. Only formats change afterwards, so the collected positions stay right.
    QList<TextRange> blank;
    for (const TextRange &run : blackoutRuns(*document(), TextRange{0, text.size()})) {
        // A run is judged as a whole: spaces beside redacted words stay redacted.
        if (TextCharacters::isBlank(QStringView(text).mid(run.location, run.length)))
            blank.append(run);
    }
    if (blank.isEmpty())
        return;
    const ProgrammaticChange change(*this);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const TextRange &run : blank) {
        restyleRuns(cursor, run, [](QTextCharFormat &format) {
            TextFormats::remove(format, TextAttribute::Blackout);
        });
    }
    cursor.endEditBlock();
}
