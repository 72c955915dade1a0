#pragma once

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <optional>

class LibraryStackCard;
class LibraryStacksPaneState;

// Makes a stack card a drag source: pressed and moved past the platform's drag distance, a
// library stack's card starts a drag of its "stacks:" payload as plain text. A saved stack's
// card is never dragged. Watches the card's mouse events and lives as long as the card.
class LibraryStackDragSource final : public QObject
{
    Q_OBJECT

public:
    LibraryStackDragSource(LibraryStacksPaneState &state, LibraryStackCard &card);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LibraryStacksPaneState &m_state;
    LibraryStackCard &m_card;
    std::optional<QPoint> m_pressPosition;
};
