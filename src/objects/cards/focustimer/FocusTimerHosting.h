#pragma once

#include "model/objects/cards/FloatingFocusTimer.h"
#include "objects/cards/CardKindHosting.h"

#include <QtCore/QObject>

class FloatingFocusTimerView;

// The focus timer kind on a note's text view: its slot with the card views, and the
// operations the cards, the Delete key and the insert command use. The card's own run-state
// changes (start, pause, reset, a finished phase) are stored without an undo step; undoing a
// user's change keeps the clock as it runs now unless nothing ran since. A card whose phase
// ends on the note brings the note forward. Its cards move as "Move Timer", resize as "Resize
// Timer" and go as "Delete Timer".
class FocusTimerHosting final
    : public QObject,
      public CardKindHosting<FloatingFocusTimer, FloatingFocusTimerView, FocusTimerHosting>
{
    Q_OBJECT

public:
    // The card's frame: its body (203.49 × 223.839 pt times the scale held within 0.8 ... 1,
    // narrowed to the layout width + 18 but never below 80, keeping its proportions) with a
    // 6 pt margin, inside the band objects may lie in.
    Rect frameFor(const FloatingFocusTimer &timer) const;

    // A new focus cycle of 25, 5 and 15 minutes at a free spot, selected, as "Insert Timer".
    QUuid insert();
    // The card's time ran out: the note is brought forward as for a due reminder, unless the
    // card has left the note.
    void timerDidFinish(FloatingFocusTimerView &view);

    // What undo puts back of a timer: the earlier record, stopped when its mode has changed
    // since; with the clock as it runs now unless nothing ran since the step.
    static QList<FloatingFocusTimer> restoredTimers(const QList<FloatingFocusTimer> &earlier,
                                                    const QList<FloatingFocusTimer> &current,
                                                    const QList<FloatingFocusTimer> &stepList);

private:
    friend CardKindHosting;
    FocusTimerHosting(FloatingObjectHost &host);
    FloatingFocusTimerView *makeView(const FloatingFocusTimer &record);
};
