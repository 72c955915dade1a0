#pragma once

#include "model/library/LibrarySelectionState.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

enum class GridMoveDirection { up, down, left, right };

// Where an arrow or W, A, S, D key takes the current card of the card grid (`ids` in grid
// order): to the nearest card in that direction by the laid-out slots, a card straight across
// winning over a nearer diagonal one, or by index arithmetic over the grid's columns when the
// slots are not known. Never wraps around.
namespace GridKeyboardMove {

// The anchor's index when it is shown, else the first selected card's, else -1.
qsizetype currentIndex(const LibrarySelectionState &state, const QList<QUuid> &ids);

// The index the move lands on; none when it stays where it is.
std::optional<qsizetype> byIndex(qsizetype index, GridMoveDirection direction, int columns,
                                 qsizetype count);
// By the slots (library-window coordinates, y down); none when no slot lies that way.
std::optional<qsizetype> byFrames(qsizetype index, GridMoveDirection direction,
                                  const QList<QUuid> &ids, const QHash<QUuid, Rect> &frames);

// The card to select alone; none when the move selects nothing. Without a current card the
// first card is chosen whatever the direction. Fewer than two slots, or none for the current
// card, fall back to index arithmetic.
std::optional<qsizetype> target(const LibrarySelectionState &state, const QList<QUuid> &ids,
                                const QHash<QUuid, Rect> &frames, GridMoveDirection direction,
                                int columns);

} // namespace GridKeyboardMove
