/*
 * Makes a second note from an existing one, with new identifiers for the record and for many of
 * its parts. Both public copies run through copyWithFreshIdentities() and differ in the renewal
 * function they hand it: one copies attachment files, the other looks up identifiers already given
 * out. The pass collects old and new identifiers in one map, which reminders and rich text markers
 * are then rewritten from, so it must be filled before they are handled. A locked note is opened
 * first, copied in the clear and sealed again under a new key.
 */
#include "model/note/record/NoteRecord.h"

#include "model/note/AttachmentFileCopier.h"
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCopyError.h"
#include "model/note/NoteCrypto.h"
#include "model/note/ReminderCopy.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"

#include <algorithm>

namespace {

using IdentifierMap = QHash<QUuid, QUuid>;

// How an image, clip, file card or file chip gets its new identifier: the store copy copies
// its file, the import copy looks it up.
using AttachmentRenewal = std::function<std::expected<QUuid, NoteCopyError>(
    const QUuid &oldID, const QString &fileExtension,
    const std::optional<QByteArray> &inlineBytes)>;

// With a map given, the old identifier is recorded before it is overwritten. Callers pass one just
// for kinds that something else in the note refers to.
template<class T> void renewIDs(QList<T> &items, IdentifierMap *renewed = nullptr)
{
    for (T &item : items) {
        const QUuid fresh = Identifier::make();
        if (renewed)
            renewed->insert(item.id, fresh);
        item.id = fresh;
    }
}

// Gives each attachment the identifier that renew returns and records the pair. On failure the
// items already handled keep their new identifiers, so the caller must drop the half-changed copy.
template<class T>
std::optional<NoteCopyError> renewAttachments(QList<T> &items, const AttachmentRenewal &renew,
                                              IdentifierMap &renewed)
{
    for (T &item : items) {
        std::optional<QByteArray> inlineBytes;
        // Of the attachment kinds, only images carry inline bytes. The exchange takes them out of
        // the copy and hands them to renew, so the copied record no longer holds the image data
        // itself.
        if constexpr (std::is_same_v<T, FloatingImage>)
            inlineBytes = std::exchange(item.data, std::nullopt);
        const auto fresh = renew(item.id, item.fileExtension, inlineBytes);
        if (!fresh)
            return fresh.error();
        renewed.insert(item.id, *fresh);
        item.id = *fresh;
    }
    return std::nullopt;
}

// The record-level changes and the per-kind pass shared by both copies.
std::expected<NoteRecord, NoteCopyError> copyWithFreshIdentities(const NoteRecord &source,
                                                                 const AttachmentRenewal &renew)
{
    // All changes go to this copy. The source is still needed unchanged further down, for its
    // attachments and its stored rich text.
    NoteRecord copy = source;
    copy.id = Identifier::make();
    copy.isOpen = true;
    copy.isCollapsed = false;
    copy.modifiedAt = Date::now();
    copy.contentEditedAt = Date::now();
    copy.lastViewedAt = Date::now();
    // The preview fields are cleared and not carried over from the source.
    copy.previewBodyText.reset();
    copy.previewAttributedRTF.reset();
    copy.previewGeneratedAt.reset();
    // The result is a plain, unlocked record. For a locked source, copyOfLockedNote() sets the
    // lock and the payload again afterwards.
    copy.isLocked = false;
    copy.encryptedPayload.reset();
    copy.isBodyUnsealed = false;
    copy.lockedAttachmentSidecarIDs.reset();
    copy.lockedAttachmentSidecarReferences.reset();

    // Maps old identifiers to new ones for attachments and floating code blocks, the kinds that
    // reminder anchors or file markers name.
    IdentifierMap renewed;
    // The first failure stops the copy: no later file is made.
    std::optional<NoteCopyError> failure = renewAttachments(copy.floatingImages, renew, renewed);
    if (!failure)
        failure = renewAttachments(copy.floatingVideos, renew, renewed);
    if (!failure)
        failure = renewAttachments(copy.fileAttachments, renew, renewed);
    if (!failure)
        failure = renewAttachments(copy.floatingFileAttachments, renew, renewed);
    if (failure)
        return std::unexpected(*failure);
    // Recorded in the map because a reminder can be anchored to a floating code block.
    renewIDs(copy.floatingCodeBlocks, &renewed);
    renewIDs(copy.floatingCountdowns);
    renewIDs(copy.floatingClickers);
    renewIDs(copy.floatingProgress);
    // A copy shows, stopped, what the running timer showed at the moment of copying.
    const Date copiedAt = Date::now();
    // One moment serves for all timers, so timers that ran side by side stop at the same instant.
    for (FloatingFocusTimer &timer : copy.floatingFocusTimers)
        timer = timer.paused(copiedAt);
    renewIDs(copy.floatingFocusTimers);
    renewIDs(copy.floatingShortcuts);
    const Date mapsAddedAt = Date::now();
    // The map's own position is passed back in, so the duplicate stays where the original was.
    for (FloatingMindMap &map : copy.floatingMindMaps)
        map = map.duplicated(map.x, map.y, mapsAddedAt);
    const Date keywordsCreatedAt = Date::now();
    for (InlineKeyword &keyword : copy.inlineKeywords) {
        keyword.id = Identifier::make();
        keyword.createdAt = keywordsCreatedAt;
    }
    // This must come after the renewals above. With an unfinished map, an anchor would keep the
    // identifier of the source's object.
    for (NoteReminder &reminder : copy.reminders)
        reminder = duplicatedRemappingAnchor(reminder, renewed);

    // File chips in the rich text name their attachment by identifier.
    if (!source.fileAttachments.isEmpty()) {
        // Both stored forms are read from the source, and the map turns each old attachment
        // identifier in a marker into the new one. Without this step the chips would still name
        // the source's attachments.
        const auto rewritten = StoredRichText::remapFileAttachmentMarkers(
            source.richTextDataV2, source.richTextData, renewed);
        // An unreadable source text and a failed write get separate codes, so the caller can tell
        // them apart.
        if (!rewritten)
            return std::unexpected(
                NoteCopyError{rewritten.error() == RichTextError::UnreadableStoredText
                                  ? NoteCopyError::Code::richTextUnreadable
                                  : NoteCopyError::Code::richTextUnwritable,
                              {},
                              describe(rewritten.error())});
        // An empty inner result means there is nothing to replace, and the copy keeps both text
        // fields as they came. Otherwise the new text goes into richTextDataV2, and the older
        // field is cleared because it still has the old markers.
        if (*rewritten) {
            copy.richTextDataV2 = **rewritten;
            copy.richTextData.reset();
        }
    }
    return copy;
}

// The import's renewal: the identifiers the importer stored the files under.
AttachmentRenewal lookUpIn(const IdentifierMap &attachmentIDs)
{
    // The map is captured by reference, so the returned function must not outlive it. The caller
    // below uses it within a single call.
    return [&attachmentIDs](const QUuid &oldID, const QString &, const std::optional<QByteArray> &)
               -> std::expected<QUuid, NoteCopyError> {
        // An attachment missing from the map still gets a new identifier, so the copy does not
        // share one with its source.
        return attachmentIDs.value(oldID, Identifier::make());
    };
}

// A locked note's body as it stands: the open body, or the sealed one opened with the key.
std::expected<NoteRecord, NoteCopyError> openedSource(const NoteRecord &source,
                                                      const QByteArray &key)
{
    // A body already in the clear needs no key, and a note without a payload has nothing to open.
    // Both are returned as they are.
    if (source.bodyHoldsPlaintext() || !source.encryptedPayload)
        return source;
    const auto payload = LockedNoteSealing::openPayload(*source.encryptedPayload, key);
    if (!payload)
        return std::unexpected(NoteCopyError{NoteCopyError::Code::lockedBodyUnavailable,
                                             {},
                                             QStringLiteral("the sealed body does not open")});
    NoteRecord opened = source;
    // The payload holds the body alone, so it is put back into a copy of the record that supplies
    // the other fields.
    opened.restoreBody(*payload);
    return opened;
}

// The copy of a locked note is sealed again under a key of its own, so it never holds its
// body in the clear and opens like any locked note.
std::expected<NoteRecord, NoteCopyError> copyOfLockedNote(
    const NoteRecord &source, NoteCrypto &crypto,
    const std::function<std::expected<NoteRecord, NoteCopyError>(const NoteRecord &)> &copyOpened)
{
    const auto unavailable = [](NoteCryptoError error) {
        return std::unexpected(
            NoteCopyError{NoteCopyError::Code::lockedBodyUnavailable, {}, describe(error)});
    };
    // The key is asked for first. If it is missing, the method leaves before copyOpened() can
    // create files.
    const auto sourceKey = crypto.storedKey(source.id);
    if (!sourceKey)
        return unavailable(sourceKey.error());
    const auto opened = openedSource(source, *sourceKey);
    if (!opened)
        return std::unexpected(opened.error());
    // Attachments are renewed here, before sealing, so the sealed payload holds the new
    // identifiers.
    auto copy = copyOpened(*opened);
    if (!copy)
        return copy;

    // The copy has its own identifier, and keys are stored by note identifier, so it needs its own
    // entry.
    const auto key = NoteCrypto::makeKey();
    if (!key)
        return unavailable(key.error());
    const auto sealed = NoteCrypto::seal(
        LockedNoteSealing::encodedPayload(LockedNotePayload::fromNote(*copy)), *key);
    if (!sealed)
        return unavailable(sealed.error());
    // The key is stored before the sealed copy is handed out. A payload whose key was never stored
    // could not be opened again.
    if (const auto stored = crypto.storeKey(copy->id, *key); !stored)
        return unavailable(stored.error());
    copy->isLocked = true;
    copy->encryptedPayload = *sealed;
    // The payload is already in place when the body is marked sealed, so the text exists in sealed
    // form by then.
    copy->markBodySealed();
    return copy;
}

} // namespace

