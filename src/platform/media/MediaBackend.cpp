/*
 * Sets QT_MEDIA_BACKEND to ffmpeg unless it already holds a non-empty value.
 */
#include "platform/media/MediaBackend.h"

#include <QtCore/QtGlobal>

void MediaBackend::chooseUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}
