#pragma once

#include "model/previews/fan/FanObjectControl.h"

#include <QtCore/QUuid>
#include <optional>

// What a Full Picture card asks of its owner, always naming the card's note: open the note's
// reminders (at one reminder when given), step an inline tally, carry out a control of an
// object mini. The owner lends it to the card and outlives it.
class FullPictureCardActions
{
public:
    virtual ~FullPictureCardActions() = default;

    virtual void openNoteReminders(const QUuid &noteID, const std::optional<QUuid> &reminderID) = 0;
    virtual void stepPreviewTally(const QUuid &noteID, const QUuid &tallyID, bool increment) = 0;
    virtual void performPreviewObjectControl(const QUuid &noteID, const QUuid &objectID,
                                             const FanObjectControl &control) = 0;
};
