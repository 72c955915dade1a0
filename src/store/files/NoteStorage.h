#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

class AttachmentFolder;
struct NoteRecord;

// How much room a note takes: bytes carried inside its record by the heavier objects, plus
// its attachment files. The key reads the record only, so a caller can cache a total per note
// and reuse it while the key stays equal, without touching the disk.
namespace NoteStorage {

struct SidecarRef
{
    QUuid id;
    QString fileExtension; // as the record stores it

    bool operator==(const SidecarRef &) const = default;
};

struct FootprintKey
{
    // Images without inline bytes, videos, file chips and floating files, in that order; a
    // file named twice is listed twice.
    QList<SidecarRef> sidecars;
    qint64 inlineAndObjectBytes = 0;

    bool operator==(const FootprintKey &) const = default;
};

FootprintKey footprintKey(const NoteRecord &note);
// The size of one attachment file; 0 when it is missing or unreadable.
qint64 attachmentFileBytes(const QUuid &id, const QString &fileExtension,
                           const AttachmentFolder &folder);
qint64 totalBytes(const FootprintKey &key, const AttachmentFolder &folder);

} // namespace NoteStorage
