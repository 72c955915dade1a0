/*
 * Imports a package of notes in three stages: open and check everything, copy the attachments one
 * at a time on a worker thread, then insert the notes. The stages share the session's members: the
 * notes' attachment kinds become a pending list, each pending item adds to a map from old to new
 * ids, and the notes are rewritten with that map. Each ending goes through finish, which cleans
 * up, reports the result and schedules the session's deletion. The store is checked at the start
 * and again before inserting, because the copying returns to the event loop.
 */
#include "windows/export/shareable/ShareableImportSession.h"

#include "model/export/shareable/ShareableAttachmentFileName.h"
#include "model/export/shareable/ShareableImportedNotes.h"
#include "model/export/shareable/ShareableImportLimits.h"
#include "model/note/NoteCopyError.h"
#include "model/note/NoteLimit.h"
#include "model/values/Identifier.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/NoteStore.h"
#include "store/StoreAlerts.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/files/StorePaths.h"
#include "store/archive/ShareablePackageReader.h"
#include "windows/export/shareable/ShareableAttachmentIntake.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFutureWatcher>
#include <cerrno>
#include <cstring>

namespace {

using Kind = ShareableNoteBundle::Kind;
using Failure = ShareablePackageReader::Failure;

const QString manifestName = QStringLiteral("manifest.json");
const QString attachmentsFolderName = QStringLiteral("attachments");
// Inside the data folder, so the final rename stays on its file system.
const QString stagingRootName = QStringLiteral(".shared-note-import");

// Room is cut off at 0, so a store already above the limit takes no further notes. Were the limit
// 100 with 98 notes stored, two would fit and three would not.
bool roomFor(const NoteStore &store, qsizetype count)
{
    const qsizetype room = std::max<qsizetype>(0, noteLimit - store.notes().size());
    return room >= count;
}

ShareableImportResult readFailure(const ShareablePackageReader::Error &error)
{
    // Only a read failure passes on its own message; all other reader errors become "not a
    // package".
    if (error.failure == Failure::ReadFailed)
        return ShareableImportResult::failed(error.message);
    return ShareableImportResult::failed(ShareableImportError::NotAPackage);
}

} // namespace

// The session lives on the heap and deletes itself once finished. A refusal, or a package with
// nothing to copy, calls `done` before this returns, so the caller must be ready for that.
void ShareableImportSession::start(const QString &packagePath, Services services,
                                   Completion done, QObject *parent)
{
    auto *session = new ShareableImportSession(std::move(services), std::move(done), parent);
    if (auto refused = session->open(packagePath)) {
        session->finish(*refused);
        return;
    }
    session->takeNextAttachment();
}

