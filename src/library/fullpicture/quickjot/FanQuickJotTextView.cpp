/*
 * Keeps an editor and the draft model in step both ways: an edit writes to the draft, and a draft
 * changed elsewhere replaces the text unless the two already agree. Each change also reports the
 * line count to the owner and looks for a reminder phrase to underline. Keys queued before the
 * view had the keyboard are replayed once it holds the focus. The hooks are plain callbacks the
 * owner sets after construction, so each is checked before use. While the user is composing,
 * neither the text nor the underline is touched.
 */
#include "library/fullpicture/quickjot/FanQuickJotTextView.h"

#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "model/fan/FanQuickJotInput.h"
#include "model/reminders/ReminderDetector.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/text/TextCharacters.h"
#include "platform/time/Scheduler.h"
#include "widgets/KeepsOwnUndo.h"
#include "widgets/input/CompositionProbe.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextLayout>

namespace {

// The text sits 2 points below the top and above the bottom, flush left and right.
constexpr int quickJotTextInsetY = 2;

} // namespace

FanQuickJotTextView::FanQuickJotTextView(FanQuickJotDraftModel &draft, Scheduler &scheduler,
                                         const ReminderDetector &reminders, QWidget *parent)
    : QPlainTextEdit(parent), m_draft(draft), m_scheduler(scheduler), m_reminders(reminders)
{
    KeepsOwnUndo::mark(*this);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    document()->setDocumentMargin(0);
    setViewportMargins(0, quickJotTextInsetY, 0, quickJotTextInsetY);
    setAccessibleName(tr("Quick jot text"));

    // Filled before the signals are connected, so loading the draft does not come back through
    // `edited()` as a change.
    setPlainText(m_draft.text());
    refreshReminderUnderline();
    connect(this, &QPlainTextEdit::textChanged, this, &FanQuickJotTextView::edited);
    connect(&m_draft, &FanQuickJotDraftModel::textChanged, this,
            &FanQuickJotTextView::showDraftText);
    // Tied to this view: a box torn down before the next turn takes nothing.
    m_scheduler.post(this, [this] { takeKeyboardAtEnd(); });
}

double FanQuickJotTextView::lineHeight(const QFont &font)
{
    // One line laid out as the editor's document lays out each of its lines: leading included,
    // metrics as the font engine rounds them.
    QTextLayout layout(QStringLiteral(" "), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    layout.endLayout();
    return line.height();
}

void FanQuickJotTextView::setTextFont(const QFont &font)
{
    // Both fonts must agree: the blocks are laid out in the document's font, but
    // `reportLineCount()` measures a line in the widget's.
    setFont(font);
    document()->setDefaultFont(font);
}

void FanQuickJotTextView::setColors(const QColor &ink, const QColor &accent)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Text, ink);
    // A transparent base lets the fill painted by the box show through.
    colors.setColor(QPalette::Base, Qt::transparent);
    setPalette(colors);
    m_accent = accent;
    // Rebuilds a standing underline in the new accent.
    showUnderline();
}

void FanQuickJotTextView::refresh()
{
    replayPendingKeyEvents();
    reportLineCount();
    refreshReminderUnderline();
}

QString FanQuickJotTextView::text() const
{
    return TextDocumentBridge::plainText(*document());
}

bool FanQuickJotTextView::isComposing() const
{
    return CompositionProbe::shared().isComposing(this);
}

void FanQuickJotTextView::takeKeyboardAtEnd()
{
    // The caret goes to the end first, so replayed keys land after the draft's text. The replay is
    // also called directly, because `setFocus()` sends no focus-in event when the view already has
    // the focus or its window is not active.
    moveCaretToEnd();
    setFocus(Qt::OtherFocusReason);
    replayPendingKeyEvents();
}

void FanQuickJotTextView::moveCaretToEnd()
{
    QTextCursor caret = textCursor();
    caret.movePosition(QTextCursor::End);
    setTextCursor(caret);
}

void FanQuickJotTextView::showDraftText()
{
    // Replacing the text would end the composition the user is in the middle of.
    if (!isComposing() && text() != m_draft.text()) {
        // The comparison above ends the round trip: typing sets the draft, whose signal comes back
        // here with equal text. Setting it again would lose the caret's place and the undo
        // history.
        setPlainText(m_draft.text());
        moveCaretToEnd();
    }
    refresh();
}

