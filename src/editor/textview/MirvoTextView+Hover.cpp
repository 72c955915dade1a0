#include "editor/textview/MirvoTextView.h"

#include "editor/clipboard/TextClipboard.h"
#include "editor/inline/InlineCodeBlocks.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/NoteCursorResolver.h"
#include "model/inline/InlineKeywordRange.h"
#include "model/note/NoteReminder.h"
#include "editor/inline/KeywordPills.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/formatting/RedactionReveal.h"

#include <QtCore/QScopedValueRollback>
#include <QtGui/QMouseEvent>

namespace {

// Each hover field redraws the view only when it really changes.
void assignHover(std::optional<QUuid> &field, const std::optional<QUuid> &value, QWidget &viewport)
{
    if (field == value)
        return;
    field = value;
    viewport.update();
}

} // namespace

void MirvoTextView::setHoveredCodeBlockID(const std::optional<QUuid> &id)
{
    assignHover(m_hoveredCodeBlockID, id, *viewport());
}

void MirvoTextView::setHoveredInlineReminderAnchorID(const std::optional<QUuid> &id)
{
    assignHover(m_hoveredInlineReminderAnchorID, id, *viewport());
}

void MirvoTextView::setHoveredInlineKeywordID(const std::optional<QUuid> &id)
{
    assignHover(m_hoveredInlineKeywordID, id, *viewport());
}

void MirvoTextView::mouseMoveEvent(QMouseEvent *event)
{
    {
        // A drag of the selection starts from inside this move, and asks for its data there.
        const QScopedValueRollback dragging(textClipboard().startingTextDrag,
                                            bool(event->buttons() & Qt::LeftButton));
        QTextEdit::mouseMoveEvent(event);
    }
    // With a button held the move is a selection or a drag: hover and cursor stay.
    if (event->buttons() == Qt::NoButton)
        trackPointerMove(event->position());
}

void MirvoTextView::trackPointerMove(const QPointF &point)
{
    if (!cursorMayChange())
        return;
    const std::optional<qsizetype> index = characterIndexAt(point);
    // An inline reminder's capsule wins over a keyword pill at the same place.
    const std::optional<NoteReminder> inlineReminder =
        reminderAnchorMarks().inlineReminderAtPoint(point);
    const std::optional<QUuid> reminder =
        inlineReminder ? std::optional(inlineReminder->anchor->id) : std::nullopt;
    std::optional<QUuid> keyword;
    if (!reminder) {
        if (const std::optional<InlineKeywordRange> hit = keywordPills().keywordHit(point))
            keyword = hit->id;
    }
    setHoveredInlineReminderAnchorID(reminder);
    setHoveredInlineKeywordID(keyword);
    inlineItems().trackInlineItemHover(point);
    const auto card = inlineCodeBlocks().cardAt(point);
    setHoveredCodeBlockID(card ? std::optional(card->id) : std::nullopt);
    applyCursor(cursorDecisionAt(
        point, NoteCursorResolver::PointerHover{reminder.has_value(), keyword.has_value()}));
    // Resting on a revealed redaction keeps it shown, until its fade has begun.
    const std::optional<TextRange> revealed = redactionReveal().currentRevealedBlackoutRange();
    if (index && revealed && !redactionReveal().isRevealFading() && *index >= revealed->location &&
        *index < revealed->end())
        redactionReveal().restartBlackoutRehideCountdown();
}

void MirvoTextView::enterEvent(QEnterEvent *event)
{
    QTextEdit::enterEvent(event);
    refreshCursorAtPointer();
}

void MirvoTextView::leaveEvent(QEvent *event)
{
    setHoveredInlineReminderAnchorID(std::nullopt);
    setHoveredInlineKeywordID(std::nullopt);
    inlineItems().trackInlineItemHover(QPointF(-1, -1));
    QTextEdit::leaveEvent(event);
}
