#pragma once

#include "editor/footnotes/FloatingFootnotes.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <QtCore/QCoreApplication>
#include <functional>
#include <memory>

class FloatingObjectView;

// The steps the reference cards share: live moves, deletion from a card's menu and footnotes.
namespace ReferenceCardSteps {

// A step of a drag: the card moves within the band objects may lie in, keeping its size, the
// multi-selection follows, the wrap and the content height too. The record stays.
void dragLive(FloatingObjectHost &host, FloatingObjectView &view, const Rect &bodyInFrame,
              Point proposedOrigin);

// Deletes one object after the question its footnote or reminder asks for, as one undo step
// named `actionName` (its footnote goes with it through the slot's willRemoveRecords). A
// selection of another object stays.
void deleteAfterConfirmation(FloatingObjectHost &host, FloatingKindSlotBase &slot, const QUuid &id,
                             const QString &actionName);

// "Insert Footnote": an object that has one opens it instead of losing it to a new one;
// otherwise a new footnote, attached in one undo step, opens on the next turn.
void insertFootnote(FloatingObjectHost &host, FloatingKindSlotBase &slot, const QUuid &id);

} // namespace ReferenceCardSteps
