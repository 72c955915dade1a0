/*
 * Redaction is the Blackout attribute on the document's characters; this code sets and removes it,
 * and runs the timed reveal of one run at a time. A reveal passes through m_reveal in steps:
 * revealBlackout stores the run and starts the ticks, the last reveal tick starts the countdown,
 * the countdown starts the fade, and the last fade tick ends the reveal. The ticks only ask for
 * repaints and move from step to step; the paint passes work out the opacity from the same start
 * times.
 */
#include "editor/formatting/RedactionReveal.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "model/richtext/RedactionStoredForm.h"
#include "model/values/Rgb.h"
#include "model/values/text/TextCharacters.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

// Seconds from the end of the reveal animation, or from the latest restart, until the box begins
// to come back.
constexpr double revealedFor = 3.5;
// Whole-number division gives 16666 microseconds, about sixty ticks a second.
constexpr auto frameInterval = std::chrono::microseconds(1000000 / 60);

// A default QBrush has no style yet reports black as its colour, so without the style test an
// unset background would be compared as black.
bool isBlackoutColour(const QBrush &brush)
{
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
                                // Pieces break at every change of format, so a redacted run that
                                // is partly bold arrives in parts: {0, 4} and {4, 2} become {0,
                                // 6}.
                                if (!runs.isEmpty() && runs.last().end() == piece.location)
                                    runs.last().length += piece.length;
                                else
                                    runs.append(piece);
                            });
    return runs;
}

} // namespace

RedactionReveal::RedactionReveal(MirvoTextView &view) : m_view(view) {}

void RedactionReveal::applyBlackout(const TextRange &range)
{
    if (!m_view.isUsableRange(range))
        return;
    {
        // The inner braces end the command change before the undo step is named and the observer
        // is told.
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        m_view.restyleRuns(cursor, range, [](QTextCharFormat &format) {
            TextFormats::set(format, TextAttribute::Blackout, qint64(1));
        });
        cursor.endEditBlock();
    }
    NoteUndoRegistration::setActionName(*m_view.mirvoUndoManager(), MirvoTextView::tr("Redact"));
    // The caret goes to the end with nothing selected, so the new box is not painted with the
    // selection's tint.
    m_view.setSelectedRange(TextRange{range.end(), 0});
    m_view.viewport()->update();
    m_view.notifyMutationObserver();
}

void RedactionReveal::removeBlackout(const TextRange &range)
{
    if (!m_view.isUsableRange(range))
        return;
    // Taking redaction from the middle of a revealed run leaves two runs in its span, and
    // endBlackoutReveal would redact the gap between them again. The reveal is therefore forgotten
    // before the text changes.
    if (m_reveal.range && m_reveal.range->location < range.end() &&
        range.location < m_reveal.range->end())
        clearBlackoutRevealState();
    {
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        m_view.restyleRuns(cursor, range, [](QTextCharFormat &format) {
            TextFormats::remove(format, TextAttribute::Blackout);
            // Only the black that stands for redaction goes; the user's highlights stay.
            if (isBlackoutColour(format.background()))
                TextFormats::remove(format, TextAttribute::BackgroundColor);
            if (isBlackoutColour(format.foreground()))
                TextFormats::remove(format, TextAttribute::ForegroundColor);
        });
        cursor.endEditBlock();
    }
    NoteUndoRegistration::setActionName(*m_view.mirvoUndoManager(),
                                        MirvoTextView::tr("Remove Redaction"));
    m_view.notifyMutationObserver();
    m_view.viewport()->update();
}

std::optional<TextRange> RedactionReveal::blackoutRange(qsizetype index) const
{
    if (index < 0 || index >= m_view.textLength())
        return std::nullopt;
    // The runs are gathered over the whole text, so the answer is the full run even when the index
    // falls in a piece with formatting of its own.
    for (const TextRange &run :
         blackoutRuns(*m_view.document(), TextRange{0, m_view.textLength()})) {
        if (index >= run.location && index < run.end())
            return run;
    }
    return std::nullopt;
}

bool RedactionReveal::revealBlackout(qsizetype index)
{
    const auto run = blackoutRange(index);
    if (!run)
        return false;
    // m_reveal holds a single run. Ending the earlier reveal also cancels its tick and countdown,
    // which would otherwise act on the new run.
    if (m_reveal.range)
        endBlackoutReveal();
    m_reveal.range = *run;
    m_reveal.revealStart = m_view.systemUptime();
    m_reveal.fadeStart.reset();
    scheduleRevealTick();
    m_view.viewport()->update();
    m_view.notifyMutationObserver();
    return true;
}