ShareableImportSession::ShareableImportSession(Services services, Completion done,
                                               QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_done(std::move(done))
{}

std::optional<ShareableImportResult> ShareableImportSession::refusedByStore() const
{
    if (!m_services.store)
        return ShareableImportResult::failed(ShareableImportError::Unreadable);
    // Nothing may be written that the store would then refuse to keep.
    if (m_services.store->isReadOnlyForNewerFormat() || m_services.store->isDataFolderUnavailable())
        return ShareableImportResult::failed(StoreAlerts::readOnlyRefusal().informativeText);
    return std::nullopt;
}

// Nothing is written to the data folder here, so a refusal at this stage leaves nothing to undo.
// The order matters: the bundle is validated before its notes are counted, mapped or measured.
std::optional<ShareableImportResult> ShareableImportSession::open(const QString &packagePath)
{
    if (auto refused = refusedByStore())
        return refused;
    auto package = ShareablePackageReader::open(packagePath);
    if (!package)
        return readFailure(package.error());
    m_package = std::make_shared<const ShareablePackageReader>(std::move(*package));

    const auto manifest = m_package->read(manifestName, ShareableNoteBundle::maxManifestBytes);
    if (!manifest)
        return readFailure(manifest.error());
    // The size is tested again before parsing; a manifest exactly at the limit is accepted.
    if (manifest->size() > ShareableNoteBundle::maxManifestBytes)
        return ShareableImportResult::failed(ShareableImportError::TooLarge);
    auto bundle = ShareableNoteBundle::fromManifest(*manifest);
    if (!bundle)
        return ShareableImportResult::failed(ShareableImportError::BadFormat);
    m_bundle = std::move(*bundle);
    if (auto valid = m_bundle.validate(); !valid)
        return ShareableImportResult::failed(valid.error());
    if (!roomFor(*m_services.store, m_bundle.notes.size()))
        return ShareableImportResult::failed(ShareableImportError::NoteLimit);
    auto kinds = attachmentKindsByID(m_bundle.notes);
    if (!kinds)
        return ShareableImportResult::failed(kinds.error());
    m_kinds = std::move(*kinds);

    for (const ShareableNoteBundle::Entry &entry : std::as_const(m_bundle.attachments))
        m_entriesByID.insert(entry.id, entry);
    // The extension each note declares for an attachment is kept apart from the one its manifest
    // entry gives, and the two are compared before copying.
    for (const NoteRecord &note : std::as_const(m_bundle.notes)) {
        for (const FloatingImage &image : note.floatingImages)
            m_declaredExtensions.insert(image.id, image.fileExtension);
        for (const FloatingVideo &video : note.floatingVideos)
            m_declaredExtensions.insert(video.id, video.fileExtension);
        for (const FileAttachment &chip : note.fileAttachments)
            m_declaredExtensions.insert(chip.id, chip.fileExtension);
        for (const FloatingFileAttachment &card : note.floatingFileAttachments)
            m_declaredExtensions.insert(card.id, card.fileExtension);
    }
    if (auto tooLarge = checkAttachmentSizes())
        return tooLarge;
    // The list comes from the notes, not from the manifest's entries, so an entry that no note
    // uses is never copied.
    for (auto kind = m_kinds.cbegin(); kind != m_kinds.cend(); ++kind)
        m_pending.append({kind.key(), kind.value()});
    return std::nullopt;
}

// Before anything is copied. The sizes are the manifest's: a copy takes exactly that many
// bytes or none, so no file can bring more than its entry says.
std::optional<ShareableImportResult> ShareableImportSession::checkAttachmentSizes() const
{
    // A bundle without attachments need not have the folder.
    if (m_bundle.attachments.isEmpty())
        return std::nullopt;
    if (!m_package->hasFolder(attachmentsFolderName))
        return ShareableImportResult::failed(ShareableImportError::NotAPackage);
    qint64 total = 0;
    for (const ShareableNoteBundle::Entry &entry : m_bundle.attachments) {
        // The kind the notes give decides the limit; the entry's own kind counts only for an id
        // the notes do not use.
        const Kind kind = m_kinds.value(entry.id, entry.kind);
        // Comparing with what is left avoids a sum that could overflow. With a total limit of 100
        // and 70 used, 30 more is accepted and 31 is refused.
        if (entry.bytes > attachmentByteLimit(kind) ||
            entry.bytes > ShareableNoteBundle::maxTotalBytes - total)
            return ShareableImportResult::failed(ShareableImportError::TooLarge);
        total += entry.bytes;
    }
    return std::nullopt;
}

// Attachments that cannot be taken are skipped within the loop. The first that can starts a worker
// and returns to the event loop, and its finished handler calls this again, so at most one copy
// runs at a time. An empty list leads on to the notes.
void ShareableImportSession::takeNextAttachment()
{
    while (!m_pending.isEmpty()) {
        const auto [oldID, kind] = m_pending.takeFirst();
        const QUuid newID = Identifier::make();
        // Every referenced attachment gets its new id, taken in or not.
        m_attachmentIDs.insert(oldID, newID);
        const QString expected = ShareableAttachmentFileName::sanitizedAttachmentExtension(
            m_declaredExtensions.value(oldID));
        const auto entry = m_entriesByID.constFind(oldID);
        // The end test comes first, because the other two read the entry. Both extensions are
        // sanitized, so they are compared in the form that also names the file.
        const bool listed =
            entry != m_entriesByID.cend() &&
            ShareableAttachmentFileName::sanitizedAttachmentExtension(entry->ext) == expected &&
            entry->bytes <= attachmentByteLimit(kind);
        // An unlisted attachment costs only itself: it is counted and the import goes on.
        if (!listed || !m_services.store) {
            ++m_leftOutCount;
            continue;
        }
        // The staging folder is made only when there is something to copy. Failing to make it ends
        // the whole import, unlike a single failed copy.
        if (auto failed = prepareStaging()) {
            finish(*failed);
            return;
        }
        ShareableAttachmentIntake intake;
        intake.package = m_package;
        intake.entryName = ShareableAttachmentFileName::entryPath(oldID, expected);
        intake.byteCount = entry->bytes;
        intake.kind = kind;
        intake.stagingFolder = m_stagingFolder;
        intake.destination =
            AttachmentFolder(m_services.store->paths().attachments).filePath(newID, expected);
        intake.inspector = m_services.inspector;

        // Parent and context are the session, so if it is destroyed early the handler does not
        // run. The worker gets its own copy of the intake and never touches the session.
        auto *watcher = new QFutureWatcher<bool>(this);
        connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, intake] {
            watcher->deleteLater();
            // Remembered so that finish can remove these files if no note gets stored.
            if (watcher->result())
                m_copiedFiles.append(intake.destination);
            else
                ++m_leftOutCount;
            takeNextAttachment();
        });
        watcher->setFuture(QtConcurrent::run([intake] { return intake.run(); }));
        return;
    }
    finishNotes();
}

