/*
 * Brings records from older notes files to the current storage in two independent steps, each
 * guarded by its own backup beside the notes file. The V1 backup has to be taken before
 * dropV1RichText is called, as that step does nothing without it; the image move takes its backup
 * itself. Records are changed in memory and handed back, while the notes file is only read and
 * copied.
 */
#include "store/sidecars/RichTextMigrations.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Logging.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/files/StoreFiles.h"
#include "store/files/StorePaths.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <algorithm>

namespace RichTextMigrations {

QString v1DropBackupPath(const StorePaths &paths)
{
    return paths.notes + QStringLiteral(".pre-v1-drop.bak");
}

QString imageMoveBackupPath(const StorePaths &paths)
{
    return paths.notes + QStringLiteral(".pre-image-sidecar.bak");
}

void backupBeforeV1RichTextDrop(const StorePaths &paths)
{
    const QString backup = v1DropBackupPath(paths);
    // An existing backup is never overwritten, so it keeps the state from before the first change.
    if (QFileInfo::exists(backup) || !QFileInfo::exists(paths.notes))
        return;
    const auto bytes = StoreFiles::readFile(paths.notes);
    // The quotes keep "richTextDataV2" from matching.
    if (!bytes || !bytes->contains("\"richTextData\""))
        return;
    // A failure is only logged: with no backup in place dropV1RichText leaves the records whole,
    // and the next call tries the copy again.
    if (auto copied = StoreFiles::copyFileReplacingAtomically(paths.notes, backup); !copied)
        qCCritical(lcSaveLoad).noquote() << QStringLiteral("V1 RTF backup copy failed: %1")
                                                .arg(privateHash(copied.error().describe()));
}

QList<NoteRecord> dropV1RichText(QList<NoteRecord> notes, const StorePaths &paths)
{
    if (!QFileInfo::exists(v1DropBackupPath(paths)))
        return notes;
    for (NoteRecord &note : notes) {
        // A record with only the older form keeps it, since nothing else in the record holds that
        // text.
        if (note.richTextData && note.richTextDataV2)
            note.richTextData.reset();
    }
    return notes;
}

QList<NoteRecord> moveInlineImagesToSidecars(QList<NoteRecord> notes, const StorePaths &paths)
{
    const bool anyInline = std::any_of(notes.cbegin(), notes.cend(), [](const NoteRecord &note) {
        return std::any_of(note.floatingImages.cbegin(), note.floatingImages.cend(),
                           [](const FloatingImage &image) { return image.data.has_value(); });
    });
    if (!anyInline)
        return notes;
    const QString backup = imageMoveBackupPath(paths);
    // The copy is tried only when there is a notes file and no backup yet; if it fails, all images
    // stay inline.
    if (!QFileInfo::exists(backup) && QFileInfo::exists(paths.notes) &&
        !StoreFiles::copyFileReplacingAtomically(paths.notes, backup))
        return notes;

    const AttachmentFolder folder(paths.attachments);
    QDir().mkpath(folder.path());
    for (NoteRecord &note : notes) {
        for (FloatingImage &image : note.floatingImages) {
            if (!image.data)
                continue;
            const QString file = folder.filePath(image.id, image.fileExtension);
            // A file already there counts as moved, so a repeated run only clears the inline
            // bytes. After a failed write they stay, and a later run can try again.
            if (QFileInfo::exists(file) || StoreFiles::writeFileAtomically(file, *image.data))
                image.data.reset();
        }
    }
    return notes;
}

} // namespace RichTextMigrations