void FanQuickJotTextView::edited()
{
    m_draft.setText(text());
    reportLineCount();
    refreshReminderUnderline();
}

void FanQuickJotTextView::replayPendingKeyEvents()
{
    // Until this view has the focus within its window, the keys stay in the queue for a later
    // call.
    if (m_replaying || !takePendingKeyEvents || window()->focusWidget() != this)
        return;
    FullPictureState::PendingKeyEvents events = takePendingKeyEvents();
    const QPointer<FanQuickJotTextView> alive(this);
    // A replayed key edits the draft, whose signal leads back here through `refresh()`. Without
    // the flag, that inner call could replay newer keys ahead of the ones still waiting in this
    // loop.
    m_replaying = true;
    for (const std::unique_ptr<QKeyEvent> &event : events) {
        QCoreApplication::sendEvent(this, event.get());
        // A replayed Backspace may have closed the box.
        if (!alive)
            return;
    }
    m_replaying = false;
}

void FanQuickJotTextView::reportLineCount()
{
    if (!onLines)
        return;
    // A block's height includes its wrapped lines. With a line of 17, a paragraph wrapped once and
    // a short one use 34 + 17 = 51, the height of three lines.
    double used = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        used += blockBoundingRect(block).height();
    onLines(FanQuickJotInput::lineCount(used, lineHeight(font())));
}

void FanQuickJotTextView::refreshReminderUnderline()
{
    if (isComposing())
        return;
    const QString current = text();
    // Text already searched is not searched again. During a composition the function returns
    // before this, so the stored text stays old and the next call afterwards does the search.
    if (!assignIfChanged(m_lastUnderlinedText, current))
        return;
    m_underline.reset();
    // The size in UTF-16 units is never below the grapheme count, so the cheap test settles short
    // drafts and graphemes are counted only for longer ones.
    if (m_detectsReminders && !TextCharacters::isBlank(current) &&
        (current.size() <= longestSearchedText ||
         TextCharacters::graphemeCount(current) <= longestSearchedText)) {
        const std::optional<ParsedReminder> found =
            m_reminders.detect(current, m_scheduler.clock().now());
        if (found && !found->isIntentOnly && !found->matchedText.isEmpty()) {
            // The last occurrence wins: for a match "at 5" in "at 5, no, at 5" the underline
            // starts at 10 and is 4 long. If the matched text is not found in the draft, nothing
            // is underlined.
            const qsizetype at = current.lastIndexOf(found->matchedText, -1, Qt::CaseInsensitive);
            if (at >= 0)
                m_underline = {at, found->matchedText.size()};
        }
    }
    showUnderline();
}

void FanQuickJotTextView::showUnderline()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (m_underline) {
        QTextEdit::ExtraSelection underline;
        underline.cursor = QTextCursor(document());
        underline.cursor.setPosition(int(m_underline->first));
        underline.cursor.setPosition(int(m_underline->first + m_underline->second),
                                     QTextCursor::KeepAnchor);
        underline.format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        underline.format.setUnderlineColor(m_accent);
        selections.append(underline);
    }
    // Extra selections are only painted, so the underline never enters the text or its undo
    // history; an empty list removes the old one.
    setExtraSelections(selections);
}

void FanQuickJotTextView::keyPressEvent(QKeyEvent *event)
{
    // Shift does not count as a modifier here, so Shift+Backspace closes an empty box too.
    const bool plainBackspace =
        event->key() == Qt::Key_Backspace &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plainBackspace && document()->isEmpty()) {
        // Accepted before the hook runs, and nothing follows it, since closing the jot may take
        // this view down.
        event->accept();
        if (onDeleteEmpty)
            onDeleteEmpty();
        return;
    }
    // A line break within the draft is a new paragraph, never Qt's line separator.
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        event->accept();
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void FanQuickJotTextView::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    replayPendingKeyEvents();
}

void FanQuickJotTextView::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    // A new width can wrap the text differently, so the lines are counted again after the base
    // class has laid it out.
    reportLineCount();
}
