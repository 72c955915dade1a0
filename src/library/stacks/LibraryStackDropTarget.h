#pragma once

#include <QtCore/QObject>

class LibraryStackCard;
class LibraryStacksPaneState;

// Makes a stack card a drop target for plain text: while a drag hovers a library stack's card
// the card is one of the state's drop targets, and a drop goes to the state, which combines
// dropped stacks into it or asks the picker to add dropped notes. A saved stack's card takes
// the drag so the card area around it does not, and refuses it: no highlight, no drop.
class LibraryStackDropTarget final : public QObject
{
    Q_OBJECT

public:
    LibraryStackDropTarget(LibraryStacksPaneState &state, LibraryStackCard &card);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LibraryStacksPaneState &m_state;
    LibraryStackCard &m_card;
};
