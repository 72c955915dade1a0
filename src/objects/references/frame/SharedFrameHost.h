#pragma once

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/floating/NoteRemindersForObjects.h"
#include "model/note/ReminderAnchor.h"
#include "objects/color/ObjectColorSelection.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/frame/ReferenceCardFrameView.h"

// The parts of a reference card's frame host that kinds fill alike: a press selects the card
// of `kind`, the first step of a gesture brings it to the front (the note's selection gestures
// have marked a multi-selection's start already), a card in the note's multi-selection of two
// or more leads its drag, and a colour is stored through the kind's slot.
template<class Slot>
ReferenceCardFrameHost sharedFrameHost(FloatingObjectHost &host, Slot &slot, FloatingKind kind)
{
    ReferenceCardFrameHost frame;
    frame.clickSelect = [&host, kind](ReferenceCardFrameView &view) {
        host.select(kind, view.objectID());
    };
    frame.gestureBegan = [](ReferenceCardFrameView &view, bool) {
        view.raise();
    };
    frame.inMultiSelection = [&host](const ReferenceCardFrameView &view) {
        const auto &chosen = floatingMultiSelectedIDs(host.textView());
        return chosen.size() >= 2 && chosen.contains(view.objectID());
    };
    frame.setColor = [&slot](ReferenceCardFrameView &view,
                             const FloatingObjectColorSelection &chosen,
                             const QString &actionName) {
        slot.setColor(view.objectID(), chosen.theme, chosen.customHex, actionName);
    };
    return frame;
}

// The footnote parts of a frame host: the badge opens the card's footnote, the menu's item
// removes the one it has or inserts one.
template<class Hosting>
void hostFootnotes(ReferenceCardFrameHost &frame, FloatingObjectHost &host, Hosting &hosting)
{
    frame.presentFootnote = [&host, &hosting](ReferenceCardFrameView &view) {
        if (const auto *record = hosting.slot().record(view.objectID());
            record && record->footnoteID)
            host.openFootnoteBalloon(*record->footnoteID);
    };
    frame.toggleFootnote = [&hosting](ReferenceCardFrameView &view) {
        const auto *record = hosting.slot().record(view.objectID());
        if (record && record->footnoteID)
            hosting.removeFootnote(view.objectID());
        else if (record)
            hosting.insertFootnote(view.objectID());
    };
}

// The reminder parts of a frame host: the badge and the menu's "Set Reminder…" open the note's
// reminders panel for the card, named by its caption or else by its kind; a card that has a
// reminder offers to remove it instead.
inline void hostReminders(ReferenceCardFrameHost &frame, FloatingObjectHost &host,
                          ReminderAnchor::Kind kind)
{
    frame.openReminder = [&host, kind](ReferenceCardFrameView &view, const QString &caption) {
        openObjectReminderPanel(host.textView(), ReminderAnchor{kind, view.objectID(), {}},
                                caption.trimmed().isEmpty() ? reminderAnchorKindLabel(kind)
                                                            : caption);
    };
    frame.reminder = [&host, kind](const ReferenceCardFrameView &view) {
        return reminderAt(host.textView(), ReminderAnchor{kind, view.objectID(), {}});
    };
    frame.removeReminder = [&host](ReferenceCardFrameView &, const QUuid &reminderID) {
        removeNoteReminder(host.textView(), reminderID);
    };
}
