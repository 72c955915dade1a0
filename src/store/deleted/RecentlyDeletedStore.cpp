/*
 * Moves deleted notes into package folders of their own, lists them in memory and in an index
 * file, and puts them back on request. The constructor reads the list from disk. moveIn builds a
 * package in a temporary folder through writePackage, puts it in place, writes the index and only
 * then publishes the new list. restore reads a package, hands its note to the store through
 * restorePackage, and drops the package once the store has saved. m_entries is the state these
 * paths share: publish replaces it whole, and syncAttachmentProtection works from it, so it has to
 * run after publish.
 */
#include "store/deleted/RecentlyDeletedStore.h"

#include "model/appearance/AppDarkMode.h"
#include "model/appearance/NoteTheme.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/note/NoteTitles.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "store/deleted/DeletedNotePresentation.h"
#include "store/deleted/RecentlyDeletedFiles.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace Files = RecentlyDeletedFiles;

namespace {

RecentlyDeletedError fileErrorOf(StoreError error)
{
    RecentlyDeletedError failure{RecentlyDeletedError::Code::FileFailed};
    failure.fileError = std::move(error);
    return failure;
}

RecentlyDeletedError errorOf(RecentlyDeletedError::Code code)
{
    return RecentlyDeletedError{code};
}

// The card colours of the note as it looks now.
void applyColors(DeletedNoteEntry &entry, const NoteRecord &note)
{
    // A valid custom colour wins over the palette colour, and then dark mode is not consulted. The
    // '#' is taken off because the theme is built from the bare digits.
    if (const auto custom = note.validCustomColorHex()) {
        const NoteTheme theme = NoteTheme::fromCustomHex(QString(*custom).remove(u'#'));
        entry.topHex = theme.topHex;
        entry.bottomHex = theme.bottomHex;
        entry.headerHex = theme.headerHex;
        entry.borderHex = theme.borderHex;
    } else {
        // In dark mode a palette colour may have one dark paper tone, which then fills top, bottom
        // and header alike. Without one, each part falls back to its own palette tone. The border
        // takes the accent tone either way.
        const std::optional<QString> darkPaper =
            appIsInDarkMode() ? StickyPalette::darkPaperHex(note.color) : std::nullopt;
        entry.topHex = darkPaper.value_or(StickyPalette::topHex(note.color));
        entry.bottomHex = darkPaper.value_or(StickyPalette::bottomHex(note.color));
        entry.headerHex = darkPaper.value_or(StickyPalette::headerHex(note.color));
        entry.borderHex = StickyPalette::accentHex(note.color);
    }
    entry.textHex = note.textColorHex();
}

// What stays of the record in its package: no rich text (it has its own file), no preview
// cache, closed, and every image's bytes in the attachment folder.
void stripForPackage(NoteRecord &record)
{
    record.richTextData.reset();
    record.richTextDataV2.reset();
    record.previewBodyText.reset();
    record.previewAttributedRTF.reset();
    record.previewGeneratedAt.reset();
    record.isOpen = false;
}

// A sealed body whose attachment list was never recorded, and whose key is not at hand to
// open it, may use files no one can name.
bool hasOpaqueAttachmentReferences(const NoteRecord &note, const NoteCrypto *crypto)
{
    return note.isLocked && note.encryptedPayload && !note.lockedAttachmentSidecarIDs &&
           !(crypto && crypto->cachedKey(note.id));
}

} // namespace

