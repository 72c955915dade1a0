#pragma once

#include "model/note/AttachmentFileCopier.h"
#include "model/noteinfo/AttachmentFileInfo.h"

#include <QtCore/QString>

// The folder "Attachments" of the data folder: every attachment file of every note lies in it
// under "<ID>.<extension>", the identifier in upper case and the extension sanitised.
class AttachmentFolder final : public AttachmentFileCopier
{
public:
    explicit AttachmentFolder(QString path);

    const QString &path() const { return m_path; }

    static QString fileName(const QUuid &id, QStringView fileExtension);
    QString filePath(const QUuid &id, QStringView fileExtension) const;
    // What the Note Info face reads of an object's file here: its URL and size, fresh from the
    // disk on every call.
    AttachmentFileLookup fileLookup() const;

    std::expected<void, NoteCopyError> copyAttachment(const QUuid &from, const QUuid &to,
                                                      const QString &fileExtension,
                                                      const std::optional<QByteArray> &inlineBytes,
                                                      QStringList &createdFiles) override;

private:
    QString m_path;
};
