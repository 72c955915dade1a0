#include "editor/textview/MirvoTextView.h"

#include "editor/clipboard/TextClipboard.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/inline/InlineCodeBlocks.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/KeywordPills.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/textview/NoteCursorResolver.h"
#include "editor/textview/TextViewCursor.h"
#include "model/inline/InlineKeywordRange.h"
#include "model/note/NoteReminder.h"

#include <QtCore/QScopedValueRollback>
#include <QtGui/QMouseEvent>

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
        pointerCursor().trackPointerMove(event->position());
}

void MirvoTextView::enterEvent(QEnterEvent *event)
{
    QTextEdit::enterEvent(event);
    pointerCursor().refreshCursorAtPointer();
}

void MirvoTextView::leaveEvent(QEvent *event)
{
    pointerCursor().endHover();
    QTextEdit::leaveEvent(event);
}