RecentlyDeletedStore::RecentlyDeletedStore(NoteStore &store, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_store(store), m_scheduler(scheduler),
      m_root(Files::rootOf(store.paths().dataFolder))
{
    // A folder that cannot be made now is made again, and reported, by moveIn.
    QDir().mkpath(m_root);
    // Has to come before the first moveIn, whose half-built package is itself a temporary item
    // under this root.
    Files::removeLeftoverTemporaryItems(m_root);
    LoadedEntries loaded = loadEntries(m_root);
    // Set directly rather than through publish, as nothing can be connected to the signal of an
    // object still being constructed.
    m_entries = std::move(loaded.entries);
    // Kept beyond loading because syncAttachmentProtection starts from it: the files such a
    // package uses cannot be listed.
    m_hasUnreadablePackages = loaded.hasUnreadablePackages;
    if (!loaded.repairCandidates.isEmpty()) {
        // Set before the repair starts, so that an index written while it runs, by moveIn for
        // instance, already carries the pending state.
        m_isSafeTextRepairPending = true;
        startSafeTextRepair(std::move(loaded.repairCandidates));
    }
}

RecentlyDeletedStore::~RecentlyDeletedStore()
{
    m_expiryTick.cancel();
    cancelSafeTextRepair(); // before the members it reads go
}

// Answers a copy, which stays valid when publish replaces the list. An identifier that is not
// listed gives nullopt.
std::optional<DeletedNoteEntry> RecentlyDeletedStore::entryByID(const QUuid &id) const
{
    for (const DeletedNoteEntry &entry : m_entries)
        if (entry.id == id)
            return entry;
    return std::nullopt;
}

// The new list is in place before the signal goes out, so receivers that call entries() see it.
// Neither the index nor the attachment protection is updated here; callers do both themselves.
void RecentlyDeletedStore::publish(QList<DeletedNoteEntry> entries)
{
    m_entries = std::move(entries);
    Q_EMIT entriesChanged();
}

StoreResult<void> RecentlyDeletedStore::saveIndex() const
{
    return Files::writeIndex(m_root, m_entries, m_isSafeTextRepairPending);
}

// Memory changes last: up to the index write, a failure leaves m_entries as it was and emits
// nothing. The entry answered is the one that was listed.
std::expected<DeletedNoteEntry, RecentlyDeletedError> RecentlyDeletedStore::moveIn(
    const NoteRecord &note, Date deletedAt,
    const std::optional<DeletedNoteEntry::StackMembership> &stackMembership)
{
    if (!QDir().mkpath(m_root))
        return std::unexpected(fileErrorOf(StoreError{StoreError::Code::FolderUnavailable,
                                                      QStringLiteral("cannot create the folder")}));

    // The package is built under the temporary path and placed only when complete, so a failed
    // write does not leave a partial package under the final name.
    const QString final = Files::packagePath(m_root, note.id);
    const QString temporary = Files::temporaryPackagePath(m_root, note.id);
    if (!QDir().mkpath(temporary))
        return std::unexpected(fileErrorOf(StoreError{
            StoreError::Code::FolderUnavailable, QStringLiteral("cannot create the package")}));

    // Identifier, dates and stack membership must be set before writePackage, which encodes the
    // entry into the package's entry file at its end.
    DeletedNoteEntry entry;
    entry.id = note.id;
    entry.deletedAt = deletedAt;
    entry.expiresAt = deletedAt.addingSeconds(DeletedNoteEntry::retentionSeconds);
    entry.stackMembership = stackMembership;
    auto written = writePackage(note, temporary, entry);
    if (!written) {
        Files::removeTree(temporary); // a leftover is removed at the next start
        return std::unexpected(written.error());
    }
    if (auto placed = Files::placePackage(temporary, final); !placed) {
        Files::removeTree(temporary);
        return std::unexpected(fileErrorOf(placed.error()));
    }

    // Works on a copy so that a failed index write leaves the listed entries alone. A note
    // deleted, restored and deleted again may still have its old line; that line is replaced,
    // keeping one entry per identifier.
    QList<DeletedNoteEntry> entries = m_entries;
    entries.removeIf([&](const DeletedNoteEntry &listed) { return listed.id == note.id; });
    entries.append(entry);
    Files::sortNewestFirst(entries);
    // The package stays even when its index line cannot be written: the next start finds it.
    if (auto saved = Files::writeIndex(m_root, entries, m_isSafeTextRepairPending); !saved)
        return std::unexpected(fileErrorOf(saved.error()));
    publish(std::move(entries));
    syncAttachmentProtection();
    return entry;
}

// Writes the rich text, then the image files, then the note file, and the entry file last, because
// the entry records sizes and assets known only after the others. On failure it returns at once
// and leaves the temporary folder for moveIn to remove.
std::expected<void, RecentlyDeletedError>
RecentlyDeletedStore::writePackage(const NoteRecord &note, const QString &temporary,
                                   DeletedNoteEntry &entry)
{
    // Nothing of a locked body is shown; elsewhere blacked-out runs are masked.
    const std::optional<QString> bodyText =
        note.isLocked ? std::nullopt : m_store.redactedBodyText(note);
    const DeletedNotePresentation presentation =
        DeletedNotePresentation::capture(note.id, m_store.preferences());

    auto richTextBytes =
        m_store.writeRichTextFile(note, temporary + u'/' + Files::richTextFileName);
    if (!richTextBytes)
        return std::unexpected(fileErrorOf(richTextBytes.error()));

    // Images and caches are taken out of a copy: the caller's note must stay whole, since it
    // remains in the store if a later step fails.
    NoteRecord copy = note;
    const QString attachments = m_store.paths().attachments;
    QDir().mkpath(attachments);
    // Moves image bytes out of the record into the attachment folder, one file per image named by
    // its identifier. Images without bytes in memory are passed over.
    for (FloatingImage &image : copy.floatingImages) {
        if (!image.data)
            continue;
        const QString path = attachments + u'/' + Identifier::text(image.id) + u'.' +
                             NoteStore::sanitizedFileExtension(image.fileExtension);
        if (auto saved = StoreFiles::writeFileAtomically(path, *image.data); !saved) {
            m_store.presentSaveFailureAlert(saved.error().describe());
            RecentlyDeletedError error = errorOf(RecentlyDeletedError::Code::CouldNotPreserveImage);
            error.imageID = Identifier::text(image.id);
            error.fileError = saved.error();
            return std::unexpected(error);
        }
        // Dropped only after the write succeeded, so the record does not lose bytes that are not
        // yet on disk.
        image.data.reset();
    }
    stripForPackage(copy);

    NoteCrypto *crypto = m_store.crypto();
    if (!crypto)
        return std::unexpected(fileErrorOf(
            StoreError{StoreError::Code::EncodeFailed, QStringLiteral("no key store")}));
    auto package =
        DeletedNotePackage{DeletedNotePackage::currentFormatVersion, copy, presentation}.encode(
            *crypto);
    if (!package)
        return std::unexpected(fileErrorOf(package.error()));
    if (auto saved =
            StoreFiles::writeFileAtomically(temporary + u'/' + Files::noteFileName, *package);
        !saved)
        return std::unexpected(fileErrorOf(saved.error()));

    // Comes after the image loop, so that files just written are already in the folder when the
    // references are gathered.
    entry.assets = assetReferences(copy, attachments);
    entry.displayTitle = note.displayTitleUsingText(bodyText);
    if (entry.displayTitle == NoteTitles::untitled)
        entry.displayTitle = DeletedNoteEntry::localizedUntitled();
    // A locked note gets an empty preview. For others the masked text is used, and the plain text
    // only when redactedBodyText gave none.
    entry.preview =
        note.isLocked ? QString() : DeletedNoteEntry::makePreview(bodyText.value_or(note.text));
    entry.modifiedAt = note.modifiedAt;
    entry.isLocked = note.isLocked;
    applyColors(entry, note);
    // Sums rich text, note file and attachments: 2,000 + 500 bytes and two assets of 10,000 and
    // 4,000 give 16,500. The entry file is not counted, as it has to contain this sum.
    entry.storageBytes = *richTextBytes + package->size();
    for (const DeletedAssetReference &asset : std::as_const(entry.assets))
        entry.storageBytes += asset.sizeBytes;
    entry.hasOpaqueAttachmentReferences = hasOpaqueAttachmentReferences(note, crypto);

    if (auto saved = StoreFiles::writeFileAtomically(temporary + u'/' + Files::entryFileName,
                                                     Files::encodeEntry(entry));
        !saved)
        return std::unexpected(fileErrorOf(saved.error()));
    return {};
}

// Tells a missing note file, an unreadable one and one of a newer format apart, so that the caller
// can report which it was. A file without a readable version counts as 0 and goes on to decode,
// which then decides.
std::expected<DeletedNotePackage, RecentlyDeletedError>
RecentlyDeletedStore::readPackage(const QUuid &id) const
{
    const QString noteFile = Files::packagePath(m_root, id) + u'/' + Files::noteFileName;
    if (!QFileInfo(noteFile).isFile())
        return std::unexpected(errorOf(RecentlyDeletedError::Code::PackageMissing));
    const auto bytes = StoreFiles::readFile(noteFile);
    if (!bytes)
        return std::unexpected(errorOf(RecentlyDeletedError::Code::PackageUnreadable));
    // The version first: a newer package may not decode here at all.
    if (Files::formatVersionOf(*bytes).value_or(0) > DeletedNotePackage::currentFormatVersion)
        return std::unexpected(errorOf(RecentlyDeletedError::Code::NewerPackageFormat));
    auto decoded = DeletedNotePackage::decode(*bytes);
    if (!decoded)
        return std::unexpected(errorOf(RecentlyDeletedError::Code::PackageUnreadable));
    // The identifier the package was asked for wins over the one stored in the record.
    decoded->note.id = id;
    return std::move(*decoded);
}

// If either note is locked, the comparison goes through the key store; without one the notes count
// as different, so restore brings the kept note back as a second note instead of dropping it.
// Unlocked notes match on exact title and text alone.
bool RecentlyDeletedStore::matchesLiveNote(const NoteRecord &kept) const
{
    const std::optional<NoteRecord> live = m_store.noteByID(kept.id);
    if (!live)
        return false;
    if (live->isLocked || kept.isLocked)
        return m_store.crypto() &&
               LockedNoteSealing::lockedContentMatches(*m_store.crypto(), *live, kept);
    return live->title == kept.title && live->text == kept.text;
}

std::expected<QUuid, RecentlyDeletedError> RecentlyDeletedStore::restore(const QUuid &id)
{
    auto package = readPackage(id);
    if (m_store.noteExists(id)) {
        // The same note is live: its stale copy goes. A different one under the same
        // identifier comes back beside it, under an identifier of its own.
        if (!package || matchesLiveNote(package->note)) {
            removeAfterRestore(id);
            return std::unexpected(errorOf(RecentlyDeletedError::Code::NoteAlreadyExists));
        }
        // Example: A is live with other text than the package kept under A. The kept note comes
        // back as a new B, the live A is untouched, and B is answered.
        return restorePackage(id, std::move(*package), Identifier::make());
    }
    if (!package)
        return std::unexpected(package.error());
    return restorePackage(id, std::move(*package), id);
}

// Here id names the package on disk and restoredID the note to be made; they differ only when the
// old identifier is taken. Each failure returns before removeAfterRestore, so the package and its
// entry stay for another try.
std::expected<QUuid, RecentlyDeletedError>
RecentlyDeletedStore::restorePackage(const QUuid &id, DeletedNotePackage package,
                                     const QUuid &restoredID)
{
    const QString richTextFile =
        Files::packagePath(m_root, id) + u'/' + Files::richTextFileName;
    const std::optional<QString> richText =
        QFileInfo(richTextFile).isFile() ? std::optional<QString>(richTextFile) : std::nullopt;
    NoteRecord note = std::move(package.note);
    note.id = restoredID;
    // Done before the store takes the note, so that a locked copy is not added under an identifier
    // that has no key.
    if (restoredID != id && note.isLocked) {
        // The copy opens with the same key, kept under its own identifier.
        NoteCrypto *crypto = m_store.crypto();
        if (!crypto || !crypto->copyKey(id, restoredID)) {
            RecentlyDeletedError error = errorOf(RecentlyDeletedError::Code::RestoreRefused);
            error.refusal = RestoreDeletedNoteError{RestoreDeletedNoteError::Code::KeyNotCopied};
            return std::unexpected(error);
        }
    }
    auto restored = m_store.restoreDeletedNote(std::move(note), package.presentation, richText);
    if (!restored) {
        if (restored.error().code == RestoreDeletedNoteError::Code::NoteAlreadyExists)
            return std::unexpected(errorOf(RecentlyDeletedError::Code::NoteAlreadyExists));
        RecentlyDeletedError error = errorOf(RecentlyDeletedError::Code::RestoreRefused);
        error.refusal = restored.error();
        return std::unexpected(error);
    }
    removeAfterRestore(id);
    return restoredID;
}

// When saving is suspended or the flush fails, package and entry both stay, yet restorePackage
// still answers success: the note is back in the store, only its recovery copy remains listed.
void RecentlyDeletedStore::removeAfterRestore(const QUuid &id)
{
    // Until the restored note is safely on disk, its recovery copy stays.
    if (m_store.savesSuspended() || !m_store.flushPendingSaves())
        return;
    removePackage(id);
    removeEntryAndSaveIndex(id);
}

// A failed index write is only logged. The stale line does no harm once the package is gone,
// because loadEntries skips index lines that have no package.
void RecentlyDeletedStore::removeEntryAndSaveIndex(const QUuid &id)
{
    QList<DeletedNoteEntry> entries = m_entries;
    entries.removeIf([&](const DeletedNoteEntry &entry) { return entry.id == id; });
    publish(std::move(entries));
    if (auto saved = saveIndex(); !saved)
        qCCritical(lcSaveLoad).noquote()
            << QStringLiteral("Recently Deleted index update failed: %1")
                   .arg(saved.error().describe());
    syncAttachmentProtection();
}

// A remover given through setTreeRemover replaces the file system call entirely. Errors are passed
// on as text, the form that both ways share.
std::expected<void, QString> RecentlyDeletedStore::removePackage(const QUuid &id) const
{
    const QString path = Files::packagePath(m_root, id);
    if (m_removeTree)
        return m_removeTree(path);
    if (auto removed = Files::removeTree(path); !removed)
        return std::unexpected(removed.error().describe());
    return {};
}

// Builds the protected set anew from all entries instead of adjusting it, so files shared between
// notes stay covered. With entries using {A, B} and {B, C} the set is {A, B, C}; after the first
// entry goes it is {B, C}. A single entry with opaque references, or an unreadable package found
// at loading, sets the opaque flag for the whole set.
void RecentlyDeletedStore::syncAttachmentProtection()
{
    QSet<QUuid> ids;
    bool opaque = m_hasUnreadablePackages;
    for (const DeletedNoteEntry &entry : std::as_const(m_entries)) {
        ids.unite(entry.assetIDs());
        opaque = opaque || entry.hasOpaqueAttachmentReferences;
    }
    m_store.setRecentlyDeletedAttachmentProtection(std::move(ids), opaque);
}
