#pragma once

#include <QtCore/QString>

// How many archives the folder holds and the bytes they take with their files folders. Only
// reads the file system, so it may run on a worker thread.
struct ArchiveStats
{
    qint64 count = 0;
    qint64 bytes = 0;

    bool operator==(const ArchiveStats &) const = default;

    // A folder that is missing or cannot be read holds nothing; hidden entries are skipped.
    static ArchiveStats measure(const QString &folder);
};
