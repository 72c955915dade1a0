/*
 * Lists the attachments a deleted note uses, with their sizes on disk. The files the record names
 * with an extension go in first. The locked sidecars, known by identifier only, then fill in what
 * is still missing, with sizes found by scanning the attachment folder.
 */
#include "store/deleted/RecentlyDeletedStore.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "store/NoteStore.h"
#include "store/attachments/AttachmentFiles.h"
#include "store/attachments/NoteAttachments.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <algorithm>

namespace {

qint64 sizeOrZero(const QFileInfo &file)
{
    // A missing file, or a folder of that name, counts as 0 bytes.
    return file.isFile() ? std::max<qint64>(file.size(), 0) : 0;
}

} // namespace

QList<DeletedAssetReference> RecentlyDeletedStore::assetReferences(const NoteRecord &note,
                                                                   const QString &attachmentsFolder)
{
    // The record can name its sidecars in two lists, either of which may be absent. The set merges
    // them, so an identifier in both is counted once.
    QSet<QUuid> lockedIDs;
    for (const QUuid &id : note.lockedAttachmentSidecarIDs.value_or(QList<QUuid>()))
        lockedIDs.insert(id);
    for (const auto &reference :
         note.lockedAttachmentSidecarReferences.value_or(QList<LockedAttachmentSidecarReference>()))
        lockedIDs.insert(reference.id);
    // One scan of the folder serves all the locked identifiers.
    const QHash<QUuid, qint64> lockedSizes = lockedSidecarSizes(lockedIDs, attachmentsFolder);

    // Every id the record names is listed, whether its file exists or not: a file the list
    // misses loses its protection. The first occurrence of an id wins.
    QHash<QUuid, DeletedAssetReference> references;
    auto add = [&](const QUuid &id, const QString &fileExtension) {
        if (references.contains(id))
            return;
        // The path uses the sanitized extension, as the name on disk, while the reference keeps
        // the extension as the record has it.
        const QFileInfo file(attachmentsFolder + u'/' + Identifier::text(id) + u'.' +
                             NoteStore::sanitizedFileExtension(fileExtension));
        references.insert(id, DeletedAssetReference{id, fileExtension, sizeOrZero(file)});
    };
    for (const NoteAttachments::File &file : NoteAttachments::files(note))
        add(file.id, file.fileExtension);
    // An identifier already added above keeps its extension and size.
    for (const QUuid &id : std::as_const(lockedIDs)) {
        if (!references.contains(id))
            references.insert(id,
                              DeletedAssetReference{id, std::nullopt,
                                                    std::max<qint64>(lockedSizes.value(id), 0)});
    }

    QList<DeletedAssetReference> list = references.values();
    // `QHash` gives its values in no fixed order, so without the sort the same note could yield
    // differently ordered lists, and entries that compare unequal.
    std::sort(list.begin(), list.end(),
              [](const DeletedAssetReference &a, const DeletedAssetReference &b) {
                  return Identifier::lessByText(a.id, b.id);
              });
    return list;
}

QHash<QUuid, qint64> RecentlyDeletedStore::lockedSidecarSizes(const QSet<QUuid> &ids,
                                                              const QString &attachmentsFolder)
{
    QHash<QUuid, qint64> sizes;
    if (ids.isEmpty())
        return sizes;
    const QDir folder(attachmentsFolder);
    if (!folder.exists())
        return sizes;
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        const auto id = AttachmentFiles::identifierOfFileName(file.fileName());
        // Several files can carry one identifier with different extensions, and their sizes add
        // up: files of 300 and 200 bytes give 500. A new key starts at 0.
        if (id && ids.contains(*id))
            sizes[*id] += sizeOrZero(file);
    }
    return sizes;
}
