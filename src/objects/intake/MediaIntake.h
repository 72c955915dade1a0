#pragma once

#include "platform/process/VideoShrinker.h"
#include "store/attachments/MediaStaging.h"

struct AttachmentPlacement;
struct FileAttachmentSource;
struct MediaImport;
class AttachmentIntakeServices;
class MirvoTextView;

// Video and audio files into a note, as floating media objects. A file takes the direct road
// (copied to its stored file and inspected there) or, for a large video when the program can
// shrink, the shrink road (copied to a temporary file, shrunk, moved to its stored file and
// inspected again). Each import reserves its expected size in the note's budget until it
// ends; every ending removes the reservation and every file of the import that no object
// keeps. Alerts are shown only while the note has an open editor. Main thread.
namespace MediaIntake {

// Accepts one video or audio file of `size` bytes for `view` and starts its staging; false
// when it is refused at once (too large, no storage).
bool stage(MirvoTextView &view, const FileAttachmentSource &source, qint64 size,
           const AttachmentPlacement &placement);

// Direct road: checks the staged file and places its object.
void insertStagedMedia(const MediaImport &import, const MediaStagingResult &result);

// Shrink road: starts the shrinker on the staged source, with its progress panel.
void continueVideoShrink(MediaImport import, const MediaStagingResult &result);
// Checks the shrunk output against the limits and moves it to the stored file.
void finishVideoShrink(MediaImport import, const VideoShrinker::Outcome &outcome);
// Inspects the stored shrunk video and places its object.
void insertShrunkVideo(const MediaImport &import, qint64 size);

// Ends the import after its staging when the staging gave no playable file (with its alert,
// naming the source, while the note has an editor) or the note has no open editor any more.
// True when it ended. A source too large for the shrink road has that road's own alert.
bool endsAfterStaging(const MediaImport &import, const MediaStagingResult &result,
                      MirvoTextView *target, bool shrinkRoad);

// The object of a stored media file on `target`, unless the file breaks the extension's size
// limit or the note's budget (then the file is deleted): as "Insert Video", centred on the
// drop point or at the default spot, then moved to a free one; its caption takes the focus
// when the rule says so, and it is scrolled into sight.
void placeWithinNoteLimits(MirvoTextView &target, const MediaImport &import, qint64 size,
                           const std::optional<Size> &naturalSize);

// Deletes the stored file of a media object that was refused after it reached its place.
void removeVideoSidecar(const AttachmentIntakeServices &services, const QUuid &attachmentID,
                        const QString &fileExtension);

} // namespace MediaIntake