void RedactionReveal::scheduleRevealTick()
{
    // At most one tick is pending. Each tick schedules the next while its animation is unfinished,
    // so nothing repaints during the countdown.
    m_reveal.tick.cancel();
    m_reveal.tick = m_view.scheduler().schedule(frameInterval, &m_view, [this] {
        const double now = m_view.systemUptime();
        m_view.viewport()->update();
        if (m_reveal.revealStart) {
            if ((now - *m_reveal.revealStart) / RevealState::revealDuration >= 1) {
                // With revealStart empty the box is painted at opacity 0 and the words stay
                // uncovered until the countdown sets fadeStart.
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

void RedactionReveal::restartBlackoutRehideCountdown()
{
    m_reveal.countdown.cancel();
    // Called during the fade, this drops the half-returned box at once instead of animating it
    // away again, and the full 3.5 seconds start over.
    if (m_reveal.fadeStart) {
        m_reveal.fadeStart.reset();
        // The reveal animation keeps its own ticks; the fade's stop here.
        if (!m_reveal.revealStart)
            m_reveal.tick.cancel();
    }
    m_view.viewport()->update();
    m_reveal.countdown = m_view.scheduler().schedule(Clock::seconds(revealedFor), &m_view, [this] {
        if (!m_reveal.range)
            return;
        m_reveal.fadeStart = m_view.systemUptime();
        scheduleRevealTick();
        m_view.viewport()->update();
    });
}

void RedactionReveal::endBlackoutReveal()
{
    // The text may have become shorter since the reveal began, so the span is cut to it: a run
    // {10, 8} in a text now 15 long gives {10, 5}.
    if (const auto revealed = m_reveal.range;
        revealed && revealed->length > 0 && revealed->location < m_view.textLength()) {
        // Text typed between redacted characters of the revealed run is redacted with them.
        const TextRange span{revealed->location,
                             std::min(m_view.textLength() - revealed->location, revealed->length)};
        const QList<TextRange> runs = blackoutRuns(*m_view.document(), span);
        // More than one run means there is plain text between them. Runs {10, 3} and {15, 2} are
        // redacted from 10 to 17, which takes in the gap from 13 to 15.
        if (runs.size() > 1) {
            const MirvoTextView::ProgrammaticChange change(m_view);
            QTextCursor cursor(m_view.document());
            cursor.setPosition(int(runs.first().location));
            cursor.setPosition(int(runs.last().end()), QTextCursor::KeepAnchor);
            QTextCharFormat redacted;
            TextFormats::set(redacted, TextAttribute::Blackout, qint64(1));
            // Merging changes only the properties set in the given format, so other formatting in
            // the span is kept.
            cursor.mergeCharFormat(redacted);
        }
    }
    clearBlackoutRevealState();
    m_view.viewport()->update();
}

void RedactionReveal::clearBlackoutRevealState()
{
    m_reveal.range.reset();
    m_reveal.revealStart.reset();
    m_reveal.fadeStart.reset();
    m_reveal.tick.cancel();
    m_reveal.countdown.cancel();
}

void RedactionReveal::dropWhitespaceOnlyBlackout()
{
    // Runs after every edit: a note without redactions is not walked.
    if (!TextFormats::mayHoldCharFormat(*m_view.document(), [](const QTextCharFormat &format) {
            return TextFormats::has(format, TextAttribute::Blackout);
        }))
        return;
    const QString text = m_view.string();
    // Blank runs are collected first and restyled afterwards, so the walk never meets a document
    // it is changing. Restyling moves no text, which keeps the collected positions valid.
    QList<TextRange> blank;
    for (const TextRange &run : blackoutRuns(*m_view.document(), TextRange{0, text.size()})) {
        // The test is on the joined run: a redacted space beside a redacted word belongs to the
        // word's run and stays redacted.
        if (TextCharacters::isBlank(QStringView(text).mid(run.location, run.length)))
            blank.append(run);
    }
    if (blank.isEmpty())
        return;
    const MirvoTextView::ProgrammaticChange change(m_view);
    QTextCursor cursor(m_view.document());
    cursor.beginEditBlock();
    for (const TextRange &run : blank) {
        m_view.restyleRuns(cursor, run, [](QTextCharFormat &format) {
            TextFormats::remove(format, TextAttribute::Blackout);
        });
    }
    cursor.endEditBlock();
}
