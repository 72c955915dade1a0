/*
 * Turns files dropped on a text view into attachments, sending each source down a road chosen by
 * its extension and size: the media intake, a copy into storage, a question about shrinking a PDF,
 * or a refusal with an alert. A drop becomes a list of sources for the folder intake, which is
 * given stageFileAttachments as its callback for a source. Imports under way are counted in
 * inFlightFileImportCount, raised here and lowered when a job finishes or its question is
 * declined. The byte totals computed here include reservations for media still being staged, and
 * the budget checks rely on them. Nothing is taken in unless the view has intake services.
 */
#include "editor/intake/AttachmentIntake.h"

#include "editor/intake/AttachmentAlerts.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/AttachmentPlacement.h"
#include "editor/intake/FileAttachmentJob.h"
#include "editor/intake/FileIntakeRules.h"
#include "editor/intake/FolderAttachmentIntake.h"
#include "editor/intake/PDFShrinkQuestion.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/intake/FileAttachmentImport.h"
#include "objects/intake/MediaIntake.h"
#include "store/attachments/AttachmentIOQueue.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>

namespace {

using FileIntakeRules::Road;

// Builds the job that the copy road and the shrink road share. destinationPath is left unset: the
// copy road fills it in from attachmentID, while the shrink road does without it and takes a fresh
// ID once the smaller PDF exists.
std::shared_ptr<FileAttachmentJob> fileIntakeJob(MirvoTextView &view,
                                                 const FileAttachmentSource &source,
                                                 const QFileInfo &info, const QString &extension,
                                                 const AttachmentPlacement &placement)
{
    const std::shared_ptr<AttachmentIntakeServices> &services = view.intakeServices();
    auto job = std::make_shared<FileAttachmentJob>();
    job->attachmentID = QUuid::createUuid();
    job->source = source;
    // Measured before the job is queued. copyIntoStorage later compares the stored copy with this
    // number and refuses a difference.
    job->expectedSize = info.size();
    job->displayName = info.fileName();
    // Two files of one name on a note are told apart: "Report.pdf", "Report 1.pdf".
    job->uniqueNameBase = job->displayName;
    job->fileExtension = extension;
    job->perFileLimit = maximumAttachmentBytes(extension);
    job->noteID = services->noteID(view);
    // Later steps test this pointer before using it, because the view may be closed while the job
    // waits in the queue.
    job->originatingView = &view;
    job->dropPoint = placement.dropPoint;
    job->services = services;
    job->temporaryRoot = services->largeTemporaryRoot();
    return job;
}

// A PDF waiting for the user's answer; an answer that never comes (the note closed with its
// question open) still removes a temporary source.
struct PendingPDFShrink
{
    std::shared_ptr<FileAttachmentJob> job;
    bool settled = false;

    ~PendingPDFShrink()
    {
        if (!settled)
            FileAttachmentImport::discardTemporarySource(*job);
    }
};

// Counted as an import under way until the user answers; "Cancel" refuses without an alert.
void offerPDFShrink(AttachmentIntake &intake, MirvoTextView &view,
                    std::shared_ptr<FileAttachmentJob> job)
{
    // Shared between this function and the answer callback, so the destructor above runs when the
    // last copy of the callback is dropped, whether or not it was called.
    auto pending = std::make_shared<PendingPDFShrink>();
    pending->job = std::move(job);
    ++intake.inFlightFileImportCount;
    auto answer = [pending](bool shrink) {
        pending->settled = true;
        const std::shared_ptr<FileAttachmentJob> &job = pending->job;
        // On this branch the import count stays raised, because the job goes on and
        // finishingEditor lowers it at the end. The other outcomes end the job here, so they lower
        // the count and drop the source themselves.
        if (shrink && job->originatingView) {
            FileAttachmentImport::shrinkPDF(AttachmentIOQueue::shared(), job);
            return;
        }
        if (job->originatingView)
            --job->originatingView->attachmentIntake().inFlightFileImportCount;
        FileAttachmentImport::discardTemporarySource(*job);
    };
    // `pending` remains in scope until this function returns, so the reference holds after the
    // answer has been moved away, even if the question is answered at once.
    const FileAttachmentJob &offered = *pending->job;
    if (intake.askToShrinkPDF)
        intake.askToShrinkPDF(offered.displayName, offered.expectedSize, std::move(answer));
    else
        PDFShrinkQuestion::ask(&view, offered.displayName, offered.expectedSize,
                               offered.perFileLimit, std::move(answer));
}

} // namespace

