/*
 * Builds an attachment's name in three steps, each using the one before: cleaned extension, file
 * name, path in the package.
 */
#include "model/export/shareable/ShareableAttachmentFileName.h"

#include "model/values/Identifier.h"

namespace ShareableAttachmentFileName {

QString sanitizedAttachmentExtension(QStringView extension)
{
    static constexpr qsizetype maxCharacters = 16;
    QList<char32_t> kept;
    // Working in UCS-4 keeps the cut from splitting a surrogate pair. Lower-casing comes first
    // because it can change the length. "Tar.GZ" gives "targz"; dots and slashes never survive.
    for (const char32_t c : extension.toString().toLower().toUcs4()) {
        if (kept.size() == maxCharacters)
            break;
        if (QChar::isLetterOrNumber(c))
            kept.append(c);
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

QString fileName(const QUuid &id, QStringView extension)
{
    const QString sanitized = sanitizedAttachmentExtension(extension);
    const QString base = Identifier::text(id);
    return sanitized.isEmpty() ? base : base + u'.' + sanitized;
}

QString entryPath(const QUuid &id, QStringView extension)
{
    return QStringLiteral("attachments/") + fileName(id, extension);
}

} // namespace ShareableAttachmentFileName
