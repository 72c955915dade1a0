#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

// Which version of a file a path names: its device and inode, size, and modification and
// change times to the nanosecond. A file replaced, written or touched between two readings
// comes out different, so a reader may reuse what it learnt from the bytes of an equal version.
struct FileVersion
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    // What the path names, links followed; none when it cannot be read.
    static std::optional<FileVersion> of(const QString &path);

    friend bool operator==(const FileVersion &, const FileVersion &) = default;
};
