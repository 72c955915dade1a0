#pragma once

#include "editor/textview/MirvoTextView.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/frame/ReferenceCardFrameView.h"

// The parts of a reference card's frame host that every kind fills alike: the card comes to
// the front as a gesture begins, it leads a multi-selection of two or more that holds it, its
// footnote badge opens the balloon, and its colour is stored through its slot under the
// item's action name.
namespace ReferenceCardFrameHosting {

template<class Slot>
void fillShared(ReferenceCardFrameView::FrameHost &frame, FloatingObjectHost &host, Slot &slot)
{
    // The note's selection gestures have marked a multi-selection's start already.
    frame.gestureBegan = [](ReferenceCardFrameView &view, bool) {
        view.raise();
    };
    frame.inMultiSelection = [&host](const ReferenceCardFrameView &view) {
        const auto &chosen = host.textView().floatingMultiSelectedIDs();
        return chosen.size() >= 2 && chosen.contains(view.objectID());
    };
    frame.presentFootnote = [&host, &slot](ReferenceCardFrameView &view) {
        if (const auto *found = slot.record(view.objectID()); found && found->footnoteID)
            host.openFootnoteBalloon(*found->footnoteID);
    };
    frame.setColor = [&slot](ReferenceCardFrameView &view,
                             const FloatingObjectColorController::Selection &chosen,
                             const QString &actionName) {
        slot.setColor(view.objectID(), chosen.theme, chosen.customHex, actionName);
    };
}

} // namespace ReferenceCardFrameHosting
