#include "objects/references/FileCardHosting.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/clipboard/FileCopyWriter.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "model/objects/media/FileAttachmentNames.h"
#include "model/values/Logging.h"
#include "objects/hosting/FloatingClipboardCopy.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QStandardPaths>
#include <QtGui/QImageReader>
#include <QtWidgets/QFileDialog>
#include <cstdio>

namespace {

// Copies `source` over `destination` by way of a file beside it, so a failed copy leaves
// whatever was there before untouched.
bool copyReplacing(const QString &source, const QString &destination)
{
    const QString partial = destination + QStringLiteral(".mirvo-partial");
    QFile::remove(partial);
    if (!QFile::copy(source, partial))
        return false;
    if (std::rename(QFile::encodeName(partial).constData(),
                    QFile::encodeName(destination).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace

QString FileCardHosting::storedFilePath(const QUuid &id) const
{
    const FloatingFileAttachment *file = m_slot.record(id);
    return file && storedFile ? storedFile(file->id, file->fileExtension) : QString();
}

std::optional<QString> FileCardHosting::existingStoredFile(const QUuid &id) const
{
    const QString path = storedFilePath(id);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

void FileCardHosting::open(const QUuid &id)
{
    const std::optional<QString> path = existingStoredFile(id);
    if (path && m_host.linkOpener)
        m_host.linkOpener->openFile(*path);
}

void FileCardHosting::copy(const QUuid &id)
{
    const FloatingFileAttachment *file = m_slot.record(id);
    const std::optional<QString> path = existingStoredFile(id);
    if (!file || !path)
        return;
    const QString name = file->filename;
    FloatingClipboardCopy::put(
        [&](QMimeData &data) {
            FileCopyWriter::write(data, *path, name, PrivateTemporaryRoot::forCurrentUser());
        },
        m_host.footnotes(), file->footnoteID);
}

void FileCardHosting::reveal(const QUuid &id)
{
    const std::optional<QString> path = existingStoredFile(id);
    if (path && m_host.linkOpener)
        m_host.linkOpener->revealFile(*path);
}

void FileCardHosting::saveCopy(const QUuid &id)
{
    const std::optional<QString> path = existingStoredFile(id);
    if (!path)
        return;
    // The name as typed may hold anything; the suggestion stays a file on the Desktop.
    const QString name = FileAttachmentNames::pathLeaf(m_slot.record(id)->filename);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString suggested = QDir(desktop).filePath(name);
    const QPointer<FileCardHosting> self(this);
    const std::optional<QString> chosen =
        chooseSavePath ? chooseSavePath(m_host.textView().window(), suggested)
                       : [&]() -> std::optional<QString> {
        const QString picked =
            QFileDialog::getSaveFileName(m_host.textView().window(), tr("Save As"), suggested);
        return picked.isEmpty() ? std::nullopt : std::optional(picked);
    }();
    // The panel ran its own event loop: the note may be gone, the stored file stays.
    if (!self || !chosen || QFileInfo(*chosen) == QFileInfo(*path))
        return;
    if (!copyReplacing(*path, *chosen))
        qCWarning(lcAttachments) << "could not save a copy of a file card" << privateHash(*chosen);
}

bool FileCardHosting::canPreview(const QUuid &id) const
{
    const std::optional<QString> path = existingStoredFile(id);
    if (!path)
        return false;
    // Read from the file's own header, whatever its extension says.
    static const QList<QByteArray> pictures{"png", "jpeg", "jpg", "gif", "webp", "bmp"};
    return pictures.contains(QImageReader::imageFormat(*path));
}

void FileCardHosting::preview(const QUuid &id)
{
    if (!canPreview(id))
        return;
    select(id);
    if (showPreview)
        showPreview(*existingStoredFile(id));
    else
        m_host.textView().openQuickLook();
}
