#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <memory>
#include <optional>

class AttachmentIOQueue;
class AttachmentIntakeServices;
class MirvoTextView;
struct FileAttachmentJob;

// The copy of an accepted file into attachment storage, or its rasterised copy for a PDF too
// large to keep, on the attachment I/O queue, and the chip that the result becomes on the note
// back on the main thread. Every ending path deletes what the import made: a refused stored
// file, a temporary source, a PDF's working copy.
namespace FileAttachmentImport {

// A stored file about to become a chip.
struct StoredFile
{
    QUuid attachmentID;
    QString path;
    qint64 size = 0;
    QString fileExtension;
    QString displayName;
    std::optional<QString> uniqueNameBase;
    std::optional<Point> dropPoint;
};

// Deletes a temporary source (a folder archive) with its archive folder; the user's own
// files are never touched.
void discardTemporarySource(const FileAttachmentJob &job);
// Copies the source to the destination and checks the copy's size, on the calling thread;
// a temporary source is removed with its archive folder whatever happens, and a bad copy is
// deleted. True when the stored file is good.
bool copyIntoStorage(const FileAttachmentJob &job);
// copyIntoStorage on `queue`, then the chip on the main thread.
void copyToStorage(AttachmentIOQueue &queue, std::shared_ptr<const FileAttachmentJob> job);
// The rasterised copy on `queue` (its working copy in the job's temporary root), then the
// chip on the main thread.
void shrinkPDF(AttachmentIOQueue &queue, std::shared_ptr<const FileAttachmentJob> job);

// Main thread, once per job: lowers the originating view's import count and gives the editor
// that shows the job's note now, else the originating view while it lives.
MirvoTextView *finishingEditor(const FileAttachmentJob &job);
void finishCopy(const FileAttachmentJob &job, bool succeeded);
void finishPDFShrink(const FileAttachmentJob &job, const std::optional<QByteArray> &shrunk);

// Places the stored file as a chip on `target` within the note's budgets, as one "Insert
// File" step. On refusal the stored file is deleted and the user told why.
bool insertStoredFileAttachment(MirvoTextView &target, AttachmentIntakeServices &services,
                                const StoredFile &file);

} // namespace FileAttachmentImport
