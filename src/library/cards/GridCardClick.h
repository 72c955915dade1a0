#pragma once

#include "model/library/LibraryClickModifiers.h"
#include "model/library/LibrarySelectionState.h"
#include "platform/time/Clock.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// How clicks on the card grid's cards change the shared selection of the cards `ids` (grid
// order). A plain click on a card of a multi-selection waits out the double-click interval
// before it narrows the selection to that card, so a double-click there opens all of them.
namespace GridCardClick {

struct Outcome
{
    LibrarySelectionState state;
    // The selection stays as it was for now; `collapsed` follows after `collapseDelay` unless
    // another click, an open, a drag or a change of the cards comes first.
    bool deferCollapse = false;
};

// Ctrl or select mode toggles (Ctrl wins over Shift), Shift extends from the anchor, a plain
// click selects the card alone.
Outcome clicked(const LibrarySelectionState &state, const QList<QUuid> &ids, const QUuid &id,
                LibraryClickModifiers modifiers, bool selectMode);
LibrarySelectionState collapsed(const QUuid &id);
// The desktop's double-click interval and a little more, so the second click of a
// double-click always arrives first.
Clock::Duration collapseDelay(double doubleClickIntervalSeconds);

// A right click on a card outside the selection selects it alone; on a selected card the
// selection stays (none) and the menu acts on all of it.
std::optional<LibrarySelectionState> rightClicked(const LibrarySelectionState &state,
                                                  const QUuid &id);

} // namespace GridCardClick
