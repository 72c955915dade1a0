#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class QFileInfo;
class Trash;

// Which attachment files are spoken for. Every removal from the attachment folder goes
// through this one test, so no path can take a file whose owner is not known for sure.
struct AttachmentReferences
{
    // Files named by these identifiers are never removed.
    QSet<QUuid> protectedIDs;
    // Every reference is known: saves are not suspended, ownership is certain and no
    // reference is hidden (a sealed note without its list, an unreadable Recently Deleted entry).
    bool complete = false;
    // Complete, and the pending cloud work is settled on disk.
    bool removalAllowed = false;

    bool mayRemove(const QUuid &id) const { return removalAllowed && !protectedIDs.contains(id); }
};

struct AttachmentStorageSummary
{
    qint64 liveBytes = 0;
    qint64 orphanBytes = 0;
    qint64 orphanCount = 0;

    bool operator==(const AttachmentStorageSummary &) const = default;
};

// What a sweep would move now.
struct AttachmentSweepFigures
{
    qint64 bytes = 0;
    qint64 count = 0;

    bool operator==(const AttachmentSweepFigures &) const = default;
};

// The folder "Attachments": one file per attachment, "<ID>.<sanitised extension>". Files the
// store removes go to the Trash first and are deleted only when that fails. Main thread.
class AttachmentFiles
{
public:
    AttachmentFiles(QString folder, Trash &trash);

    const QString &folder() const { return m_folder; }
    QString filePath(const QUuid &id, QStringView fileExtension) const;
    bool fileExists(const QUuid &id, QStringView fileExtension) const;
    // The identifier a file name stands for: the name without its last extension, as a UUID.
    static std::optional<QUuid> identifierOfFileName(QStringView fileName);

    // Removes every file whose identifier is not protected; files whose names are not
    // identifiers are never touched. Gives the number removed.
    int sweepOrphans(const AttachmentReferences &references);
    void removeFile(const QUuid &id, QStringView fileExtension,
                    const AttachmentReferences &references);
    // Every "<ID>.*", for references recorded without their extension.
    void removeFilesWithIDPrefix(const QUuid &id, const AttachmentReferences &references);

    // With incomplete references every file counts as live; files whose names are not
    // identifiers count as orphans although the sweep leaves them.
    AttachmentStorageSummary storageSummary(const AttachmentReferences &references) const;
    // Exactly what sweepOrphans would remove with these references.
    AttachmentSweepFigures sweepable(const AttachmentReferences &references) const;
    // The extension, as written in the file name, of the files present for `ids`.
    QHash<QUuid, QString> extensionsOnDisk(const QSet<QUuid> &ids) const;

private:
    enum class Removal { Trashed, Deleted, Failed };
    static bool sweeps(const QFileInfo &entry, const AttachmentReferences &references);
    Removal trashOrDelete(const QString &path, QString *error);

    QString m_folder;
    Trash &m_trash;
};
