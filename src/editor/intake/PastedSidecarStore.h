#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>

// The stored files of the objects a pasted text box carries: written from the bytes the bundle
// holds or copied from a file it names, into the receiving note's attachment store. Touches
// only files and the job's values, so it may run on the attachment I/O thread.
namespace PastedSidecarStore {

enum class ObjectKind { Image, File, Video };

struct Item
{
    ObjectKind kind = ObjectKind::File;
    QUuid newID;
    // Normalised; the stored file's name ends with it.
    QString fileExtension;
    // The object's file name, for the log and the alert.
    QString name;
    std::optional<QByteArray> carriedBytes;
    // A file to copy when no bytes are carried; empty when there is none.
    QString sourcePath;
    // The stored file of the new object; empty when the note has no attachment storage.
    QString destinationPath;
    // Files and videos: the size measured at paste time and the largest allowed.
    qint64 size = 0;
    qint64 limit = 0;
};

struct Job
{
    // Images first, then files, then videos, each in the bundle's order.
    QList<Item> items;
    int fileCount = 0;
    qint64 noteBytes = 0;

    // Whether a whole file is to be copied (which may be large); writing carried bytes is not.
    bool copiesFiles() const;
};

enum class Outcome {
    Dropped,
    // The file is stored; the record keeps no bytes of its own.
    Stored,
    // An image whose file could not be written keeps the carried bytes in its record.
    KeptInline,
};

struct Result
{
    // One per item of the job.
    QList<Outcome> outcomes;
    // The files whose write or copy failed.
    QStringList failedNames;
};

// Stores what fits the note's budget, in order; never leaves a file behind for an object it
// dropped.
Result store(const Job &job);
// Deletes the stored files again: the paste ended before its objects reached a note.
void discard(const Job &job, const Result &result);

} // namespace PastedSidecarStore
