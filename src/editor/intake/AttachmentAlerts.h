#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>

class AttachmentIntakeServices;

// The alerts of file, folder, image and media imports into a note. Each is queued through the
// services, never shown inside the caller's operation; a keyed alert is not queued twice.
namespace AttachmentAlerts {

// Bytes in megabytes, as the alerts show them: "300 MB", "10.5 MB".
QString formattedMegabytes(qint64 bytes);

void showAttachmentReadFailed(AttachmentIntakeServices &services, const QString &name);
// Nothing for an empty list.
void showAttachmentWriteFailed(AttachmentIntakeServices &services, const QStringList &names);
// For a file whose note has no open editor any more: told only when the note is locked and
// not unlocked, since the user cannot see that the file is missing.
void reportDetachedImportFailure(AttachmentIntakeServices &services,
                                 const std::optional<QUuid> &noteID, const QString &name);
void showFileTooLarge(AttachmentIntakeServices &services, const QString &name, qint64 size,
                      qint64 limit);
void showTooManyAttachments(AttachmentIntakeServices &services, int adding, int count);
void showZipLimit(AttachmentIntakeServices &services, const QString &name, qint64 size,
                  qint64 zipTotal);
void showNoteSizeLimit(AttachmentIntakeServices &services, const QString &name, qint64 size,
                       qint64 noteTotal);
void showPDFShrinkFailed(AttachmentIntakeServices &services, const QString &name);
void showSourceTooLarge(AttachmentIntakeServices &services, const QString &name, qint64 size,
                        qint64 limit, bool isVideo);
void showVideoShrinkFailed(AttachmentIntakeServices &services, const QString &name);
void showUnplayableMedia(AttachmentIntakeServices &services, const QString &name);

} // namespace AttachmentAlerts
