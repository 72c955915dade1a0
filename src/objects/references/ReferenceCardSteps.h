#pragma once

#include "editor/bridge/NoteUndo.h"
#include "objects/hosting/FloatingFootnotes.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <QtCore/QCoreApplication>
#include <functional>
#include <memory>

class QMenu;
class FloatingObjectView;
class ReferenceCardView;

// The steps file cards, folder shortcuts and note embeds share: live moves, deletion from a
// card's menu, footnotes and the file card's menu items.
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

// A menu item that acts on the card as it is when chosen, and not at all once it is gone.
void addAction(QMenu &menu, const QString &title, ReferenceCardView &view,
               std::function<void(ReferenceCardView &)> act);

} // namespace ReferenceCardSteps