AttachmentIntake::AttachmentIntake(MirvoTextView &view) : m_view(view) {}

AttachmentIntake &AttachmentIntake::of(const MirvoTextView &view)
{
    return view.attachmentIntake();
}

// Creates the folder intake on first use and returns that same one afterwards. Without intake
// services it gives null and creates nothing, so a later call can still succeed once services
// exist; callers have to test the result.
FolderAttachmentIntake *AttachmentIntake::folderIntake()
{
    const std::shared_ptr<AttachmentIntakeServices> &services = m_view.intakeServices();
    if (m_folderIntake || !services)
        return m_folderIntake;
    FolderAttachmentIntake::Editor editor;
    editor.adjustInFlightImports = [this](int delta) {
        inFlightFileImportCount += delta;
    };
    editor.fileAttachmentCount = [this] {
        return attachmentTally().fileCount;
    };
    editor.showFileTooLarge = [this](const QString &name, qint64 size, qint64 maximum) {
        AttachmentAlerts::showFileTooLarge(*m_view.intakeServices(), name, size, maximum);
    };
    editor.showReadFailed = [this](const QString &name) {
        AttachmentAlerts::showAttachmentReadFailed(*m_view.intakeServices(), name);
    };
    // The order of the two numbers changes here: the folder intake passes existing then adding,
    // the alert takes adding then existing. With 48 files on the note and 5 more coming, the
    // callback gets (48, 5) and the alert (5, 48).
    editor.showTooManyAttachments = [this](int existing, int adding) {
        AttachmentAlerts::showTooManyAttachments(*m_view.intakeServices(), adding, existing);
    };
    // Runs when this view is no longer its note's editor: the services outlive it.
    editor.reportDetachedImportFailure = [services](std::optional<QUuid> noteID,
                                                    const QString &name) {
        // Uses its own copy of the services pointer and nothing reached through `this`, unlike the
        // callbacks above.
        AttachmentAlerts::reportDetachedImportFailure(*services, noteID, name);
    };
    m_folderIntake = new FolderAttachmentIntake(
        &m_view, std::move(editor),
        [](std::function<void()> job) { AttachmentIOQueue::shared().enqueue(std::move(job)); },
        services->largeTemporaryRoot());
    return m_folderIntake;
}

// True means the drop has been dealt with, not that something was inserted: refused files show
// their own alerts and the result is still true. False leaves the drop to the caller, when no path
// qualifies or there is no folder intake.
bool AttachmentIntake::insertDroppedFileURLs(const QMimeData &data, bool includeImages,
                                             const std::optional<Point> &dropPoint)
{
    // Reported as handled although nothing is inserted, so a restricted view swallows the file
    // drop.
    if (m_view.restrictDropsToImagesOnly)
        return true;
    const QStringList paths = FileIntakeRules::droppedFilePaths(data.urls(), includeImages);
    FolderAttachmentIntake *intake = folderIntake();
    if (paths.isEmpty() || !intake)
        return false;
    AttachmentPlacement placement;
    placement.dropPoint = dropPoint;
    // Captures the placement by value, because packFolderSources may call this after the present
    // function has returned. The folder intake is looked up again at that point instead of being
    // kept as a pointer.
    auto stageAll = [this, placement](const FileAttachmentSources &sources) {
        if (FolderAttachmentIntake *intake = folderIntake())
            intake->stageAttachmentSources(sources,
                                           [this, placement](const FileAttachmentSource &source) {
                                               return stageFileAttachments(source, placement);
                                           });
    };
    if (FolderAttachmentIntake::containsFolder(paths)) {
        // The whole set of paths goes along, plain files included, so a mixed drop is staged
        // through a single stageAll callback.
        intake->packFolderSources(paths, stageAll);
        return true;
    }
    FileAttachmentSources sources;
    // These are the user's own files, so they are marked Preserve and discardTemporarySource
    // leaves them alone.
    for (const QString &path : paths)
        sources.append({path, FileAttachmentSourceDisposition::Preserve});
    stageAll(sources);
    return true;
}

bool AttachmentIntake::stageFileAttachments(const FileAttachmentSource &source,
                                            const AttachmentPlacement &placement)
{
    FolderAttachmentIntake *intake = folderIntake();
    if (!intake)
        return false;
    // The attempt comes first because its outcome tells the folder intake whether the source now
    // belongs to someone else. Once handed on, a temporary source is still needed by the queued
    // job or the open question.
    const bool handedOn = takeFileAttachment(source, placement);
    intake->removeUnstagedAttachmentSource(source, handedOn);
    return handedOn;
}

