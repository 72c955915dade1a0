/*
 * Decides whether the target of a reminder is still in its note by looking for the anchor's id in
 * the one list that matches its kind. Only ids are compared, so text or objects that moved or were
 * edited still count as present.
 */
#include "model/reminders/ReminderAnchorPresence.h"

#include "model/note/NoteReminder.h"
#include "model/note/record/NoteRecord.h"

#include <algorithm>

namespace {

// False for an empty list.
template<class Objects> bool holds(const Objects &objects, const QUuid &id)
{
    return std::ranges::any_of(objects, [&](const auto &object) { return object.id == id; });
}

} // namespace

bool reminderAnchorStillExists(const NoteReminder &reminder, const NoteRecord &note)
{
    // Must come before the lookups: a locked note's lists cannot prove that something is gone, and
    // a reminder without an anchor points at the whole note.
    if (note.isLocked || !reminder.anchor)
        return true;
    const ReminderAnchor &anchor = *reminder.anchor;
    using Kind = ReminderAnchor::Kind;
    switch (anchor.kind) {
    case Kind::textRange:
        return std::ranges::any_of(note.textReminderAnchorPositions, [&](const auto &position) {
            return position.anchorID == anchor.id;
        });
    // Needs both the list and the item in it: removing either one ends the anchor. The end check
    // has to stay in front, as it guards the dereference.
    case Kind::floatingChecklistItem: {
        const auto checklist = std::ranges::find_if(
            note.floatingChecklists, [&](const auto &list) { return list.id == anchor.id; });
        return checklist != note.floatingChecklists.cend() &&
               holds(checklist->items, anchor.itemID);
    }
    case Kind::floatingImage:
        return holds(note.floatingImages, anchor.id);
    case Kind::floatingTable:
        return holds(note.floatingTables, anchor.id);
    case Kind::floatingChecklist:
        return holds(note.floatingChecklists, anchor.id);
    case Kind::floatingDivider:
        return holds(note.floatingDividers, anchor.id);
    case Kind::floatingTextBox:
        return holds(note.floatingTextBoxes, anchor.id);
    case Kind::floatingCodeBlock:
        return holds(note.floatingCodeBlocks, anchor.id);
    case Kind::floatingVideo:
        return holds(note.floatingVideos, anchor.id);
    case Kind::floatingFile:
        return holds(note.floatingFileAttachments, anchor.id);
    case Kind::floatingNoteReference:
        return holds(note.floatingNoteReferences, anchor.id);
    case Kind::floatingFolderShortcut:
        return holds(note.floatingFolderShortcuts, anchor.id);
    case Kind::floatingLinkPreview:
        return holds(note.floatingLinkPreviews, anchor.id);
    case Kind::floatingContactCard:
        return holds(note.floatingContactCards, anchor.id);
    }
    // Reached only by a kind that has no case above. It counts as present, so a new kind added
    // without a case would keep its reminders alive even after the object is removed.
    return true;
}
