#pragma once

#include "model/note/NoteCopyError.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <expected>
#include <optional>

// The attachment folder as a note copy uses it: each attachment's file is named by its
// identifier and its (sanitised) extension.
class AttachmentFileCopier
{
public:
    virtual ~AttachmentFileCopier() = default;

    // Copies the file of attachment `from` to the name of `to`, or, when there is no such file,
    // writes `inlineBytes` there. The destination is appended to `createdFiles` before
    // anything is written, so a caller can remove what a failed copy left. With neither a
    // file nor bytes it fails with attachmentMissing naming the source path.
    virtual std::expected<void, NoteCopyError>
    copyAttachment(const QUuid &from, const QUuid &to, const QString &fileExtension,
                   const std::optional<QByteArray> &inlineBytes, QStringList &createdFiles) = 0;
};
