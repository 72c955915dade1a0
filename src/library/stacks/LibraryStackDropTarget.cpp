/*
 * Filters a card's four drag events and answers them for the card, leaving all its other events
 * alone. Entering and leaving update the state's drop targets, moves are accepted or refused by
 * whether the stack is saved, and a drop passes its text to the state.
 */
#include "library/stacks/LibraryStackDropTarget.h"

#include "library/stacks/LibraryStackCard.h"
#include "library/stacks/LibraryStacksPaneState.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>

LibraryStackDropTarget::LibraryStackDropTarget(LibraryStacksPaneState &state,
                                               LibraryStackCard &card)
    : QObject(&card), m_state(state), m_card(card)
{
    card.setAcceptDrops(true);
    card.installEventFilter(this);
}

bool LibraryStackDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    // False lets the event carry on to its receiver; true, below, ends it here.
    if (watched != &m_card)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::DragLeave &&
        type != QEvent::Drop)
        return false;
    // A copy: a drop that changes the catalogue hands the card its new record meanwhile.
    const LibraryStackCard::Entry entry = m_card.entry();
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        if (!enter->mimeData()->hasText()) {
            // Ignored yet reported as handled, so the card does not process it but the drag is
            // told no.
            enter->ignore();
            return true;
        }
        // Taken even for a saved stack: its refusal must not fall through to the card area.
        enter->acceptProposedAction();
        m_state.updateDropTarget(true, entry);
        return true;
    }
    // Each move is answered again, so the acceptance given on entry does not decide the drop.
    case QEvent::DragMove: {
        auto *move = static_cast<QDragMoveEvent *>(event);
        if (m_state.isSavedStack(entry.id))
            move->ignore();
        else
            move->acceptProposedAction();
        return true;
    }
    case QEvent::DragLeave:
        m_state.updateDropTarget(false, entry);
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // Qt sends no leave event after a drop, so the card must be taken off the drop targets
        // here.
        m_state.updateDropTarget(false, entry);
        // The saved check comes first and short-circuits, so the state is never asked to change a
        // saved stack. The state's own answer then decides what the drag source is told.
        const bool accepted = !m_state.isSavedStack(entry.id) &&
                              m_state.acceptStackDrop({drop->mimeData()->text()}, entry);
        if (accepted)
            drop->acceptProposedAction();
        else
            drop->ignore();
        return true;
    }
    default:
        return false;
    }
}
