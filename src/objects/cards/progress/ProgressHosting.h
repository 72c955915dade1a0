#pragma once

#include "model/objects/cards/FloatingProgress.h"
#include "objects/cards/CardKindHosting.h"

#include <QtCore/QObject>

class FloatingProgressView;

// The progress card kind on a note's text view: its slot with the card views, and the
// operations the cards, the Delete key and the insert command use. Every change of the kind,
// the card's amounts included, is one undo step; a card gets its stored record back before
// the change returns. Its cards move as "Move Progress" and go as "Delete Progress"; they
// change their width themselves, with no resize of their own here.
class ProgressHosting final
    : public QObject,
      public CardKindHosting<FloatingProgress, FloatingProgressView, ProgressHosting>
{
    Q_OBJECT

public:
    // The card's frame: its body (the chosen width held within 176 ... 1200, narrowed to the
    // layout width + 18 but never below 80; always 122 high) with a 6 pt margin, inside the
    // band objects may lie in.
    Rect frameFor(const FloatingProgress &progress) const;

    // A copy of the template with a new id, the time of insertion and a free spot, selected,
    // as "Insert Progress".
    QUuid insert(const FloatingProgress &templateRecord);

private:
    friend CardKindHosting;
    ProgressHosting(FloatingObjectHost &host);
    FloatingProgressView *makeView(const FloatingProgress &record);
    double bodyWidth(double chosenWidth) const;
};
