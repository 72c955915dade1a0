/*
 * Maps an attachment's identifier and extension to its path in one folder, and copies attachments
 * within that folder under a new identifier. fileName() is where the name is put together;
 * filePath, fileLookup and copyAttachment build on it.
 */
#include "store/attachments/AttachmentFolder.h"

#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/attachments/AttachmentNames.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

AttachmentFolder::AttachmentFolder(QString path) : m_path(std::move(path)) {}

QString AttachmentFolder::fileName(const QUuid &id, QStringView fileExtension)
{
    // The sanitiser never returns an empty text, so something always follows the dot.
    return Identifier::text(id) + u'.' + sanitizedFileExtension(fileExtension);
}

QString AttachmentFolder::filePath(const QUuid &id, QStringView fileExtension) const
{
    return m_path + u'/' + fileName(id, fileExtension);
}

AttachmentFileLookup AttachmentFolder::fileLookup() const
{
    // Captures a copy of this object, so the lookup may outlive it.
    return [folder = *this](const QUuid &id, const QString &fileExtension) {
        return attachmentFileInfo(folder.filePath(id, fileExtension));
    };
}

std::expected<void, NoteCopyError>
AttachmentFolder::copyAttachment(const QUuid &from, const QUuid &to, const QString &fileExtension,
                                 const std::optional<QByteArray> &inlineBytes,
                                 QStringList &createdFiles)
{
    const QString source = filePath(from, fileExtension);
    const QString destination = filePath(to, fileExtension);
    // Recorded before anything is written, so the caller learns the path even when the copy fails;
    // the list may thus name a file that does not exist.
    createdFiles.append(destination);
    if (QFileInfo::exists(source)) {
        if (const auto copied = StoreFiles::copyFileReplacingAtomically(source, destination);
            !copied)
            return std::unexpected(NoteCopyError{NoteCopyError::Code::attachmentCopyFailed,
                                                 destination, copied.error().detail});
        return {};
    }
    // The file on disk wins; inline bytes serve only when it is missing. Present but empty bytes
    // still write an empty file.
    if (!inlineBytes) {
        qCWarning(lcAttachments) << "attachment file missing:" << privateHash(source);
        return std::unexpected(NoteCopyError{NoteCopyError::Code::attachmentMissing, source, {}});
    }
    // Only this way needs the folder made: a source file found above lies in it already.
    if (!QDir().mkpath(m_path))
        return std::unexpected(NoteCopyError{NoteCopyError::Code::attachmentCopyFailed, destination,
                                             QStringLiteral("the folder cannot be made")});
    if (const auto written = StoreFiles::writeFileAtomically(destination, *inlineBytes); !written)
        return std::unexpected(NoteCopyError{NoteCopyError::Code::attachmentCopyFailed, destination,
                                             written.error().detail});
    return {};
}
