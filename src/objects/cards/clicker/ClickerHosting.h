#pragma once

#include "model/objects/cards/FloatingClicker.h"
#include "objects/cards/CardKindHosting.h"

#include <QtCore/QObject>

class FloatingClickerView;

// The clicker kind on a note's text view: its slot with the card views, and the operations the
// cards, the Delete key and the insert command use. Every change goes through the slot's
// apply, so it is one named undo step and reaches the note through the change callback. The
// count, step, goal and title are the card's rules; the hosting only stores what it hands over.
// Its cards move as "Move Clicker", resize as "Resize Clicker" and go as "Remove Clicker".
class ClickerHosting final
    : public QObject,
      public CardKindHosting<FloatingClicker, FloatingClickerView, ClickerHosting>
{
    Q_OBJECT

public:
    // The card's frame: its body (184 × 110 pt times the held scale, narrowed to the layout
    // width + 18 but never below 80, keeping its proportions) with a 6 pt margin, inside the
    // band objects may lie in.
    Rect frameFor(const FloatingClicker &clicker) const;

    // A new clicker at a free spot of the visible text, selected and brought into view.
    QUuid insert();

private:
    friend CardKindHosting;
    explicit ClickerHosting(FloatingObjectHost &host);
    FloatingClickerView *makeView(const FloatingClicker &record);
};