NoteReminder duplicatedRemappingAnchor(const NoteReminder &reminder, const IdentifierMap &renewed)
{
    NoteReminder copy = reminder;
    copy.id = Identifier::make();
    if (copy.anchor) {
        using Kind = ReminderAnchor::Kind;
        const Kind kind = copy.anchor->kind;
        // These four kinds are looked up in the map of renewed identifiers. Other anchors keep the
        // identifier they have.
        const bool namesRenewedKind = kind == Kind::floatingImage ||
                                      kind == Kind::floatingCodeBlock ||
                                      kind == Kind::floatingVideo || kind == Kind::floatingFile;
        // An object that was not renewed is missing from the map, and its anchor then stays
        // unchanged.
        if (namesRenewedKind)
            copy.anchor->id = renewed.value(copy.anchor->id, copy.anchor->id);
    }
    return copy;
}

std::expected<NoteRecord, NoteCopyError> NoteRecord::duplicatedForStore(AttachmentFileCopier &files,
                                                                        QStringList &createdFiles,
                                                                        NoteCrypto &crypto) const
{
    // The renewal for a copy within the store: the file is copied under a new identifier, and the
    // item takes that identifier only if the copying worked. createdFiles is passed to each file
    // copy and is not reset here on failure.
    const AttachmentRenewal copyFile =
        [&](const QUuid &oldID, const QString &fileExtension,
            const std::optional<QByteArray> &inlineBytes) -> std::expected<QUuid, NoteCopyError> {
        const QUuid fresh = Identifier::make();
        if (auto copied =
                files.copyAttachment(oldID, fresh, fileExtension, inlineBytes, createdFiles);
            !copied)
            return std::unexpected(copied.error());
        return fresh;
    };
    const auto copyOpened = [&](const NoteRecord &opened) {
        return copyWithFreshIdentities(opened, copyFile);
    };
    // Both branches use the same copyOpened function, so a locked and an unlocked note get the
    // same treatment apart from opening and sealing.
    if (isLocked)
        return copyOfLockedNote(*this, crypto, copyOpened);
    return copyOpened(*this);
}

std::expected<NoteRecord, NoteCopyError>
NoteRecord::importedCopy(const IdentifierMap &attachmentIDs) const
{
    // No file is copied here: attachmentIDs must already hold the identifiers under which the
    // files were stored.
    return copyWithFreshIdentities(*this, lookUpIn(attachmentIDs));
}
