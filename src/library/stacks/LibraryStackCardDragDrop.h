#pragma once

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <optional>

class LibraryStackCard;
class LibraryStacksPaneState;
class QMouseEvent;

// Makes a stack card a drag source and a drop target for plain text. Pressed and moved past the
// platform's drag distance, a library stack's card starts a drag of its "stacks:" payload; a
// saved stack's card is never dragged. While a drag hovers a library stack's card the card is
// one of the state's drop targets, and a drop goes to the state, which combines dropped stacks
// into it or asks the picker to add dropped notes. A saved stack's card takes the drag so the
// card area around it does not, and refuses it: no highlight, no drop. Watches the card's
// events and lives as long as the card.
class LibraryStackCardDragDrop final : public QObject
{
    Q_OBJECT

public:
    LibraryStackCardDragDrop(LibraryStacksPaneState &state, LibraryStackCard &card);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the move started a drag, which ends the press.
    bool dragOnMove(const QMouseEvent &move);
    bool takeDrop(QEvent &event);

    LibraryStacksPaneState &m_state;
    LibraryStackCard &m_card;
    std::optional<QPoint> m_pressPosition;
};
