/*
 * Draws the view's own caret and drives its blink. The rectangle starts as Qt's cursor rectangle,
 * is cut by the title band and by the font height of its line, and collapses to height 0 when the
 * focus rules hide it, which paintCaret then skips. Two scheduled jobs work on the blink: one
 * flips the caret, the other ends the steady period after focus. Both go through
 * restartCaretBlink, which shows the caret at once and replaces the pending flip.
 */
#include "editor/textview/TextCaret.h"

#include "editor/formatting/NoteTextColours.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>

namespace {

constexpr double caretWidth = 2;
constexpr double caretHeightAllowance = 4;
constexpr double steadyAfterFocus = 0.45;

} // namespace

TextCaret::TextCaret(MirvoTextView &view) : m_view(view) {}

TextCaret &TextCaret::of(const MirvoTextView &view)
{
    return view.caret();
}

QRectF TextCaret::insertionIndicatorFrame(const QRectF &natural, const std::optional<QRectF> &band,
                                          double maximumHeight, bool visible)
{
    QRectF frame = natural;
    if (!(frame.height() > 0))
        return frame;
    // Out of the title band: the part above the band's bottom edge goes.
    if (band && band->bottom() > frame.top()) {
        // The bottom edge stays while the top moves down: a caret from 10 to 30 with a band ending
        // at 18 becomes 18 to 30, and one wholly inside the band gets height 0.
        const double bottom = frame.bottom();
        frame = QRectF(frame.x(), band->bottom(), frame.width(),
                       std::max(bottom - band->bottom(), 0.0));
    }
    // No taller than the fonts of its line allow: the bottom edge stays.
    if (frame.height() > 0 && frame.height() > maximumHeight)
        frame = QRectF(frame.x(), frame.bottom() - maximumHeight, frame.width(), maximumHeight);
    if (!visible)
        frame.setHeight(0);
    return frame;
}

double TextCaret::maximumInsertionIndicatorHeight() const
{
    // The height for the text typed next, used wherever the line offers no text to measure.
    const double fallback =
        TextFormats::lineHeight(TextFormats::font(m_view.typingAttributes().format(),
                                                  m_view.baseFont(), m_view.baseFontSize())) +
        caretHeightAllowance;
    // Painting the caret must not copy a long note's whole text: only the caret's line is read.
    const TextRange selection = m_view.selectedRange();
    const qsizetype length = m_view.textLength();
    if (selection.length != 0 || length == 0 || selection.location > length)
        return fallback;
    // At the end of the text the last character's block is looked up, since the caret position
    // lies one past it.
    const QTextBlock block =
        m_view.document()->findBlock(int(std::min(selection.location, length - 1)));
    // With "ab" and a line break, the caret at 3 stands on the empty last line, while the block
    // found covers 0 to 3. Without this test the line above would set the height.
    if (selection.location == length && selection.location == block.position() + block.length())
        return fallback; // after a final line break
    const QTextLayout *layout = block.layout();
    if (!layout)
        return fallback;
    const qsizetype index = std::min(selection.location, length - 1);
    const QTextLine line = layout->lineForTextPosition(int(index - block.position()));
    if (!line.isValid())
        return fallback;
    // The run walk needs document positions, while blockText and the line's own start count from
    // the block's beginning.
    const TextRange lineRange{block.position() + line.textStart(), line.textLength()};
    const QString blockText = block.text();
    if (lineRange.length <= 0 || lineRange.end() > length ||
        QStringView(blockText).mid(line.textStart(), line.textLength()).trimmed().isEmpty())
        return fallback;
    double tallest = 0;
    TextFormats::forEachRun(
        *m_view.document(), lineRange, [&](const TextRange &run, const QTextCharFormat &format) {
            // Attachments may be tall; the caret follows the text.
            if (format.objectType() != QTextFormat::NoObject ||
                blockText.at(run.location - block.position()) == QChar::ObjectReplacementCharacter)
                return;
            tallest = std::max(tallest, TextFormats::lineHeight(TextFormats::font(
                                            format, m_view.baseFont(), m_view.baseFontSize())));
        });
    return tallest > 0 ? tallest + caretHeightAllowance : fallback;
}

