#pragma once

#include <QtCore/QFile>
#include <QtCore/QList>
#include <malloc.h>
#include <unistd.h>

// What the process holds in memory now, in MiB, the free blocks the C library keeps included.
inline double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

// The same after handing freed heap back to the system.
inline double trimmedResidentMiB()
{
    malloc_trim(0);
    return residentMiB();
}