std::optional<ShareableImportResult> ShareableImportSession::prepareStaging()
{
    // A folder already made serves all later attachments.
    if (!m_stagingFolder.isEmpty())
        return std::nullopt;
    const StorePaths &paths = m_services.store->paths();
    const auto folder =
        PrivateTemporaryRoot(paths.dataFolder + u'/' + stagingRootName).createFolder(
            QStringLiteral("import"));
    if (!folder)
        return ShareableImportResult::failed(folder.error().describe());
    // Kept before the next step can fail, so finish removes the folder in that case too.
    m_stagingFolder = *folder;
    if (!QDir().mkpath(paths.attachments))
        return ShareableImportResult::failed(QString::fromLocal8Bit(std::strerror(errno)));
    return std::nullopt;
}

void ShareableImportSession::finishNotes()
{
    QList<NoteRecord> copies;
    QHash<QUuid, QUuid> noteIDs;
    for (const NoteRecord &note : std::as_const(m_bundle.notes)) {
        // All notes are copied first, so the map of old to new note ids is complete before
        // prepareImportedNote uses it; a link may point to a note later in the list. One failed
        // copy ends the import with nothing inserted.
        auto copy = note.importedCopy(m_attachmentIDs);
        if (!copy) {
            finish(ShareableImportResult::failed(copy.error().describe()));
            return;
        }
        noteIDs.insert(note.id, copy->id);
        copies.append(std::move(*copy));
    }
    // The store may have changed while the attachments were copied.
    if (auto refused = refusedByStore()) {
        finish(*refused);
        return;
    }
    if (!roomFor(*m_services.store, copies.size())) {
        finish(ShareableImportResult::failed(ShareableImportError::NoteLimit));
        return;
    }
    // Read before the loop below can change the first copy's frame.
    const Rect fallback = copies.constFirst().frame;
    const Rect visible =
        m_services.visibleFrame ? m_services.visibleFrame().value_or(fallback) : fallback;
    ShareableImportResult result;
    for (qsizetype index = 0; index < copies.size(); ++index) {
        ShareableImportedNotes::prepareImportedNote(copies[index], index, noteIDs, visible);
        result.noteIDs.append(copies.at(index).id);
    }
    for (const NoteRecord &copy : std::as_const(copies)) {
        // Whether the note was taken is learned by looking it up afterwards.
        m_services.store->insertNote(copy);
        // A store that refuses the note leaves no file of it behind.
        if (!m_services.store->noteExists(copy.id)) {
            finish(ShareableImportResult::failed(StoreAlerts::readOnlyRefusal().informativeText));
            return;
        }
        // From the first stored note on, finish keeps the copied files, even if a later note is
        // refused, since stored notes may refer to them.
        m_committed = true;
    }
    result.leftOutCount = m_leftOutCount;
    finish(result);
}

void ShareableImportSession::finish(const ShareableImportResult &result)
{
    // With no note stored, nothing uses the copied files, so they are removed.
    if (!m_committed) {
        for (const QString &file : std::as_const(m_copiedFiles))
            QFile::remove(file);
    }
    if (!m_stagingFolder.isEmpty())
        QDir(m_stagingFolder).removeRecursively();
    // Moved into a local so that the callback outlives the session should it be deleted while the
    // callback runs. Deletion is only scheduled here, which lets the calling method return first;
    // callers must still stop after finish.
    const Completion done = std::move(m_done);
    deleteLater();
    if (done)
        done(result);
}