QRectF TextCaret::insertionIndicatorRect() const
{
    const QRect natural = m_view.cursorRect(m_view.textCursor());
    const QRectF frame(natural.x(), natural.y(), caretWidth, natural.height());
    // The window's focusWidget still names the view while another window is active, unlike
    // hasFocus, so focus and key state can be judged apart.
    const bool focused = m_view.window() && m_view.window()->focusWidget() == &m_view;
    const bool key = m_view.window() && m_view.window()->isActiveWindow();
    bool visible = focused && key;
    if (m_caretPreservingContextPopover) {
        // While the note's context popover opened from a caret in the text is key, the caret
        // stays.
        bool popoverKey = false;
        // Going up the parents lets a window opened from inside the popover count as the popover.
        for (QWidget *active = QApplication::activeWindow(); active;
             active = active->parentWidget()) {
            if (active->window() == m_caretPreservingContextPopover->window()) {
                popoverKey = true;
                break;
            }
        }
        if (popoverKey)
            visible = focused && (key || m_contextPopoverPreservesInsertionIndicator);
    }
    return insertionIndicatorFrame(frame, m_view.embeddedTitleBand().rect(),
                                   maximumInsertionIndicatorHeight(), visible);
}

void TextCaret::adjustInsertionIndicators()
{
    m_view.viewport()->update();
}

void TextCaret::revealInsertionIndicator()
{
    if (!m_view.window() || m_view.window()->focusWidget() != &m_view)
        return;
    // Set before the restart, which reads it and then schedules no flip. After 0.45 seconds the
    // same restart runs with the flag cleared and the blinking begins.
    m_caretSteady = true;
    restartCaretBlink();
    m_caretSteadyEnd.cancel();
    m_caretSteadyEnd =
        m_view.scheduler().schedule(Clock::seconds(steadyAfterFocus), &m_view, [this] {
            m_caretSteady = false;
            restartCaretBlink();
        });
}

void TextCaret::preserveInsertionIndicatorForContextPopover(QWidget *popover)
{
    // Settled once from the state at this call; later changes of the selection do not alter it.
    m_contextPopoverPreservesInsertionIndicator =
        (m_view.textInteractionFlags() & Qt::TextEditable) && m_view.selectedRange().length == 0 &&
        m_view.window() && m_view.window()->focusWidget() == &m_view;
    m_caretPreservingContextPopover = popover;
    adjustInsertionIndicators();
}

void TextCaret::endContextPopoverCaret()
{
    m_caretPreservingContextPopover.clear();
    m_contextPopoverPreservesInsertionIndicator = false;
    adjustInsertionIndicators();
}

void TextCaret::restartCaretBlink()
{
    m_caretBlinkOn = true;
    m_caretBlink.cancel();
    // A flash time of 0 or less means the platform wants a caret that does not blink.
    const int flashTime = QApplication::cursorFlashTime();
    if (m_caretSteady || flashTime <= 0 || !m_view.hasFocus())
        return;
    const auto half = std::chrono::milliseconds(flashTime / 2);
    m_caretBlink = m_view.scheduler().schedule(half, &m_view, [this] {
        // The restart sets the caret to shown, so the flipped value is worked out first and put
        // back afterwards. The restart also schedules the next flip.
        const bool on = !m_caretBlinkOn;
        restartCaretBlink();
        m_caretBlinkOn = on;
        // Only the caret's own place changes.
        m_view.viewport()->update(insertionIndicatorRect().toAlignedRect());
    });
}

void TextCaret::cancelBlink()
{
    m_caretBlink.cancel();
    m_caretSteadyEnd.cancel();
}

void TextCaret::setInsertionPointHidden(bool hidden)
{
    if (std::exchange(m_insertionPointHidden, hidden) != hidden)
        m_view.viewport()->update();
}

void TextCaret::paintCaret(QPainter &painter) const
{
    // The blink phase is tested here and not in insertionIndicatorRect, so the blink's repaint
    // finds the caret's place in the dark phase too.
    if (m_insertionPointHidden || !m_caretBlinkOn || m_view.textCursor().hasSelection())
        return;
    const QRectF frame = insertionIndicatorRect();
    if (frame.height() > 0)
        painter.fillRect(frame, m_view.textColours().insertionPointColor());
}
