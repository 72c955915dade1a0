#pragma once

#include "model/previews/fan/FanObjectControl.h"

#include <QtCore/QMetaObject>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class QObject;

// What a Full Picture card asks of its owner, always naming the card's note: open the note's
// reminders (at one reminder when given), step an inline tally, carry out a control of an
// object mini, show and stop the dictation into the note. The owner lends it to the card and
// outlives it.
class FullPictureCardActions
{
public:
    virtual ~FullPictureCardActions() = default;

    virtual void openNoteReminders(const QUuid &noteID, const std::optional<QUuid> &reminderID) = 0;
    virtual void stepPreviewTally(const QUuid &noteID, const QUuid &tallyID, bool increment) = 0;
    virtual void performPreviewObjectControl(const QUuid &noteID, const QUuid &objectID,
                                             const FanObjectControl &control) = 0;
    // The note a dictation writes into now; `changed` runs, tied to `receiver`, whenever that
    // changes.
    virtual std::optional<QUuid> dictatingNoteID() const = 0;
    virtual QMetaObject::Connection observeDictation(QObject *receiver,
                                                     std::function<void()> changed) = 0;
    virtual void stopDictationFromCard() = 0;
};
