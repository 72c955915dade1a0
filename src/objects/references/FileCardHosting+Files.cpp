/*
 * Turns a card's id into the path of its stored file and runs the card's file operations on it.
 * Open, copy, reveal and preview go through existingStoredFile, which looks at the disk at the
 * moment of the call, so a file that has vanished since the card was drawn makes them do nothing.
 * Opening and revealing are handed to the host's linkOpener, which may be unset.
 */
#include "objects/references/FileCardHosting.h"

#include "editor/clipboard/FileCopyWriter.h"
#include "editor/floating/FloatingQuickLook.h"
#include "editor/inline/files/AttachmentCopySaver.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/reach/TextViewQuickLook.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/hosting/FloatingClipboardCopy.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtWidgets/QTextEdit>

QString FileCardHosting::storedFilePath(const QUuid &id) const
{
    const FloatingFileAttachment *file = m_slot.record(id);
    return file && storedFile ? storedFile(file->id, file->fileExtension) : QString();
}

std::optional<QString> FileCardHosting::existingStoredFile(const QUuid &id) const
{
    const QString path = storedFilePath(id);
    // An unknown id or an unset storedFile gives the empty path. isFile is false for a missing
    // path and for a directory, so a folder lying at that path counts as no file.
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
    const FloatingFileAttachment *file = m_slot.record(id);
    // Here just the record is checked; the path is passed on without a look at the disk.
    if (!file)
        return;
    AttachmentCopySaver::saveCopy(storedFilePath(id), file->filename,
                                  &asTextEdit(m_host.textView()));
}

bool FileCardHosting::canPreview(const QUuid &id) const
{
    return existingStoredFile(id).has_value();
}

void FileCardHosting::preview(const QUuid &id)
{
    if (!canPreview(id))
        return;
    // openQuickLook takes no id, so the card is selected first to tell it which object is meant.
    select(id);
    quickLook(m_host.textView()).openQuickLook();
}