// True when a copy, a question or the media intake took the file over.
bool AttachmentIntake::takeFileAttachment(const FileAttachmentSource &source,
                                          const AttachmentPlacement &placement)
{
    AttachmentIntakeServices &services = *m_view.intakeServices();
    const QFileInfo info(source.path);
    // A folder, a missing path and an unreadable file all end here, before the size is used to
    // choose a road.
    if (!info.isFile() || !info.isReadable()) {
        AttachmentAlerts::showAttachmentReadFailed(services, info.fileName());
        return false;
    }
    const QString extension = normalizedAttachmentExtension(info.suffix());
    const qint64 size = info.size();
    switch (FileIntakeRules::road(extension, size)) {
    case Road::Media:
        return stageMediaAttachment(source, size, placement);
    case Road::TooLarge:
        AttachmentAlerts::showFileTooLarge(services, info.fileName(), size,
                                           maximumAttachmentBytes(extension));
        return false;
    case Road::Ordinary: {
        std::shared_ptr<FileAttachmentJob> job =
            fileIntakeJob(m_view, source, info, extension, placement);
        job->destinationPath = services.attachmentFilePath(job->attachmentID, extension);
        // Tested before the count is raised, so this early return has nothing to undo.
        if (job->destinationPath.isEmpty()) {
            AttachmentAlerts::showAttachmentWriteFailed(services, {job->displayName});
            return false;
        }
        // Raised before the job is queued and matched by the one decrement in finishingEditor.
        ++inFlightFileImportCount;
        FileAttachmentImport::copyToStorage(AttachmentIOQueue::shared(), std::move(job));
        return true;
    }
    case Road::ShrinkPDF:
        offerPDFShrink(*this, m_view, fileIntakeJob(m_view, source, info, extension, placement));
        return true;
    }
    Q_UNREACHABLE();
    return false;
}

// The file count and the zip total cover file chips alone, while noteBytes also takes in videos,
// images and reserved media. A note with two chips and three videos therefore has a fileCount of
// 2.
FileIntakeRules::AttachmentTally AttachmentIntake::attachmentTally() const
{
    const QList<FloatingFileAttachment> &files =
        FloatingRecords<FloatingFileAttachment>::of(m_view.floatingObjectHost());
    FileIntakeRules::AttachmentTally tally;
    tally.fileCount = int(files.size());
    for (const FloatingFileAttachment &file : files)
        if (file.fileExtension == u"zip")
            tally.zipBytes += file.sizeBytes;
    tally.noteBytes = noteAttachmentBytes(true);
    return tally;
}

// Adds up what the note's attachments weigh. Negative recorded sizes count as zero so that a bad
// record cannot lower the total. For example, files of 100 and -5 bytes, an image of 40 and a
// reservation of 60 give 200, or 140 without reservations.
qint64 AttachmentIntake::noteAttachmentBytes(bool includeReservations) const
{
    const FloatingObjectHost &host = m_view.floatingObjectHost();
    const std::shared_ptr<AttachmentIntakeServices> &services = m_view.intakeServices();
    qint64 total = 0;
    for (const FloatingFileAttachment &file : FloatingRecords<FloatingFileAttachment>::of(host))
        total += std::max<qint64>(0, file.sizeBytes);
    for (const FloatingVideo &video : FloatingRecords<FloatingVideo>::of(host))
        total += std::max<qint64>(0, video.sizeBytes);
    for (const FloatingImage &image : FloatingRecords<FloatingImage>::of(host)) {
        // An image held in memory is measured there. Otherwise its stored file is looked up, and a
        // missing file adds 0 because QFileInfo reports that size for it.
        if (image.data)
            total += image.data->size();
        else if (services)
            total += QFileInfo(services->attachmentFilePath(image.id, image.fileExtension)).size();
    }
    // Media still being staged has no record yet. Counting its reserved size keeps several imports
    // running together from each claiming the same free space.
    if (includeReservations)
        for (const qint64 reserved : pendingMediaAttachmentReservations)
            total += std::max<qint64>(0, reserved);
    return total;
}

bool AttachmentIntake::stageMediaAttachment(const FileAttachmentSource &source, qint64 size,
                                            const AttachmentPlacement &placement)
{
    return MediaIntake::stage(m_view, source, size, placement);
}
