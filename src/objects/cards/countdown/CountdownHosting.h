#pragma once

#include "model/objects/cards/FloatingCountdown.h"
#include "objects/cards/CardKindHosting.h"

#include <QtCore/QObject>

class CountdownDatePrompt;
class FloatingCountdownView;

// The countdown kind on a note's text view: its slot with the card views, and the operations
// the cards, the delete key and the insert command use. Every change goes through the slot's
// apply, so it is one named undo step and reaches the note through the change callback. Its
// cards move as "Move Countdown", resize as "Resize Countdown" and go as "Delete Countdown".
class CountdownHosting final
    : public QObject,
      public CardKindHosting<FloatingCountdown, FloatingCountdownView, CountdownHosting>
{
    Q_OBJECT

public:
    // The view frame of a record at the current layout width.
    Rect frameFor(const FloatingCountdown &countdown) const;

    // Asks for a target and a name, then adds a card in free space; none when cancelled.
    std::optional<QUuid> insert();

    // Where the insert and the cards ask for a date; none asks with the program's sheet. The
    // finish scheduler sees a new or changed card through the store's change.
    CountdownDatePrompt *datePrompt = nullptr;

private:
    friend CardKindHosting;
    explicit CountdownHosting(FloatingObjectHost &host);
    FloatingCountdownView *makeView(const FloatingCountdown &record);
    CountdownDatePrompt &prompt() const;
    Date now() const;
};
