/*
 * Replaces single lists of a stored note and does the follow-up work that some lists need.
 * replaceFloatingObjects is the general entry: it tries the mutation on a copy, sees which list
 * changed and picks the route. Images and videos share persistMedia, which hands the old and new
 * lists to the purge queue after the write.
 */
#include "windows/notes/NoteListUpdates.h"

#include "model/note/record/NoteRecord.h"
#include "store/NoteStore.h"

namespace NoteListUpdates {

namespace {

template<class Media>
void persistMedia(NoteStore &store, const QUuid &noteID, QList<Media> NoteObjectLists::*list,
                  const QList<Media> &media)
{
    // Read before the update; afterwards the old and new lists would be equal and no medium would
    // seem to have left. An unknown note counts as having had none.
    const std::optional<NoteRecord> stored = store.noteByID(noteID);
    const QList<Media> previous = stored ? (*stored).*list : QList<Media>();
    store.updateNote(noteID, true, [list, &media](NoteRecord &record) { record.*list = media; });
    // With A and B stored and B and C given, the queue can tell that A left and C came.
    store.attachmentPurgeQueue().followMedia(noteID, previous, media);
}

bool hasItem(const QList<FloatingChecklist> &checklists, const QUuid &checklistID,
             const QUuid &itemID)
{
    const auto checklist = std::ranges::find(checklists, checklistID, &FloatingChecklist::id);
    return checklist != checklists.cend() &&
           std::ranges::find(checklist->items, itemID, &InlineChecklistItem::id) !=
               checklist->items.cend();
}

} // namespace

void persistFloatingImages(NoteStore &store, const QUuid &noteID,
                           const QList<FloatingImage> &images)
{
    persistMedia(store, noteID, &NoteRecord::floatingImages, images);
}

void persistFloatingVideos(NoteStore &store, const QUuid &noteID,
                           const QList<FloatingVideo> &videos)
{
    persistMedia(store, noteID, &NoteRecord::floatingVideos, videos);
}

void persistHeadingRuns(NoteStore &store, const QUuid &noteID, const QList<HeadingRun> &runs)
{
    // An unknown note passes this check and is left to updateNote.
    const std::optional<NoteRecord> stored = store.noteByID(noteID);
    if (stored && stored->headingRuns == runs)
        return;
    store.updateNote(noteID, true, [&runs](NoteRecord &record) { record.headingRuns = runs; });
}

void cancelAttachmentPurges(NoteStore &store, const QSet<QUuid> &attachmentIDs)
{
    store.attachmentPurgeQueue().cancel(attachmentIDs);
}

void replaceFloatingChecklists(NoteRecord &record, const QList<FloatingChecklist> &checklists)
{
    record.floatingChecklists = checklists;
    // Reminders with no anchor, or with another kind of anchor, stay. If a whole checklist is
    // gone, hasItem fails for its items and their reminders go as well.
    record.reminders.removeIf([&checklists](const NoteReminder &reminder) {
        const std::optional<ReminderAnchor> &anchor = reminder.anchor;
        // An item counts as present only in the checklist its anchor names; moved to another one,
        // it loses its reminder.
        return anchor && anchor->kind == ReminderAnchor::Kind::floatingChecklistItem &&
               !hasItem(checklists, anchor->id, anchor->itemID);
    });
}

void replaceFloatingObjects(NoteStore &store, const QUuid &noteID,
                            const std::function<void(NoteRecord &)> &mutation)
{
    // A scratch copy, used only to find out what the mutation changes.
    std::optional<NoteRecord> changed = store.noteByID(noteID);
    if (!changed)
        return;
    const QList<FloatingImage> images = changed->floatingImages;
    const QList<FloatingVideo> videos = changed->floatingVideos;
    mutation(*changed);
    // The mutation may change one kind only: once the images differ, nothing else from the copy is
    // written.
    if (changed->floatingImages != images)
        persistFloatingImages(store, noteID, changed->floatingImages);
    else if (changed->floatingVideos != videos)
        persistFloatingVideos(store, noteID, changed->floatingVideos);
    else
        store.updateNote(noteID, true, mutation);
}

} // namespace NoteListUpdates
