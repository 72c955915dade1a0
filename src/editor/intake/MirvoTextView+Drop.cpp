#include "editor/textview/MirvoTextView.h"

#include "editor/intake/TextDrops.h"
#include "editor/reminders/ReminderAnchorMarks.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtGui/QDropEvent>

namespace {

// Drops our own intakes take are accepted as copies: a file manager told "move" would take the
// file away from its folder once the note holds its copy.
void acceptAsCopy(QDropEvent &event)
{
    if (event.possibleActions() & Qt::CopyAction) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.acceptProposedAction();
    }
}

} // namespace

void MirvoTextView::dragEnterEvent(QDragEnterEvent *event)
{
    QTextEdit::dragEnterEvent(event);
    // Files, images and promises are the intakes' to judge at the drop.
    if (!event->isAccepted() && !event->mimeData()->formats().isEmpty())
        acceptAsCopy(*event);
}

void MirvoTextView::dragMoveEvent(QDragMoveEvent *event)
{
    textDrops().draggingUpdated(event->position());
    QTextEdit::dragMoveEvent(event);
    if (!event->isAccepted() && !event->mimeData()->formats().isEmpty())
        acceptAsCopy(*event);
}

void MirvoTextView::dragLeaveEvent(QDragLeaveEvent *event)
{
    textDrops().draggingExited();
    QTextEdit::dragLeaveEvent(event);
}

void MirvoTextView::dropEvent(QDropEvent *event)
{
    // Text moved in from another note is gone from it once this drop takes it, as if cut.
    QPointer<MirvoTextView> movedFrom;
    if (event->dropAction() == Qt::MoveAction) {
        for (QObject *o = event->source(); o && !movedFrom; o = o->parent())
            movedFrom = qobject_cast<MirvoTextView *>(o);
    }
    if (movedFrom == this)
        movedFrom = nullptr;
    if (movedFrom)
        movedFrom->reminderAnchorMarks().setSelectionMovingOut(movedFrom->selectedRange());
    const auto movedOut = qScopeGuard([movedFrom] {
        if (movedFrom)
            movedFrom->reminderAnchorMarks().setSelectionMovingOut(std::nullopt);
    });
    bool standardTook = false;
    const bool taken =
        textDrops().routeDrop(*event->mimeData(), event->position(), event->source(), [&] {
            QTextEdit::dropEvent(event);
            standardTook = event->isAccepted();
            return standardTook;
        });
    if (standardTook)
        return;
    // The text drop did not run: its drop caret and auto-scroll end as when a drag leaves.
    QDragLeaveEvent leave;
    QTextEdit::dragLeaveEvent(&leave);
    if (taken)
        acceptAsCopy(*event);
    else
        event->ignore();
}
