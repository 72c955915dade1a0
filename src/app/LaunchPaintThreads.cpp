/*
 * Caps Qt's global pool: limit gives min(2, 8) = 2 threads on eight cores and 1 on a single core.
 */
#include "app/LaunchPaintThreads.h"

#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <algorithm>

void LaunchPaintThreads::limit()
{
    QThreadPool::globalInstance()->setMaxThreadCount(
        std::min(launchThreads, QThread::idealThreadCount()));
}

void LaunchPaintThreads::release()
{
    // The pool's own default.
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}
