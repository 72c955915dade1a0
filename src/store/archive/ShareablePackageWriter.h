#pragma once

#include "model/export/shareable/ShareableNoteBundle.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <optional>

struct ShareableAttachmentPayload;

// Writes a shared note file: a zip of "manifest.json" (deflated), an "attachments" folder
// and one stored file per entry, named from the entry. The zip is made beside `destination`
// and renamed over it only when every file is in and of its entry's size, so a failed write
// leaves the destination as it was and nothing beside it. Files are streamed, never loaded.
// Errors are for the user. Safe from any thread.
std::expected<void, QString>
writeShareablePackage(const QList<ShareableNoteBundle::Entry> &entries, const QByteArray &manifest,
                      const QHash<QUuid, ShareableAttachmentPayload> &payloads,
                      const QString &destination);

// The size of the regular file at `path`, links not followed; nothing for anything else.
std::optional<qint64> regularFileSize(const QString &path);
