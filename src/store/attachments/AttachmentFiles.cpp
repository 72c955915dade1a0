/*
 * Finds, counts and removes the files of the attachment folder by the identifier in their names.
 * Removal needs leave from the caller's AttachmentReferences: the removing methods ask mayRemove()
 * and then hand the path to trashOrDelete. sweeps() is the test shared by sweepOrphans and
 * sweepable, which keeps the forecast in step with the sweep. The folder is read afresh on each
 * call, and no listing is kept.
 */
#include "store/attachments/AttachmentFiles.h"

#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/desktop/Trash.h"
#include "store/attachments/AttachmentFolder.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

// Hidden brings in the dot files, System broken links and special files, so they show up in the
// counts.
constexpr QDir::Filters everyEntry =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Nothing when the folder cannot be listed.
std::optional<QFileInfoList> listing(const QString &folder, QDir::Filters filters = everyEntry)
{
    const QDir dir(folder);
    // A missing folder gives nullopt, which differs from an empty list: sweepOrphans logs the
    // first and quietly removes nothing for the second.
    if (!dir.exists())
        return std::nullopt;
    return dir.entryInfoList(filters, QDir::Name);
}

} // namespace

AttachmentFiles::AttachmentFiles(QString folder, Trash &trash)
    : m_folder(std::move(folder)), m_trash(trash)
{}

QString AttachmentFiles::filePath(const QUuid &id, QStringView fileExtension) const
{
    // Named by AttachmentFolder, so both classes build the same file name for an attachment.
    return m_folder + u'/' + AttachmentFolder::fileName(id, fileExtension);
}

bool AttachmentFiles::fileExists(const QUuid &id, QStringView fileExtension) const
{
    return QFileInfo::exists(filePath(id, fileExtension));
}

std::optional<QUuid> AttachmentFiles::identifierOfFileName(QStringView fileName)
{
    // The extension that AttachmentFolder::fileName adds holds no dot, so cutting at the last one
    // gives the identifier back. Without a dot lastIndexOf returns -1 and the whole name is
    // parsed.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A leading dot starts a hidden name, not an extension.
    const QStringView base = dot > 0 ? fileName.first(dot) : fileName;
    return Identifier::parse(base);
}

AttachmentFiles::Removal AttachmentFiles::trashOrDelete(const QString &path, QString *error)
{
    if (m_trash.moveToTrash(path))
        return Removal::Trashed;
    QFile file(path);
    if (file.remove())
        return Removal::Deleted;
    // Set only when both ways fail; the text is that of the deletion, not of the trash attempt.
    if (error)
        *error = file.errorString();
    return Removal::Failed;
}

int AttachmentFiles::sweepOrphans(const AttachmentReferences &references)
{
    if (!references.removalAllowed)
        return 0;
    const auto entries = listing(m_folder);
    if (!entries) {
        qCCritical(lcAttachments).noquote()
            << QStringLiteral("Orphan sweep skipped; directory read failed: %1")
                   .arg(QStringLiteral("the folder cannot be listed"));
        return 0;
    }
    int removed = 0;
    for (const QFileInfo &entry : *entries) {
        if (!sweeps(entry, references))
            continue;
        // sweeps() has passed, so there is an identifier to dereference.
        const QUuid id = *identifierOfFileName(entry.fileName());
        QString error;
        // Trashed and deleted files count alike; a failure is logged and the sweep goes on.
        if (trashOrDelete(entry.absoluteFilePath(), &error) != Removal::Failed) {
            ++removed;
            continue;
        }
        qCCritical(lcAttachments).noquote()
            << QStringLiteral("Orphan unlink failed for %1: %2").arg(Identifier::text(id), error);
    }
    return removed;
}

void AttachmentFiles::removeFile(const QUuid &id, QStringView fileExtension,
                                 const AttachmentReferences &references)
{
    const QString path = filePath(id, fileExtension);
    if (!references.mayRemove(id) || !QFileInfo::exists(path))
        return;
    QString error;
    if (trashOrDelete(path, &error) == Removal::Failed)
        qCCritical(lcAttachments).noquote()
            << QStringLiteral("removeAttachmentFile fallback unlink failed for %1: %2")
                   .arg(Identifier::text(id), error);
}

void AttachmentFiles::removeFilesWithIDPrefix(const QUuid &id,
                                              const AttachmentReferences &references)
{
    if (!references.mayRemove(id))
        return;
    // The prefix ends with the dot, so a file matches whatever its extension, while a bare
    // identifier as a name does not.
    const QString prefix = Identifier::text(id) + u'.';
    for (const QFileInfo &entry : listing(m_folder).value_or(QFileInfoList())) {
        if (!entry.fileName().startsWith(prefix))
            continue;
        QString error;
        if (trashOrDelete(entry.absoluteFilePath(), &error) == Removal::Failed)
            qCCritical(lcAttachments).noquote()
                << QStringLiteral("Trash failed for %1: %2").arg(entry.fileName(), error);
    }
}

AttachmentStorageSummary
AttachmentFiles::storageSummary(const AttachmentReferences &references) const
{
    AttachmentStorageSummary summary;
    for (const QFileInfo &entry : listing(m_folder).value_or(QFileInfoList())) {
        // Folders and other non-files add no bytes but still count as an entry.
        const qint64 size = entry.isFile() ? entry.size() : 0;
        const auto id = identifierOfFileName(entry.fileName());
        // This asks `complete`, not `removalAllowed`: with complete references and removal still
        // barred, a file can count as an orphan here while sweepable reports nothing.
        if (!references.complete || (id && references.protectedIDs.contains(*id))) {
            summary.liveBytes += size;
        } else {
            summary.orphanBytes += size;
            ++summary.orphanCount;
        }
    }
    return summary;
}

bool AttachmentFiles::sweeps(const QFileInfo &entry, const AttachmentReferences &references)
{
    const auto id = identifierOfFileName(entry.fileName());
    return id && references.mayRemove(*id);
}

AttachmentSweepFigures AttachmentFiles::sweepable(const AttachmentReferences &references) const
{
    AttachmentSweepFigures figures;
    if (!references.removalAllowed)
        return figures;
    for (const QFileInfo &entry : listing(m_folder).value_or(QFileInfoList())) {
        if (!sweeps(entry, references))
            continue;
        figures.bytes += entry.isFile() ? entry.size() : 0;
        ++figures.count;
    }
    return figures;
}

QHash<QUuid, QString> AttachmentFiles::extensionsOnDisk(const QSet<QUuid> &ids) const
{
    QHash<QUuid, QString> extensions;
    if (ids.isEmpty())
        return extensions;
    // Unlike the other listings, this one leaves hidden and system entries out.
    const auto entries = listing(m_folder, QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries.value_or(QFileInfoList())) {
        const auto id = identifierOfFileName(entry.fileName());
        const QString extension = entry.suffix();
        // Files come in name order and insert replaces, so with a "jpg" and a "png" file for one
        // identifier the result is "png".
        if (id && ids.contains(*id) && !extension.isEmpty())
            extensions.insert(*id, extension);
    }
    return extensions;
}
