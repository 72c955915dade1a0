#include "library/stacks/LibraryStackCardDragDrop.h"

#include "library/stacks/LibraryStackCard.h"
#include "library/stacks/LibraryStacksPaneState.h"
#include "widgets/input/DragDistance.h"
#include "widgets/input/DropAnswer.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>

LibraryStackCardDragDrop::LibraryStackCardDragDrop(LibraryStacksPaneState &state,
                                                   LibraryStackCard &card)
    : QObject(&card), m_state(state), m_card(card)
{
    card.setAcceptDrops(true);
    card.installEventFilter(this);
}

bool LibraryStackCardDragDrop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_card)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return takeDrop(*event);
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton)
            m_pressPosition = press->position().toPoint();
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_pressPosition.reset();
        return false;
    case QEvent::MouseMove:
        return dragOnMove(*static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

bool LibraryStackCardDragDrop::dragOnMove(const QMouseEvent &move)
{
    if (!m_pressPosition || !(move.buttons() & Qt::LeftButton) ||
        !DragDistance::reached(*m_pressPosition, move.position().toPoint()))
        return false;
    m_pressPosition.reset();
    const std::optional<QString> payload = m_state.stackDragPayload(m_card.entry());
    if (!payload)
        return false;
    // Held by the state, not the card: a stack combined by this very drag loses its card (and
    // this filter) before the drag returns.
    auto *drag = new QDrag(&m_state);
    auto *data = new QMimeData;
    data->setText(*payload);
    drag->setMimeData(data);
    drag->setPixmap(m_card.grab());
    drag->setHotSpot(move.position().toPoint());
    // The drag ends the press: the card sees no release and so no click. Nothing of this
    // filter is touched once it returns.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    return true;
}

bool LibraryStackCardDragDrop::takeDrop(QEvent &event)
{
    // A copy: a drop that changes the catalogue hands the card its new record meanwhile.
    const LibraryStackCard::Entry entry = m_card.entry();
    switch (event.type()) {
    case QEvent::DragEnter: {
        auto &enter = static_cast<QDragEnterEvent &>(event);
        if (!enter.mimeData()->hasText()) {
            enter.ignore();
            return true;
        }
        // Taken even for a saved stack: its refusal must not fall through to the card area.
        enter.acceptProposedAction();
        m_state.updateDropTarget(true, entry);
        return true;
    }
    case QEvent::DragMove: {
        answerDrop(static_cast<QDragMoveEvent &>(event), !m_state.isSavedStack(entry.id));
        return true;
    }
    case QEvent::DragLeave:
        m_state.updateDropTarget(false, entry);
        return true;
    case QEvent::Drop: {
        auto &drop = static_cast<QDropEvent &>(event);
        m_state.updateDropTarget(false, entry);
        answerDrop(drop, !m_state.isSavedStack(entry.id) &&
                             m_state.acceptStackDrop({drop.mimeData()->text()}, entry));
        return true;
    }
    default:
        return false;
    }
}
