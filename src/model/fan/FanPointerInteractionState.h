#pragma once

#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

// Press by press, whether a drag that starts on a card moves the surface holding it (the fan's
// panel, the library grid's card drag) or belongs to a control inside the card, such as a
// checklist box. The card views keep `hoveredControls` up to date; the owner calls `endPress`
// when each press ends. While a control is hovered the fan also ignores taps on the card.
class FanPointerInteractionState
{
public:
    QSet<QUuid> hoveredControls;
    std::optional<bool> panelOwnsPress; // undecided, the panel's, or the control's
    bool hasMovedPanel = false;

    // On every drag change of a press: whether the panel moves now. A press that drifts onto a
    // control before the panel moved goes to the control; once moved it stays the panel's.
    bool shouldMovePanel(bool pressStartedOnControl, double dx, double dy, double threshold);
    void endPress();
};
