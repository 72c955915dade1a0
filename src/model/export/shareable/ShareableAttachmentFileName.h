#pragma once

#include <QtCore/QString>

class QUuid;

// The names of attachment files inside a shared note file. Writer and reader form them from the
// manifest entry alone, so a name is an upper-case UUID, a dot and letters or digits, and
// always lies directly inside "attachments".
namespace ShareableAttachmentFileName {

// Lower-cased, every character that is not a letter or number dropped, cut to 16 characters.
QString sanitizedAttachmentExtension(QStringView extension);
// "<UUID>" or "<UUID>.<sanitized extension>".
QString fileName(const QUuid &id, QStringView extension);
// "attachments/<file name>", the entry's path inside the package.
QString entryPath(const QUuid &id, QStringView extension);

} // namespace ShareableAttachmentFileName
