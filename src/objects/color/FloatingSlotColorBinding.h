#pragma once

#include "editor/textview/reach/TextViewUndo.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/FloatingKindSlot.h"

#include <QtCore/QPointer>
#include <functional>

class NoteUndo;

// The colour binding of a view whose record its hosting's slot holds: the choice is read from
// the view's record and set through the slot as one step under the action name, on the undo
// history of the hosting's note text, and the view redraws; without its hosting it only
// redraws.
template<class View, class Hosting>
FloatingObjectColorController::Binding
floatingSlotColorBinding(View &view, const QPointer<Hosting> &owner, std::function<Rgb()> accent)
{
    using Selection = FloatingObjectColorSelection;
    return {.read = [&view] { return Selection::of(view.record()); },
            .commit =
                [&view, owner](const Selection &choice, const QString &actionName) {
                    if (owner)
                        owner->slot().setColor(view.record().id, choice.theme, choice.customHex,
                                               actionName);
                    view.update();
                },
            .undoManager = [owner]() -> NoteUndo * {
                return owner ? noteUndo(owner->textView()) : nullptr;
            },
            .accent = std::move(accent)};
}
