#include "library/stacks/LibraryStackDragSource.h"

#include "library/stacks/LibraryStackCard.h"
#include "library/stacks/LibraryStacksPaneState.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

LibraryStackDragSource::LibraryStackDragSource(LibraryStacksPaneState &state,
                                               LibraryStackCard &card)
    : QObject(&card), m_state(state), m_card(card)
{
    card.installEventFilter(this);
}

bool LibraryStackDragSource::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_card)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton)
            m_pressPosition = press->position().toPoint();
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_pressPosition.reset();
        return false;
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (!m_pressPosition || !(move->buttons() & Qt::LeftButton) ||
            (move->position().toPoint() - *m_pressPosition).manhattanLength() <
                QApplication::startDragDistance())
            return false;
        m_pressPosition.reset();
        const std::optional<QString> payload = m_state.stackDragPayload(m_card.entry());
        if (!payload)
            return false;
        // Held by the state, not the card: a stack combined by this very drag loses its card
        // (and this filter) before the drag returns.
        auto *drag = new QDrag(&m_state);
        auto *data = new QMimeData;
        data->setText(*payload);
        drag->setMimeData(data);
        drag->setPixmap(m_card.grab());
        drag->setHotSpot(move->position().toPoint());
        // The drag ends the press: the card sees no release and so no click. Nothing of this
        // filter is touched once it returns.
        drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
        return true;
    }
    default:
        return false;
    }
}
