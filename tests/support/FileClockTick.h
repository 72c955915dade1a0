#pragma once

#include "platform/files/FileChangeTime.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

// A reading of the file clock later than the change time of every file made so far. Files can
// be stamped ahead of the clock's last tick (the kernel hands out finer stamps to files whose
// times were just read), but never before a file made after them: so a probe is made, and the
// clock watched until it passes the probe's stamp (a few milliseconds; a second at most).
inline FileChangeTime::Stamp fileClockAfterNow()
{
    QTemporaryDir folder;
    const QString probe = folder.filePath(QStringLiteral("probe"));
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly))
        return FileChangeTime::now();
    file.close();
    return FileChangeTime::after(FileChangeTime::of(probe).value_or(FileChangeTime::now()));
}
