#pragma once

#include "editor/intake/AttachmentPlacement.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <memory>
#include <optional>

class AttachmentIntakeServices;
class MirvoTextView;
class ShrinkProgress;
class VideoShrinker;

// One video or audio file on its way into a note, from the intake to its object. It holds
// the view that started it only weakly: its result goes to the editor that shows the note
// when the result comes back.
struct MediaImport
{
    std::shared_ptr<AttachmentIntakeServices> services;
    // The new object's id, the key of its reservation and the name of its stored file.
    QUuid attachmentID;
    // The user's file; its name is the one the alerts give.
    QString sourcePath;
    // Where the staging copy went: the stored file on the direct road, a temporary
    // "mirvo-shrink-src-" file on the shrink road.
    QString stagedPath;
    // Shrink road: the stored file the shrunk video moves to, and the shrinker's output.
    QString storedPath;
    QString shrinkOutputPath;
    std::shared_ptr<VideoShrinker> shrinker;
    std::shared_ptr<ShrinkProgress> progress;
    // The record's name and extension.
    QString displayName;
    QString fileExtension;
    qint64 perFileLimit = 0;
    bool audioOnly = false;
    AttachmentPlacement placement;
    std::optional<QUuid> noteID;
    QPointer<MirvoTextView> originatingView;

    QString sourceName() const;
    // The editor that shows the import's note now, and none when the note has no open editor,
    // even while the view that started the import is still there. Only an import without a
    // note goes back to the view that started it.
    MirvoTextView *target() const;
    // Ends the import's claim on the note's budget.
    void releaseReservation() const;
    // Ends the import without an object: the reservation goes, and so does `file`.
    void discard(const QString &file) const;
    // Tells the user of an import whose note has no open editor, when the note is locked.
    void reportDetached() const;
};
