#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>

class NoteStore;
struct FloatingChecklist;
struct FloatingImage;
struct FloatingVideo;
struct HeadingRun;
struct NoteRecord;

// Writes that replace one list of a note's record through the store's update entry, for the
// ones that must do more than replace it: media keep the store's purge queue in step (the
// files of media that left the note wait there, media back in the note leave it), heading
// runs equal to the stored ones write nothing, and checklists take their items' reminders
// along. A note the store does not hold is harmless. Main thread only.
namespace NoteListUpdates {

void persistFloatingImages(NoteStore &store, const QUuid &noteID,
                           const QList<FloatingImage> &images);
// Audio recordings are videos too.
void persistFloatingVideos(NoteStore &store, const QUuid &noteID,
                           const QList<FloatingVideo> &videos);
void persistHeadingRuns(NoteStore &store, const QUuid &noteID, const QList<HeadingRun> &runs);
// The files of these attachments stay: they leave the purge queue.
void cancelAttachmentPurges(NoteStore &store, const QSet<QUuid> &attachmentIDs);

// A record mutation: the note's floating checklists, without the reminders anchored to an
// item that is gone with them.
void replaceFloatingChecklists(NoteRecord &record, const QList<FloatingChecklist> &checklists);

// One change of one kind of the note's floating objects, as the editor reports it: media go
// through their bookkeeping above, every other kind is a plain replacement.
void replaceFloatingObjects(NoteStore &store, const QUuid &noteID,
                            const std::function<void(NoteRecord &)> &mutation);

} // namespace NoteListUpdates
